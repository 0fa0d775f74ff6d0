#pragma once
// The lines of a slip design file as both programs write them, in the order given:
// texts, numbers, flags, rich texts, and each figure through the window's switch to
// millimetres, in centimetres of the window's own twips.

#include "participation/model/documento_papeleta.h"
#include "platform/design_lines.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace participation {

// The line that ends a text box's record.
inline const QString kFinDeRegistro = QStringLiteral("FINDEREGISTRO");

class SalidaDiseno {
public:
    explicit SalidaDiseno(double twipsPorCm) : twipsPorCm_(twipsPorCm) {}

    void texto(const QString &t) { out_.text(t); }
    void numero(double v) { out_.number(v); }
    void medida(const Cifra &c) { out_.single(mmDeCifra(c, twipsPorCm_)); }
    void marca(bool b) { out_.flag(b); }
    // The words "Verdadero" and "Falso", where a file keeps a flag as a word.
    void palabra(bool b) { out_.text(b ? QStringLiteral("Verdadero") : QStringLiteral("Falso")); }
    void entero(std::int32_t v) { out_.signedWhole(v); }
    void cifras(std::int32_t v) { out_.digits(v); }
    void rtf(const QByteArray &r) { out_.raw(r); }
    // A frame as the files keep it: height, left, top, width.
    void marco(const MarcoCm &m)
    {
        medida(m.Height);
        medida(m.Left);
        medida(m.Top);
        medida(m.Width);
    }
    // The run of the slip document both files keep in the same order: the boxes'
    // justification, Shape1 and Shape2, the sizes of Shape3 and Shape4, the lines'
    // ends (X1, X2, Y1, Y2), the game pictures and the first advertiser's picture
    // with its tip.
    void figuras(const DocumentoPapeleta &d)
    {
        for (bool j : d.CajaJustificada)
            marca(j);
        marco(d.Shape1);
        marco(d.Shape2);
        medida(d.Shape3.Height);
        medida(d.Shape3.Width);
        medida(d.Shape4.Height);
        medida(d.Shape4.Width);
        for (const LineaCm &l : d.Line) {
            medida(l.X1);
            medida(l.X2);
            medida(l.Y1);
            medida(l.Y2);
        }
        marco(d.Image2);
        marco(d.Image3);
        marco(d.Image1[0].marco);
        texto(d.Image1[0].ToolTipText);
    }
    // The text boxes' block: for each box its height, left, tip, top, width, rich
    // text and the record's end.
    void cajas(const std::array<CajaPapeleta, kSlipBoxes> &lista)
    {
        for (const CajaPapeleta &caja : lista) {
            medida(caja.marco.Height);
            medida(caja.marco.Left);
            texto(caja.ToolTipText);
            medida(caja.marco.Top);
            medida(caja.marco.Width);
            rtf(caja.rtfEscrito());
            texto(kFinDeRegistro);
        }
    }
    const QByteArray &bytes() const { return out_.bytes(); }

private:
    double twipsPorCm_;
    platform::design_lines::LineWriter out_;
};

} // namespace participation
