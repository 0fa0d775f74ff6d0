#pragma once
// What the print dialogs reach of the program and of the window that prints: the
// helper windows (message boxes, workstation, error agent, program folder), the
// program's current printer, and the few fields of the participation the dialogs
// read and set. The window hands one to each dialog it opens.

#include "participation/printing/numeracion.h"

#include <cstdint>
#include <functional>

namespace platform {
class Printer;
}

namespace participation {

class HelperWindows;

struct VentanaImpresion {
    HelperWindows &helpers;
    std::function<platform::Printer &()> printer; // the program's printer at the time of asking
    // Hand-overs between the dialogs and the run.
    bool &sigue;      // go on with the run
    bool &concero;    // numbers with leading zeros
    bool &corre;      // correlative numbering
    bool &hojaprueba; // a test sheet is printed
    // The run's figures.
    const double &Total;
    const double &Coste;
    const std::int16_t &Tipo;
    const double &maximo;        // sheets of the run
    const std::int32_t &boletos; // participations of the run
    // The job the run proposes, numbered from 1, as the print command worked it out
    // before the dialog opened: the dialog numbers it from the typed base, and the
    // test-sheet proposal and the page locator read it.
    const numeracion::Tirada &tirada;
};

} // namespace participation
