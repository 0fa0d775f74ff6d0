#pragma once
// What the print dialogs reach of the program and of the window that prints: the
// helper windows (message boxes, workstation, error agent, program folder) and the
// program's current printer. What the run is and what the user chose travel as a
// PrintProposal in and a PrintAnswer out; the window hands one of these to each dialog
// it opens.

#include <functional>

namespace platform {
class Printer;
}

namespace participation {

class HelperWindows;

struct VentanaImpresion {
    HelperWindows &helpers;
    std::function<platform::Printer &()> printer; // the program's printer at the time of asking
};

} // namespace participation
