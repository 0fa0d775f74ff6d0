#pragma once
// The tests' one way into AyudaVentana: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/ayuda.h"

#include <utility>

namespace participation {

class AyudaVentanaTestDoor {
public:
    explicit AyudaVentanaTestDoor(AyudaVentana &w) : window(w) {}

    AyudaVentana &window;

    decltype(AyudaVentana::Command1) &Command1 = window.Command1;
    decltype(AyudaVentana::Label1) &Label1 = window.Label1;
    decltype(AyudaVentana::Label2) &Label2 = window.Label2;
    decltype(AyudaVentana::Label3) &Label3 = window.Label3;
    decltype(AyudaVentana::Label4) &Label4 = window.Label4;
    decltype(AyudaVentana::Label6) &Label6 = window.Label6;
};

inline AyudaVentanaTestDoor door(AyudaVentana &w)
{
    return AyudaVentanaTestDoor(w);
}

} // namespace participation
