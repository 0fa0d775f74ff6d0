#pragma once
// The composition files of Korvad: lottery compositions (.MPL) and football-pool
// compositions (.MPQ) and their basic models (.LBS, .QBS). A model has exactly the
// layout of a composition of its game; only the kind of game decides the layout, the
// extension is not part of the content. Plain text in code page 1252, one value a
// line, CR LF; the reader knows its place only by counting lines, except for the bet
// columns at the end of a pool file, which follow their count.
//
// The codec works on a snapshot of what the file holds, so the main window's
// MODELOP and GuardaArchivo only copy the window, the wizards and the shared tables
// into a ComposicionArchivo and back. The reader reads and checks the whole file
// before anything is applied: a damaged file leaves the composition on screen whole.
//
// Geometry is kept as the main window keeps it, single-precision centimetres of
// 1440 / 2.54 twips, each figure with the file's millimetres while it keeps its value.

#include "korvad/datos_participacion.h"
#include "korvad/lottery_game.h"
#include "korvad/pool_wizard/apuesta_quiniela.h"
#include "participation/model/documento_papeleta.h"
#include "platform/units.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>

namespace korvad {

// What the lottery wizard keeps in a composition: its game options.
struct Form11Juego {
    std::array<bool, kLotteryGames> Option2{}; // the selected one is the game and draw day

    // The options are one choice. Files written while the wizard's options and their
    // data disagreed hold the model's option and the one chosen after it: the last
    // one set is the game, as the wizard's buttons take it and its "Aceptar" applies
    // it, so the slip's pictures, the wizard and the print agree on it. None set stays
    // none.
    Form11Juego unico() const
    {
        Form11Juego r;
        for (std::size_t i = Option2.size(); i-- > 0;)
            if (Option2[i]) {
                r.Option2[i] = true;
                break;
            }
        return r;
    }

    bool operator==(const Form11Juego &) const = default;
};

inline const QString CabeceraLoteria = QStringLiteral("Korvad v4.0 Quinielas&Loterias LT");
inline const QString CabeceraQuinielas = QStringLiteral("Korvad v1.0 Quinielas&Loterias QN");

struct ComposicionArchivo {
    bool TIPOAS = false; // True: football pools; False: lottery games

    // Game head.
    Form11Juego juego;                                                   // lottery
    participation::MarcoCm MATRIZ_AP, MATRIZ_RES, BOLETO_AP, BOLETO_RES; // pools
    moduloadjuntoAjustes ajustes;                                        // pools (PLQ: in the tail)

    // Slip data. The participations per sheet are written; reading gives 3. The
    // DONATIVOS line is the document's RichTextBox2[2].Visible.
    std::int16_t tipo = 3;
    participation::Anunciante
        anunciante; // in the file's order: Razon, direccion, cp, tel, fax, poblacion, provincia
    double Total = 0;
    double Coste = 0;
    double Donativo = 0;

    // Game data: lottery.
    std::array<bool, 55> NumerosBoleto{}; // 1 to 54
    std::array<bool, 11> EstrellasBoleto{};
    // Game data: pools.
    QString NumeJor;
    std::array<bool, 154> TablaPronosticos{}; // match x 10 + sign
    std::array<bool, 15> PartidosSistema{};   // 1 to 14
    std::array<bool, 144> TablaCondiciones{}; // count x 10 + group

    // The slip. The files hold the one logo, Image1(0); the name of its picture file
    // is the record's.
    participation::DocumentoPapeleta documento;
    QString ficheroIMG = QStringLiteral("Ninguno");

    // The tail of a pool file. A shop's file may end before any of its three parts;
    // the reader then says so, and the parts the file does not reach are not taken.
    std::array<Emparejamiento, 15> EmparejamientosJornada{}; // 0 to 14
    std::int16_t MostrarEquipos = 0;
    QList<ColumnaApuesta> Columnas; // ColumnaApuesta(1 .. NumeroColumnas)
    bool conEmparejamientos = true;
    bool conMostrarEquipos = true;
    bool conColumnas = true; // the count, the columns and the PLQ line

    // Derived on reading, not written: the logo frame in centimetres (the file's
    // millimetres / 10), as the record's `ancho`, `alto` and `LEF`.
    double ancho = 0;
    double alto = 0;
    double LEF = 0;

    bool operator==(const ComposicionArchivo &) const = default;
};

// A file whose first line is neither header: not a composition of Korvad at all.
class ArchivoNoKorvad : public std::exception {
public:
    const char *what() const noexcept override { return "El archivo no es un archivo de Korvad"; }
};

// The composition as the file's bytes. Raises 6 for a measure beyond single range.
QByteArray escribeComposicion(const ComposicionArchivo &composicion);
// Writes the composition over the file at path, whole or not at all: a failure raises
// (75/76 when it cannot be created, 61/70/75 when it cannot be completed) and leaves
// any earlier file as it was.
void GuardaArchivo(const QString &path, const ComposicionArchivo &composicion);

// Reads a whole composition. Raises ArchivoNoKorvad for a refused header and
// platform::RuntimeError for a damaged file (62 where a line is missing, 340 for a
// system without an option, 6 for a number beyond its target, 9 for a negative column
// count; 53/75/76 when the file cannot be opened); nothing is returned then.
ComposicionArchivo leeComposicion(const QByteArray &bytes);
ComposicionArchivo LeeArchivo(const QString &path);
// The same over a composition given: each value the file holds replaces its own, so
// that after a failure `c` holds what the file gave before it and the rest as it was.
void LeeArchivo(const QString &path, ComposicionArchivo &c);

// Applies a reading to the composition on screen in one step. A composition reading
// (`modo` True) takes everything the file holds; a model reading (`modo` False) keeps
// the composition's own data: the advertiser, the logo's path, the lottery numbers
// and stars, the matchday text, the forecasts, the system matches and the
// conditions. Both take the matchday pairs, emptied when the file does not reach
// them, and leave `MostrarEquipos` and the PLQ option as they were when it does not reach
// theirs; the bet columns are then empty.
void aplicaLectura(const ComposicionArchivo &leida, bool modo, ComposicionArchivo &actual);

} // namespace korvad
