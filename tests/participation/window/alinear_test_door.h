#pragma once
// The tests' one way into "Alinear objetos": its buttons by the names its design gives
// them, to click as the user would, and the preview and modes it keeps.

#include "participation/window/Alinear.h"
#include "support/named_control.h"

#include <QPushButton>
#include <QRadioButton>

namespace participation {

class AlinearTestDoor {
public:
    explicit AlinearTestDoor(Alinear &w) : window(w) {}

    Alinear &window;

    template <class T> T *named(const char *name) const
    {
        return testsupport::namedControl<T>(window, QLatin1String(name));
    }

    QRadioButton *const Option1 = named<QRadioButton>("Option1");
    QRadioButton *const Option2 = named<QRadioButton>("Option2");
    QRadioButton *const Option3 = named<QRadioButton>("Option3");
    QRadioButton *const Option4 = named<QRadioButton>("Option4");
    QRadioButton *const Option5 = named<QRadioButton>("Option5");
    QRadioButton *const Option6 = named<QRadioButton>("Option6");
    QRadioButton *const Option7 = named<QRadioButton>("Option7");
    QRadioButton *const Option8 = named<QRadioButton>("Option8");
    QPushButton *const Command1 = named<QPushButton>("Command1");
    QPushButton *const Command2 = named<QPushButton>("Command2");

    // ---- The preview and the modes, read as they stand.
    using Muestra = Alinear::Muestra;
    const std::int16_t &modoVertical = window.modoVertical;
    const std::int16_t &modoHorizontal = window.modoHorizontal;
    const Muestra &Shape1 = window.Shape1;
    const Muestra &Shape2 = window.Shape2;
    const Muestra &Shape3 = window.Shape3;
    const Muestra &Shape4 = window.Shape4;
};

inline AlinearTestDoor door(Alinear &w)
{
    return AlinearTestDoor(w);
}

} // namespace participation
