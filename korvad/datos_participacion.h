#pragma once
// The participation record of Korvad: the kind of composition, the design file and
// logo in use, the entity, the amounts, the sheet layout, the numbering choice of
// the last print run and the design surface's modes. The main window holds the one instance; every
// other window reads and writes it in place by these names.
//
// A new record is all False, 0 and empty, as the window object is when it is
// created; `Form_Initialize` gives the fields it names their start values, and runs
// again when a wizard finds no basic-model index, leaving the other fields alone.
// Positions and sizes are centimetres of the main window.

#include "participation/wizard/anunciante.h"
#include "platform/units.h"

#include <QString>
#include <cstdint>

namespace korvad {

struct DatosParticipacion {
    QString unidadCD;
    bool TIPOAS = false; // True: football pools; False: lottery games
    bool CDOK = false;
    bool nov = false;
    bool proporcion = false;
    QString ficheroLOT;
    QString filtro;
    bool modo = false; // next read: True a participation file, False a basic model
    QString RUTAACCESO;
    bool DONATIVOS = false;
    bool relear = false;
    std::int16_t seleccionado = 0;
    bool erroneo = false;
    bool concero = false;
    QString ficheroIMG;
    double LEF = 0;
    double Total = 0;
    double Coste = 0;
    double Donativo = 0;
    QString NumeJor;
    double ancho = 0;
    double alto = 0;
    double MAXIMO = 0;
    double c3ancho = 0;
    double c3alto = 0;
    double c3lef = 0;
    double c3top = 0;
    double c4ancho = 0;
    double c4alto = 0;
    double c4lef = 0;
    double c4top = 0;
    QString Dia;
    QString Mes;
    QString Mesletras;
    QString Agno;
    participation::Anunciante anunciante; // the issuing entity the advertiser block shows
    std::int16_t indice = 0;
    std::int16_t tipo = 0; // participations per A4 sheet, 3 or 4
    std::int16_t TOTALCEROS = 0;
    bool modifica = false;
    bool SELECCIONA = false;
    bool pulsada = false;
    bool dibujar = false;
    bool hazlinea = false;

    bool operator==(const DatosParticipacion &) const = default;

    // The record's part of the main window's initializer: the start values, with the
    // logo's frame (`LEF`, `ancho`, `alto`) taken from the logo picture as it is.
    void Form_Initialize(double logoLeft, double logoWidth, double logoHeight);
};

// The file-dialog filters of a composition by its kind.
inline const QString FiltroQuinielas = QStringLiteral("Archivo de quinielas |*.MPQ");
inline const QString FiltroLoteria = QStringLiteral("Archivo de lotería |*.MPL");

// Korvad's two centimetres, in twips: its window's scale, the inch's own, in which
// the file's figures, the pictures and the record's measures are kept; and the round
// 567 twips its mouse handlers and its printing take for a centimetre, in which the
// surface keeps its boxes, shapes and lines.
inline constexpr double TwipsPorCmVentana = platform::units::TwipsPerInchCm;
inline constexpr double TwipsPorCmRaton = platform::units::TwipsPerCm;

// The logo box `Image1`(0) of the default design, in twips as the window defines it;
// the main window measures it in its own centimetres.
namespace logo_diseno {
inline constexpr double LeftTwips = 3630;
inline constexpr double WidthTwips = 2505;
inline constexpr double HeightTwips = 2745;
} // namespace logo_diseno

// A new record initialized over the logo box of the default design: the record the
// start-up leaves (the window's load and the start-up only set again what is so).
DatosParticipacion datosIniciales();

} // namespace korvad
