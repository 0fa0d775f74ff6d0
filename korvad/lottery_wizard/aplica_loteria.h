#pragma once
// What the lottery wizard's "&Aceptar" writes into the slip besides what both
// programs' wizards share: the numbers text of boxes 4 and 10.

#include <QString>
#include <array>

namespace korvad {

// The games of the wizard's options `Option2`, by index.
namespace juego {
inline constexpr int PrimitivaJuevesSabado = 0;
inline constexpr int PrimitivaSabado = 1;
inline constexpr int Gordo = 2;
inline constexpr int BonolotoPrimero = 3; // 3 to 6: Monday, Tuesday, Wednesday, Friday
inline constexpr int BonolotoUltimo = 6;
inline constexpr int Euromillones = 7;
} // namespace juego

// The played numbers as boxes 4 and 10 show them: each marked number 1 to 54 in its
// signed form and a "-" (" 5-"), then for El Gordo each marked key " NºClave:" and the
// key, for Euromillones " Estrellas:" and the first star and " y " and each later one;
// a "-" at the very end goes. `juego` is the selected game option, -1 for none; the
// stars of other games are not written.
QString textoNumeros(const std::array<bool, 55> &numeros, const std::array<bool, 11> &estrellas, int juego);

} // namespace korvad
