#pragma once
// Korvad's side of the procedures it shares with DalvoraV4: its services, folder and
// shared-module globals, handed over in the form each of them takes.

#include "participation/window/Form1.h"
#include "participation/window/programas_externos.h"

namespace korvad {

class KorvadServices;

// The calculator, the help pages (the program folder's "ayuda.htm") and the about box.
participation::OutsidePrograms outsidePrograms(KorvadServices &app);

// The print history "POIPOP2.INF" in the system folder, listed on the program's printer.
participation::ServiciosHistorial serviciosHistorial(KorvadServices &app);

} // namespace korvad
