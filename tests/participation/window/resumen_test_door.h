#pragma once
// The tests' one way into resumen: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/resumen.h"

#include <utility>

namespace participation {

class resumenTestDoor {
public:
    explicit resumenTestDoor(resumen &w) : window(w) {}

    resumen &window;

    decltype(resumen::Command1) &Command1 = window.Command1;
    decltype(resumen::espacio) &espacio = window.espacio;
    decltype(resumen::idioma) &idioma = window.idioma;
    decltype(resumen::Label1) &Label1 = window.Label1;
    decltype(resumen::List1) &List1 = window.List1;
    decltype(resumen::mnuayud) &mnuayud = window.mnuayud;
    decltype(resumen::monit) &monit = window.monit;
};

inline resumenTestDoor door(resumen &w)
{
    return resumenTestDoor(w);
}

} // namespace participation
