#pragma once
// What the lottery wizard's "&Aceptar" writes into the slip besides what both
// programs' wizards share: the numbers text of boxes 4 and 10 and the old amounts
// of the price boxes replaced by the new ones.

#include <QString>
#include <array>

namespace platform {
class RichTextBox;
}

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

// Replaces the old amount `viejo` in the box, a whole word, by `nuevo` as the box shows
// amounts. The old amount is looked for as the wizard writes it ("0.5", "-5") and then
// as the Windows program looked for it, its signed form without the sign position
// (".5"), so that slips written by either are found. False when neither is there.
bool reemplazaImporte(platform::RichTextBox &caja, double viejo, double nuevo);

} // namespace korvad
