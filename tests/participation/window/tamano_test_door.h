#pragma once
// The tests' one way into "Tamaño del logotipo": its controls by the names its design
// gives them, to click and type into as the user would, and the picture it works on.

#include "participation/window/Tamano.h"
#include "support/named_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace participation {

class TamanoTestDoor {
public:
    explicit TamanoTestDoor(Tamano &w) : window(w) {}

    Tamano &window;

    template <class T> T *named(const char *name) const
    {
        return testsupport::namedControl<T>(window, QLatin1String(name));
    }

    // "Imagen 1", "Imagen 2"; both null where the dialog works on the logo alone.
    const std::array<QRadioButton *, 2> Option1 = {window.findChild<QRadioButton *>("Option1_0"),
                                                   window.findChild<QRadioButton *>("Option1_1")};
    QLabel *const X = named<QLabel>("X");
    QLabel *const Label1 = named<QLabel>("Label1");
    QLabel *const Label2 = named<QLabel>("Label2");
    QLabel *const Label3 = named<QLabel>("Label3");
    QLineEdit *const Text1 = named<QLineEdit>("Text1");
    QLineEdit *const Text2 = named<QLineEdit>("Text2");
    QPushButton *const Command1 = named<QPushButton>("Command1");
    QPushButton *const Command2 = named<QPushButton>("Command2");
    QPushButton *const Command3 = named<QPushButton>("Command3");
    QPushButton *const Command4 = named<QPushButton>("Command4");
    QPushButton *const Command5 = named<QPushButton>("Command5");
    QCheckBox *const proporcional = named<QCheckBox>("proporcional");
    QCheckBox *const Check1 = named<QCheckBox>("Check1");

    // The chosen picture: 0 the logo, 1 the second picture.
    int elegida() const { return window.elegida(); }
};

inline TamanoTestDoor door(Tamano &w)
{
    return TamanoTestDoor(w);
}

} // namespace participation
