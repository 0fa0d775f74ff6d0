#pragma once
// Korvad's print-parameters dialog "Parámetros de impresión": all sheets or a block of
// sheets, the numbering base and the leading zero, one test sheet, the printer and its
// offsets, which it keeps in "PARAMS.DAT". It is the participation programs' dialog
// with Korvad's controls, captions and places, its "Configurar" and its own page
// locator, which searches on "Buscar" and opens also on a double click.

#include "participation/window/Imprimir.h"

#include <functional>

namespace korvad {

using Imprimir = participation::Imprimir;

// Korvad's dialog, with the program's print set-up dialog and where the program keeps
// the queue it chose.
participation::ImprimirConfig configuracionImprimir(std::function<platform::PrintSetup &()> printSetup,
                                                    std::function<platform::PrinterChoice()> printerChoice);

} // namespace korvad
