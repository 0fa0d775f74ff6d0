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

class DalvoraServices;

// The outside programs and help pages, with DalvoraV4's help under "ayuda\ayuda.htm".
participation::OutsidePrograms outsidePrograms(DalvoraServices &app);

// The history window over the program's FicheroHistorial (the system folder's
// "OIEMRUT3.INF" while start-up has not set it), printing its listing on `printer`.
participation::ServiciosHistorial serviciosHistorial(DalvoraServices &app, platform::Printer &printer);

// The start-model window's globals.
participation::IniGlobals iniGlobals(DalvoraServices &app);

} // namespace dalvora
