#pragma once
// The tests' one way into aviso: the texts it shows and the buttons the user presses.

#include "participation/window/aviso.h"

namespace participation {

class avisoTestDoor {
public:
    explicit avisoTestDoor(aviso &w) : window(w) {}

    aviso &window;

    decltype(aviso::esesto1) &esesto1 = window.esesto1;
    decltype(aviso::esesto2) &esesto2 = window.esesto2;
    decltype(aviso::Command1) &Command1 = window.Command1;
    decltype(aviso::Command2) &Command2 = window.Command2;
    decltype(aviso::Command3) &Command3 = window.Command3;
};

inline avisoTestDoor door(aviso &w)
{
    return avisoTestDoor(w);
}

} // namespace participation
