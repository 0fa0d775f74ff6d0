#pragma once
// The tests' one way into Dialogo's controls, which carry no names of their own, to
// click and read as the user would.

#include "participation/window/Dialogo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace participation {

class DialogoTestDoor {
public:
    explicit DialogoTestDoor(Dialogo &w) : window(w) {}

    Dialogo &window;

    QFrame *const Frame1 = window.Frame1;
    QPushButton *const OKButton = window.OKButton; // "Si"
    QPushButton *const Command1 = window.Command1; // "No"
    const bool &cierra = window.cierra;
};

inline DialogoTestDoor door(Dialogo &w)
{
    return DialogoTestDoor(w);
}

} // namespace participation
