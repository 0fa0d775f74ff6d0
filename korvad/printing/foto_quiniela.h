#pragma once
// What the pools ticket block prints, taken once when a print run starts: the bet, the
// system and the matchday as the composition holds them. The block never reads the
// wizard's window, which may not exist yet, and whose first load would put the basic
// model over the design in the middle of the run; when the wizard is hidden its boxes
// equal these tables, and where they differ (no window yet, a file opened since) the
// tables hold the composition being printed.

#include "korvad/pool_wizard/apuesta_quiniela.h"

#include <QString>
#include <array>
#include <cstdint>

namespace korvad {

struct Module1;
struct ComposicionArchivo;

struct FotoQuiniela {
    std::array<bool, 154> TablaPronosticos{};                // match x 10 + sign (1 "1", 2 "X", 3 "2")
    std::array<bool, 15> PartidosSistema{};                  // matches 1 to 14 played in the system
    std::array<bool, 144> TablaCondiciones{};                // count x 10 + group (1 V, 2 X, 3 2)
    std::int16_t MostrarEquipos = 0;                         // 1: the ticket shows the teams
    std::array<Emparejamiento, 16> EmparejamientosJornada{}; // pair i: match i + 1
    bool TablaDeCond = false;                                // print the conditions grid too
    std::int16_t sistema = 0;                                // the wizard's selected system, -1 for none
    std::int16_t NumColumnsAP = 5;
};

// The one place that knows where those tables live in the program: the composition
// `composicion` read or written with the program's shared tables.
FotoQuiniela tomaFotoQuiniela(const Module1 &modulo, const ComposicionArchivo &composicion);
// The bet the program holds now, as a save would write it into the composition.
FotoQuiniela tomaFotoQuiniela(const Module1 &modulo);

} // namespace korvad
