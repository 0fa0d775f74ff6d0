#pragma once
// The tests' one way into the start-model window: its controls, to click and read as
// the user would, and what it read from the start-options file.

#include "participation/window/ini.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace participation {

class iniTestDoor {
public:
    explicit iniTestDoor(ini &w) : window(w) {}

    ini &window;

    QLabel *const lmod = window.lmod;    // the start model the file names
    QListWidget *const FLB = window.FLB; // the basic models
    QLabel *const lnmod = window.lnmod;  // the model picked
    QPushButton *const cmdOK = window.cmdOK;
    QPushButton *const cmdCANCEL = window.cmdCANCEL;

    const QString &ModeloElegido = window.ModeloElegido;
    const bool &InicioLeido = window.InicioLeido;
    const bool &Calculadora = window.Calculadora;
};

inline iniTestDoor door(ini &w)
{
    return iniTestDoor(w);
}

} // namespace participation
