#pragma once
// The tests' one way into LISTAR: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/LISTAR.h"
#include "platform/text_box.h"

#include <utility>

namespace participation {

class LISTARTestDoor {
public:
    explicit LISTARTestDoor(LISTAR &w) : window(w) {}

    LISTAR &window;

    decltype(LISTAR::buscar) &buscar = window.buscar;
    decltype(LISTAR::causa) &causa = window.causa;
    decltype(LISTAR::Command1) &Command1 = window.Command1;
    decltype(LISTAR::descripcion) &descripcion = window.descripcion;
    decltype(LISTAR::Image1) &Image1 = window.Image1;
    decltype(LISTAR::Label2) &Label2 = window.Label2;
    decltype(LISTAR::lerror) &lerror = window.lerror;
    decltype(LISTAR::modo) &modo = window.modo;
    decltype(LISTAR::numerr) &numerr = window.numerr;
    decltype(LISTAR::solucion) &solucion = window.solucion;
    decltype(LISTAR::Text1) &Text1 = window.Text1;
    template <class... A> decltype(auto) RegistraError(A &&...a)
    {
        return window.RegistraError(std::forward<A>(a)...);
    }
};

inline LISTARTestDoor door(LISTAR &w)
{
    return LISTARTestDoor(w);
}

} // namespace participation
