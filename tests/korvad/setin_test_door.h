#pragma once
// The tests' one way into the validity-date settings window: its controls by the
// names its design gives them, to type into and click as the user would.

#include "korvad/lottery_wizard/setin.h"
#include "support/named_control.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace korvad {

class setinTestDoor {
public:
    explicit setinTestDoor(const setin &w) : window(w) {}

    const setin &window;

    const std::array<QLineEdit *, 3> Text1 = testsupport::namedControls<QLineEdit, 3>(window, "Text1");
    const std::array<QCheckBox *, 2> Check1 = testsupport::namedControls<QCheckBox, 2>(window, "Check1");
    const std::array<QPushButton *, 2> Command8 =
        testsupport::namedControls<QPushButton, 2>(window, "Command8");
};

inline setinTestDoor door(const setin &w)
{
    return setinTestDoor(w);
}

} // namespace korvad
