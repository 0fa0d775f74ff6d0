#pragma once
// The tests' one way into "Tamaños especiales": its captions and its button by the
// names its design gives them. Its two fields the window shows its caller, and the
// tests type into them there.

#include "korvad/ftam.h"
#include "support/named_control.h"

#include <QLabel>
#include <QPushButton>

namespace korvad {

class ftamTestDoor {
public:
    explicit ftamTestDoor(const ftam &w) : window(w) {}

    const ftam &window;

    QLabel *const Label1 = testsupport::namedControl<QLabel>(window, "Label1");
    QLabel *const Label2 = testsupport::namedControl<QLabel>(window, "Label2");
    QLabel *const Label3 = testsupport::namedControl<QLabel>(window, "Label3");
    QLabel *const Label4 = testsupport::namedControl<QLabel>(window, "Label4");
    QPushButton *const Command1 = testsupport::namedControl<QPushButton>(window, "Command1");
};

inline ftamTestDoor door(const ftam &w)
{
    return ftamTestDoor(w);
}

} // namespace korvad
