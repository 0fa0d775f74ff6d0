#pragma once
// The pools bet drawn on the main window's slip: the forecast grid (MATRIZ_AP and its
// ticket copy BOLETO_AP, with the teams when asked for), the conditions table
// (MATRIZ_RES, BOLETO_RES) and the bet columns (Matriz_Plq, Boleto_Plq), in pixels of
// each picture box; the matchday text into slip boxes 11 and 0. PintaEquipos writes the
// matchday's teams into Boleto_eq.
//
// The drawing reads the wizard's boxes as they stand (what the user ticked, whether or
// not it was accepted) through CasillasJornada, and the columns and pairings from the
// shared tables; it never needs the wizard's window, so a pools file read before the
// wizard was ever shown is drawn without loading it.

#include "korvad/pool_wizard/apuesta_quiniela.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace platform {
class PictureBox;
class RichTextBox;
} // namespace platform

namespace korvad {

// The wizard's boxes the drawing reads.
struct CasillasJornada {
    // The first selected option of `sistema`: 0 "Simple", 1 "Condicionado", 2 "Reducido",
    // 3 "Mixto", 4 "Personalizado..", -1 none.
    std::int16_t sistema = 0;
    bool PLQ = false;                 // Option2(1) "PLQ": the bet columns are drawn
    bool meq = false;                 // the ticket copy names the teams
    std::array<bool, 154> C_pronos{}; // match x 10 + sign
    std::array<bool, 15> C_PC{};      // matches 1..14 in the system
    std::array<bool, 144> cond{};     // count x 10 + group
    QString Text1;                    // the matchday text
};

// The boxes of a hidden wizard, which always equal the tables once they are applied
// or read from a file.
CasillasJornada casillasDeTablas(const ApuestaQuiniela &apuesta, const moduloadjuntoAjustes &ajustes,
                                 const QString &NumeJor);

// Where the drawing goes: the main window's pools blocks, its slip boxes 0 and 11 and
// its selected box.
struct PizarrasJornada {
    platform::PictureBox *MATRIZ_AP = nullptr;
    platform::PictureBox *BOLETO_AP = nullptr;
    platform::PictureBox *MATRIZ_RES = nullptr;
    platform::PictureBox *BOLETO_RES = nullptr;
    platform::PictureBox *Matriz_Plq = nullptr;
    platform::PictureBox *Boleto_Plq = nullptr;
    platform::PictureBox *Boleto_eq = nullptr;
    platform::RichTextBox *RichTextBox2_0 = nullptr;
    platform::RichTextBox *RichTextBox2_11 = nullptr;
    std::int16_t *seleccionado = nullptr;
    // A box's width in the main window's centimetres, read and set; without them the
    // box's pixels at 15 twips each. The main window keeps the centimetres it sets, so
    // a composition written afterwards holds them exactly.
    std::function<double(platform::PictureBox &)> anchoCm;
    std::function<void(platform::PictureBox &, double)> ponAnchoCm;
};

// A picture box's width set in the main window's centimetres.
void ponAnchoCm(platform::PictureBox &caja, double cm);

// Redraws the forecast grid, the conditions table (shown only with TablaDeCond) and,
// with "PLQ" and at least one column, the bet columns; the column boxes are otherwise
// left as they are. "Simple" has five columns, every other system (and no system at
// all) six, the sixth for the "*" of the matches in the system. With the teams the
// ticket copy is 6 cm wide, its sign columns against its right edge. Puts the
// matchday text into slip boxes 11 and 0 keeping their alignment and selects box 11.
void ConfecJornada(const CasillasJornada &casillas, const ApuestaQuiniela &apuesta,
                   const PizarrasJornada &pizarras);

// The home and away teams of matches 1 to 14 into Boleto_eq, one line a match at the
// forecast grid's row pitch; the box is not cleared first.
void PintaEquipos(const ApuestaQuiniela &apuesta, const PizarrasJornada &pizarras);

} // namespace korvad
