#pragma once
// The tests' one way into the error agent's choice: its controls by the names its
// design gives them, to click as the user would and to read what the user sees.

#include "korvad/hacer.h"
#include "support/named_control.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace korvad {

class hacerTestDoor {
public:
    explicit hacerTestDoor(const hacer &w) : window(w) {}

    const hacer &window;

    const std::array<QPushButton *, 3> Command1 =
        testsupport::namedControls<QPushButton, 3>(window, "Command1");
    QLabel *const Label1 = testsupport::namedControl<QLabel>(window, "Label1");
    QFrame *const Line1 = testsupport::namedControl<QFrame>(window, "Line1");
    QFrame *const Line2 = testsupport::namedControl<QFrame>(window, "Line2");
};

inline hacerTestDoor door(const hacer &w)
{
    return hacerTestDoor(w);
}

} // namespace korvad
