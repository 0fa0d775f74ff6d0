#pragma once
// What the lottery wizard's "&Aceptar" writes into the slip besides what both
// programs' wizards share: the numbers text of boxes 4 and 10.

#include <QString>
#include <array>

namespace korvad {

// The played numbers as boxes 4 and 10 show them: each marked number 1 to 54 in its
// signed form and a "-" (" 5-"), then for El Gordo each marked key " NºClave:" and the
// key, for Euromillones " Estrellas:" and the first star and " y " and each later one;
// a "-" at the very end goes. `juego` is the selected game option (LotteryGame's index),
// -1 for none; the stars of other games are not written.
QString textoNumeros(const std::array<bool, 55> &numeros, const std::array<bool, 11> &estrellas, int juego);

} // namespace korvad
