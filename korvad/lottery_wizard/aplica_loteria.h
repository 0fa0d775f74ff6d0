#pragma once
// What the lottery wizard's "&Aceptar" writes into the slip besides what both
// programs' wizards share: the numbers text of boxes 4 and 10.

#include <QString>
#include <array>

namespace korvad {

// The played numbers as boxes 4 and 10 show them: each marked number 1 to 54 in its
// signed form and a "-" (" 5-"), then the marked stars or keys as the game's family
// writes them (StarsText): El Gordo each key after " NºClave:", Euromillones
// " Estrellas:" and the first star and " y " and each later one; a "-" at the very end
// goes. `juego` is the selected game option (LotteryGame's index), -1 for none; the
// stars of the other games, or of none, are not written.
QString textoNumeros(const std::array<bool, 55> &numeros, const std::array<bool, 11> &estrellas, int juego);

} // namespace korvad
