#pragma once
// How many columns the bet grid has for the pools system chosen in the wizard: the
// printed ticket block and the grid on the slip both ask here, so they never differ.

#include <cstdint>

namespace korvad {

// `sistema`: the selected option of the wizard's systems, 0 "Simple", 1 "Condicionado",
// 2 "Reducido", 3 "Mixto", 4 "Personalizado..", -1 when none is selected. A simple bet
// has 5 columns; every system has a sixth for the mark of the matches it plays. No
// system at all is a simple bet.
std::int16_t ColumnasSistema(std::int16_t sistema);

} // namespace korvad
