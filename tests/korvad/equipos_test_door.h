#pragma once
// The tests' one way into the team editor and the matchday editor: their controls by
// the names their designs give them, to type into and click as the user would.

#include "korvad/pool_wizard/Equipos.h"
#include "korvad/pool_wizard/Partidos.h"
#include "support/named_control.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace korvad {

class EquiposTestDoor {
public:
    explicit EquiposTestDoor(const Equipos &w) : window(w) {}

    const Equipos &window;

    QGroupBox *const Frame1 = testsupport::namedControl<QGroupBox>(window, "Frame1");
    QGroupBox *const Frame2 = testsupport::namedControl<QGroupBox>(window, "Frame2");
    const std::array<QLineEdit *, 42> Text1 = testsupport::namedControls<QLineEdit, 42>(window, "Text1");
    const std::array<QPushButton *, 2> Command1 =
        testsupport::namedControls<QPushButton, 2>(window, "Command1");
};

class PartidosTestDoor {
public:
    explicit PartidosTestDoor(const Partidos &w) : window(w) {}

    const Partidos &window;

    const std::array<QComboBox *, 15> Text1 = testsupport::namedControls<QComboBox, 15>(window, "Text1");
    const std::array<QComboBox *, 15> Text2 = testsupport::namedControls<QComboBox, 15>(window, "Text2");
    const std::array<QPushButton *, 2> Command1 =
        testsupport::namedControls<QPushButton, 2>(window, "Command1");
};

inline EquiposTestDoor door(const Equipos &w)
{
    return EquiposTestDoor(w);
}

inline PartidosTestDoor door(const Partidos &w)
{
    return PartidosTestDoor(w);
}

} // namespace korvad
