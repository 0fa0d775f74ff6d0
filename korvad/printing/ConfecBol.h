#pragma once
// The pools ticket block: the bet printed on every football-pools slip of a sheet. The
// bets grid (the 15 matches, their signs, the system marks and, when asked for, the
// teams) and, for a conditioned system, the conditions grid, each as a counterfoil copy
// and a ticket copy, on the first one, two or three slips of the sheet, 99 mm apart.
//
// One BloqueBoleto serves a whole print run: it holds the run's snapshot of the bet,
// the design's boxes and the print offsets, and the measures of the few texts it
// centres, taken once. ConfecBol draws the block on the printer's current page.

#include "korvad/printing/foto_quiniela.h"
#include "platform/printer.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>

namespace participation {
struct MarcoCm;
}

namespace korvad {

// A box of the design surface in twips, single precision, as the window measures it.
struct CajaTwips {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// A box kept in the design's centimetres (1440 / 2.54 twips each), in twips.
CajaTwips cajaTwips(const participation::MarcoCm &cm);

// Where the design surface places the grids; Shape3Top is the top of the slip there.
struct GeometriaBoleto {
    CajaTwips MATRIZ_AP, BOLETO_AP, MATRIZ_RES, BOLETO_RES;
    float Shape3Top = 0;
};

class BloqueBoleto {
public:
    // offset and OFFSETY: the texts of the print parameters' offset boxes, millimetres.
    // hojaprueba: a test sheet, whose text transparency the block leaves as it is.
    BloqueBoleto(platform::Printer &printer, FotoQuiniela foto, GeometriaBoleto geometria, QString offset,
                 QString OFFSETY, bool hojaprueba);

    // Systema: the conditions grid as well; TTP: the slips of this sheet (1 to 3, any
    // other count draws nothing); TIPO_APUESTA: the system's letter, which changes
    // nothing drawn; NumColumnsAP: the bet grid's columns. Raises error 5 for fewer than
    // one column before anything is drawn or set; a failing printer operation or a
    // position beyond 32 bits (error 6) ends the call where it stands.
    void ConfecBol(bool Systema, std::int32_t TTP, const QString &TIPO_APUESTA, std::int16_t NumColumnsAP);

private:
    void dibuja(bool Systema, std::int32_t TTP, std::int16_t NumColumnsAP);
    struct Origen {
        std::int32_t x = 0, y = 0;
    };
    Origen origen(const CajaTwips &caja, std::int32_t offX, std::int32_t offY) const;
    void condiciones(int copias, std::int32_t offX, std::int32_t offY);
    void apuestas(int copias, std::int16_t N, std::int32_t offX, std::int32_t offY);
    // The text's width and height in the grid's font, measured the first time only; the
    // printer reports them in single precision.
    double ancho(const QString &texto);
    double alto(const QString &texto);
    void escribe(double x, double y, const QString &texto);
    void linea(double x1, double y1, double x2, double y2);
    void marco(double x1, double y1, double x2, double y2);

    platform::Printer &printer_;
    FotoQuiniela foto_;
    GeometriaBoleto geo_;
    QString offset_, OFFSETY_;
    bool hojaprueba_;
    // The font of the run's first call: every sheet carries the same block.
    std::optional<QString> fuente_;
    bool negrita_ = false; // the font the measures below are for: 7 bold, or 6
    QHash<QString, float> anchos_[2], altos_[2];
    // Where each character of a text stands from the text's left edge.
    QHash<QString, QList<double>> glifos_[2];
    QList<QPointF> posiciones_;
    // The block as the printer was sent it, by grid, slips and columns.
    QHash<std::int64_t, platform::PrintTake> tomas_;
};

} // namespace korvad
