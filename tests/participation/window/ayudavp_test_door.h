#pragma once
// The tests' one way into AyudaVP's controls, which carry no names of their own, to
// click and read as the user would.

#include "participation/window/AyudaVP.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace participation {

class AyudaVPTestDoor {
public:
    explicit AyudaVPTestDoor(AyudaVP &w) : window(w) {}

    AyudaVP &window;

    QLabel *const Label1 = window.Label1;
    const std::array<QLabel *, 3> Label2 = window.Label2;
    QPushButton *const Command1 = window.Command1;
};

inline AyudaVPTestDoor door(AyudaVP &w)
{
    return AyudaVPTestDoor(w);
}

} // namespace participation
