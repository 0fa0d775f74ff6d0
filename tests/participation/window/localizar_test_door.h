/*
 * Gives tests live references to the members of a `localizar` and forwards calls to its handlers.
 * A test sets the boxes through the references, runs a handler or clicks a button, and reads the
 * result from the same references. The locator must outlive the door.
 */
#pragma once
// The tests' one way into the page locator: its controls, the sheet it found, and its
// handlers.

#include "participation/window/localizar.h"

namespace participation {

class localizarTestDoor {
public:
    explicit localizarTestDoor(localizar &w) : window(w) {}

    // Declared before the references because their initialisers go through it.
    localizar &window;

    decltype(localizar::label1) &label1 = window.label1;
    decltype(localizar::part) &part = window.part;
    decltype(localizar::Buscar) &Buscar = window.Buscar;
    decltype(localizar::Frame1) &Frame1 = window.Frame1;
    decltype(localizar::parti) &parti = window.parti;
    decltype(localizar::pagina) &pagina = window.pagina;
    decltype(localizar::Frame2) &Frame2 = window.Frame2;
    decltype(localizar::Command3) &Command3 = window.Command3;
    decltype(localizar::Command2) &Command2 = window.Command2;
    decltype(localizar::Command4) &Command4 = window.Command4;
    decltype(localizar::Command1) &Command1 = window.Command1;
    decltype(localizar::Frame4) &Frame4 = window.Frame4;
    decltype(localizar::Frame5) &Frame5 = window.Frame5;
    decltype(localizar::Frame6) &Frame6 = window.Frame6;
    decltype(localizar::Frame8) &Frame8 = window.Frame8;
    decltype(localizar::Frame9) &Frame9 = window.Frame9;
    // Bound to the window's own value, so reading it after `Buscar_Click()` needs no new door.
    decltype(localizar::hoja) &hoja = window.hoja;

    // Change and validation are separate calls: running one here does not run the other unless the
    // window's own code does.
    void part_Change() { window.part_Change(); }
    void part_Validate() { window.part_Validate(); }
    void Buscar_Click() { window.Buscar_Click(); }
    void Command1_Click() { window.Command1_Click(); }
    void Command2_Click() { window.Command2_Click(); }
    void Command3_Click() { window.Command3_Click(); }
    void Command4_Click() { window.Command4_Click(); }
};

inline localizarTestDoor door(localizar &w)
{
    return localizarTestDoor(w);
}

} // namespace participation
