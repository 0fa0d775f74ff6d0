#pragma once
// The tests' one way into agente: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/agente.h"

#include <utility>

namespace participation {

class agenteTestDoor {
public:
    explicit agenteTestDoor(agente &w) : window(w) {}

    agente &window;

    decltype(agente::Command1) &Command1 = window.Command1;
    decltype(agente::continuar) &continuar = window.continuar;
    decltype(agente::Detalles) &Detalles = window.Detalles;
    decltype(agente::DetallesVisibles) &DetallesVisibles = window.DetallesVisibles;
    decltype(agente::Image1) &Image1 = window.Image1;
    decltype(agente::INFO) &INFO = window.INFO;
    decltype(agente::salir) &salir = window.salir;
    template <class... A> decltype(auto) Height(A &&...a) { return window.Height(std::forward<A>(a)...); }
    template <class... A> decltype(auto) Left(A &&...a) { return window.Left(std::forward<A>(a)...); }
    template <class... A> decltype(auto) Top(A &&...a) { return window.Top(std::forward<A>(a)...); }
    template <class... A> decltype(auto) Width(A &&...a) { return window.Width(std::forward<A>(a)...); }
    template <class... A> static decltype(auto) LPSTRToVBString(A &&...a)
    {
        return agente::LPSTRToVBString(std::forward<A>(a)...);
    }
};

inline agenteTestDoor door(agente &w)
{
    return agenteTestDoor(w);
}

} // namespace participation
