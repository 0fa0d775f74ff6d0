/*
 * Builds the print snapshot of a slip from its document, turning centimetres into twips with the
 * one factor given in the parts. The snapshot owns the text documents that its boxes point to, so
 * it must outlive any box taken from it.
 */
#include "participation/printing/slip_snapshot.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace participation {

namespace {

const MarcoCm &marcoDe(const DocumentoPapeleta &d, SnapshotParts::Marco m)
{
    switch (m) {
    case SnapshotParts::Marco::Image1_1:
        return d.Image1[1].marco;
    case SnapshotParts::Marco::Image2:
        return d.Image2;
    case SnapshotParts::Marco::Image3:
        return d.Image3;
    // Shares the final return, so every path yields a reference into the document.
    case SnapshotParts::Marco::Image1_0:
        break;
    }
    return d.Image1[0].marco;
}

} // namespace

QString textoDeDocumento(const QTextDocument &document)
{
    QString out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b != document.begin())
            out += QStringLiteral("\r\n");
        out += b.text();
    }
    // A line break inside a paragraph becomes a vertical tab, which keeps it distinct from the
    // "\r\n" between paragraphs.
    out.replace(QChar::LineSeparator, QChar(u'\v'));
    return out;
}

SlipSnapshot fotoPapeleta(const DocumentoPapeleta &documento, const SnapshotParts &piezas)
{
    const double T = piezas.twipsPorCm;
    const auto twips = [T](const MarcoCm &m) {
        return QRectF(double(m.Left) * T, double(m.Top) * T, double(m.Width) * T, double(m.Height) * T);
    };
    SlipSnapshot s;
    for (std::size_t i = 0; i < s.boxes.size(); ++i) {
        const CajaPapeleta &caja = documento.RichTextBox2[i];
        // Stored before the box is made, because the box keeps the plain address of this document.
        s.documentos[i] = documentoDeTexto(caja.TextRTF);
        const QRectF r = twips(caja.marco);
        SlipTextBox &b = s.boxes[i];
        b = slipBox(*s.documentos[i], r.left(), r.top(), r.width(), caja.Visible,
                    documento.CajaJustificada[i]);
        // Taken from the centimetres at screen scale, not from the twips above, so a different
        // twipsPorCm does not move the line breaks.
        b.wrapWidth = slipWrapWidth(caja.marco);
        s.textos[i] = textoDeDocumento(*s.documentos[i]);
    }
    for (const SnapshotParts::Imagen &img : piezas.imagenes)
        s.imagenes.append({img.picture, twips(marcoDe(documento, img.marco)), img.propia});
    s.Papeleta = piezas.Papeleta;
    const LineaCm &l = documento.Line[0];
    s.Line1 = QLineF(double(l.X1) * T, double(l.Y1) * T, double(l.X2) * T, double(l.Y2) * T);
    s.Shape3 = twips(documento.Shape3);
    // Moves the outline without changing its size.
    if (piezas.origenShape3)
        s.Shape3.moveTopLeft(*piezas.origenShape3);
    s.Tipo = piezas.Tipo;
    return s;
}

} // namespace participation
