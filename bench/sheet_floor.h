#pragma once
// The floor the sheet benchmarks measure the sheet drawing against: a prepared slip's
// glyph runs, pictures, line and numbers painted straight onto a QPdfWriter, three
// slips a sheet, one sheet a page.

#include "participation/printing/numeracion.h"
#include "participation/printing/sheet_drawing.h"
#include "participation/printing/slip_text_layout.h"
#include "platform/number_format.h"
#include "platform/printer.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

namespace bench {

// `measure` is the printer the slip was prepared with: the fonts are taken at the sizes
// it realises.
inline void paintFloor(platform::Printer &measure, const participation::SlipText &texto,
                       const participation::DibujoPapeleta &slip,
                       const participation::numeracion::Tirada &tirada, const QString &path, int hojas,
                       double kDpi)
{
    using namespace participation;
    QPdfWriter writer(path);
    writer.setResolution(int(kDpi));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const double k = kDpi / 1440.0;

    // The glyph runs of the slip at position 1, with their fonts as the printer has them.
    struct Run {
        QGlyphRun glyphs;
        QColor color;
    };
    QList<Run> runs;
    QString name;
    double size = 10;
    for (const SlipTextReplay::Run &r : slip.textos->runs()) {
        const Glifo &g = texto.glifos[r.first];
        if (!g.Fuente.isEmpty())
            name = g.Fuente;
        if (!g.Tamano.isEmpty()) {
            measure.setFontSize(platform::numfmt::val(g.Tamano));
            size = measure.fontSize();
        }
        QFont font(name);
        font.setPointSizeF(size);
        font.setBold(g.Negrita);
        font.setItalic(g.Cursiva);
        font.setUnderline(g.Subrayado);
        QRawFont raw = QRawFont::fromFont(QFont(font, &writer));
        raw.setPixelSize(size * kDpi / 72.0);
        QList<QPointF> pos;
        for (const QPointF &t : r.topLefts)
            pos.append(QPointF(t.x() * k, t.y() * k + raw.ascent()));
        Run run;
        run.glyphs.setRawFont(raw);
        run.glyphs.setGlyphIndexes(raw.glyphIndexesForString(r.text));
        run.glyphs.setPositions(pos);
        run.glyphs.setUnderline(g.Subrayado);
        run.color = colorOf(g.Color);
        runs.append(run);
    }
    QList<QImage> images;
    for (const auto &img : slip.imagenes)
        images.append(img.picture.toImage());
    QFont numberFont[2];
    for (int b = 0; b < 2; ++b) {
        const FormatoNumero &f = slip.numeros[std::size_t(b)].formato;
        numberFont[b] = QFont(*f.nombre);
        numberFont[b].setPointSizeF(*f.tamano);
        numberFont[b].setItalic(f.cursiva);
        numberFont[b].setBold(f.negrita);
    }
    const QFontMetricsF fm(numberFont[0], &writer);
    for (int s = 1; s <= hojas; ++s) {
        if (s > 1)
            writer.newPage();
        for (int j = 0; j < 3; ++j) {
            const double dy = j * slip.paso;
            for (qsizetype i = 0; i < images.size(); ++i) {
                const QRectF &r = slip.imagenes[i].rect;
                painter.drawImage(QRectF(r.x() * k, (r.y() + dy) * k, r.width() * k, r.height() * k),
                                  images[i]);
            }
            painter.setPen(QPen(Qt::black, 2));
            painter.drawLine(
                QLineF(slip.linea.p1() * k + QPointF(0, dy * k), slip.linea.p2() * k + QPointF(0, dy * k)));
            for (const Run &r : runs) {
                painter.setPen(r.color);
                painter.drawGlyphRun(QPointF(0, dy * k), r.glyphs);
            }
            for (int b = 0; b < 2; ++b) {
                const auto &n = slip.numeros[std::size_t(b)];
                painter.setFont(numberFont[b]);
                painter.drawText(QPointF(n.x * k, (n.y + dy) * k + fm.ascent()),
                                 numeracion::textoNumero(*tirada.numero(s, j + 1), slip.formato));
            }
        }
    }
    painter.end();
}

} // namespace bench
