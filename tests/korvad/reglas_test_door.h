#pragma once
// The tests' one way into the rules dialog: its controls by the names its design
// gives them, to tick, type into and click as the user would.

#include "korvad/pool_wizard/reglas.h"
#include "support/named_control.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace korvad {

class reglasTestDoor {
public:
    explicit reglasTestDoor(const reglas &w) : window(w) {}

    const reglas &window;

    // Set by "&Aceptar" once the four limits are valid.
    const bool &REGLAS_OK = window.REGLAS_OK;

    template <class T> T *named(const char *name) const
    {
        return testsupport::namedControl<T>(window, QLatin1String(name));
    }

    QCheckBox *const C_PLUSDBL = named<QCheckBox>("C_PLUSDBL");
    QLineEdit *const DBL = named<QLineEdit>("DBL");
    QCheckBox *const C_PLUSTRP = named<QCheckBox>("C_PLUSTRP");
    QLineEdit *const TRP = named<QLineEdit>("TRP");
    QCheckBox *const C_ND = named<QCheckBox>("C_ND");
    QCheckBox *const C_NT = named<QCheckBox>("C_NT");
    QCheckBox *const C_PLUSXPS = named<QCheckBox>("C_PLUSXPS");
    QLineEdit *const PPS = named<QLineEdit>("PPS");
    QCheckBox *const C_CCR = named<QCheckBox>("C_CCR");
    QCheckBox *const C_MUC = named<QCheckBox>("C_MUC");
    QCheckBox *const C_MINUSXPS = named<QCheckBox>("C_MINUSXPS");
    QLineEdit *const MPM = named<QLineEdit>("MPM");
    QPushButton *const Command1 = named<QPushButton>("Command1");
    QPushButton *const Command6 = named<QPushButton>("Command6");
};

inline reglasTestDoor door(const reglas &w)
{
    return reglasTestDoor(w);
}

} // namespace korvad
