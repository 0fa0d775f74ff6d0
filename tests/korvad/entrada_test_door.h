#pragma once
// The tests' one way into the game chooser: its controls by the names its design
// gives them, to click as the user would and to read what the user sees.

#include "korvad/Entrada.h"
#include "support/named_control.h"

#include <QLabel>
#include <QPushButton>

namespace korvad {

class EntradaTestDoor {
public:
    explicit EntradaTestDoor(const Entrada &w) : window(w) {}

    const Entrada &window;

    QLabel *const Image1 = testsupport::namedControl<QLabel>(window, "Image1");
    QLabel *const Image2 = testsupport::namedControl<QLabel>(window, "Image2");
    const std::array<QPushButton *, 2> Command1 =
        testsupport::namedControls<QPushButton, 2>(window, "Command1");
};

inline EntradaTestDoor door(const Entrada &w)
{
    return EntradaTestDoor(w);
}

} // namespace korvad
