#pragma once
// The tests' one way into Dialog's controls, which carry no names of their own, to
// click and read as the user would.

#include "participation/window/Dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace participation {

class DialogTestDoor {
public:
    explicit DialogTestDoor(Dialog &w) : window(w) {}

    Dialog &window;

    QLabel *const Label1 = window.Label1;
    QFrame *const Frame1 = window.Frame1;
    QPushButton *const OKButton = window.OKButton;         // "Si"
    QPushButton *const CancelButton = window.CancelButton; // "Cancelar"
    QPushButton *const Command1 = window.Command1;         // "No"
};

inline DialogTestDoor door(Dialog &w)
{
    return DialogTestDoor(w);
}

} // namespace participation
