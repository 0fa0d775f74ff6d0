#pragma once
// The start-up of Korvad: the shared module's globals, the splash, the workstation
// checks, the printer check, the game pictures, the main window with its default
// slip and the game chooser over it.

namespace korvad {

class KorvadApp;

// Runs the whole start-up. True when the program lives on in its main window; false
// when it has ended (fatal error, no printer, the user chose to leave the checks).
bool Main(KorvadApp &app);

} // namespace korvad
