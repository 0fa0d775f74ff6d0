#include "korvad/pool_wizard/columnas_sistema.h"

namespace korvad {

std::int16_t ColumnasSistema(std::int16_t sistema)
{
    // The custom system is a system too: it marks its matches like the others, and a
    // count of 0 would leave the grid without a column width.
    return sistema >= 1 && sistema <= 4 ? 6 : 5;
}

} // namespace korvad
