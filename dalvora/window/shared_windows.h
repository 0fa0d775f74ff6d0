#pragma once
// DalvoraV4's side of the windows and procedures it shares with Korvad: its services,
// folders and shared-module globals, handed over in the form each of them takes.

#include "participation/window/Form1.h"
#include "participation/window/ini.h"
#include "participation/window/programas_externos.h"

namespace platform {
class Printer;
}

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

class DalvoraServices;

// The outside programs and help pages, with DalvoraV4's help under "ayuda\ayuda.htm".
OutsidePrograms outsidePrograms(DalvoraServices &app);

// The history window over the program's FicheroHistorial (the system folder's
// "OIEMRUT3.INF" while start-up has not set it), printing its listing on `printer`.
ServiciosHistorial serviciosHistorial(DalvoraServices &app, platform::Printer &printer);

// The start-model window's globals.
IniGlobals iniGlobals(DalvoraServices &app);

} // namespace dalvora
