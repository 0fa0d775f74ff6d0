#pragma once
// The floor the sheet benchmarks measure the sheet drawing against: the very page the
// program prints, as the bare QPainter calls its PDF back end makes, painted straight onto
// a QPdfWriter, three slips a sheet, one sheet a page. The calls are taken once per run
// from the sheet drawing itself (sheet 1, and sheet 2 for the printer state every later
// sheet starts from), turned into painter calls with their glyph runs, fonts and images
// ready; every sheet then repeats them with its own numbers. What the floor leaves out is
// the program's own work on every sheet: the printer object, its formats and measures, the
// back end's look-ups.

#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/sheet_drawing.h"
#include "participation/printing/slip_text_layout.h"
#include "platform/printer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <array>
#include <memory>
#include <utility>

namespace bench {

// What a printer hands its back end, kept whole: a recording printer that also keeps the
// fonts as the printer built them.
class CaptureBackend : public platform::RecordingBackend {
public:
    using RecordingBackend::RecordingBackend;
    struct Call {
        enum Kind { Text, Glyphs, Line, Box, Picture } kind = Text;
        platform::TextItem text;
        platform::GlyphItem glyphs;
        QPointF from, to;
        QRectF rect;
        QColor color;
        int width = 0;
        bool filled = false;
        platform::Picture picture;
    };
    QList<Call> kept;

    void drawText(const platform::TextItem &item) override
    {
        Call c;
        c.text = item;
        kept.append(c);
    }
    void drawGlyphs(const platform::GlyphItem &item) override
    {
        Call c;
        c.kind = Call::Glyphs;
        c.glyphs = item;
        kept.append(c);
    }
    void drawLine(const QPointF &from, const QPointF &to, const QColor &color, int widthDots) override
    {
        Call c;
        c.kind = Call::Line;
        c.from = from;
        c.to = to;
        c.color = color;
        c.width = widthDots;
        kept.append(c);
    }
    void drawBox(const QRectF &box, const QColor &color, int widthDots, bool filled) override
    {
        Call c;
        c.kind = Call::Box;
        c.rect = box;
        c.color = color;
        c.width = widthDots;
        c.filled = filled;
        kept.append(c);
    }
    void drawPicture(const platform::Picture &picture, const QRectF &target) override
    {
        Call c;
        c.kind = Call::Picture;
        c.picture = picture;
        c.rect = target;
        kept.append(c);
    }
};

// One painter call of the floor. A number's text is the sheet's: `slot` names its slip
// position (-1: a text of its own).
struct PainterCall {
    enum Kind { Pen, Brush, Font, Fill, Text, Glyphs, Image, PictureDraw, Line, Rect } kind = Pen;
    QPen pen;
    QFont font;
    QRectF rect;
    QColor color;
    QPointF at;
    QString text;
    int slot = -1;
    // An opaque number's background is as wide as its text: measured per sheet.
    std::shared_ptr<QFontMetricsF> metrics;
    double height = 0;
    QGlyphRun run;
    QImage image;
    platform::Picture picture;
    QLineF line;
};

// The painter calls of the PDF back end for the kept calls of one sheet, at `dpi`; `numeros`
// are the sheet's numbers, whose texts mark the calls that print them.
inline QList<PainterCall> painterCalls(const QList<CaptureBackend::Call> &calls, QPaintDevice &device,
                                       double dpi, const std::array<QString, 3> &numeros)
{
    const double k = dpi / 1440.0;
    const auto dots = [k](const QPointF &p) { return p * k; };
    QHash<QFont, std::pair<QRawFont, double>> faces;
    const auto face = [&](const QFont &font) -> const std::pair<QRawFont, double> & {
        auto it = faces.constFind(font);
        if (it != faces.cend())
            return *it;
        QRawFont raw = QRawFont::fromFont(QFont(font, &device));
        raw.setPixelSize(font.pointSizeF() * dpi / 72.0);
        return *faces.insert(font, {raw, raw.ascent()});
    };
    QHash<qint64, QImage> images;
    QList<PainterCall> out;
    const auto add = [&out](PainterCall::Kind kind) -> PainterCall & {
        out.append(PainterCall{});
        out.back().kind = kind;
        return out.back();
    };
    for (const CaptureBackend::Call &c : calls) {
        switch (c.kind) {
        case CaptureBackend::Call::Text: {
            const platform::TextItem &t = c.text;
            const QPointF p = dots(t.topLeft);
            int slot = -1;
            for (int j = 0; j < 3 && slot < 0; ++j)
                if (t.text == numeros[std::size_t(j)])
                    slot = j;
            if (!t.transparent) {
                PainterCall &f = add(PainterCall::Fill);
                f.rect = QRectF(p, t.extent * k);
                f.color = Qt::white;
                if (slot >= 0) {
                    f.slot = slot;
                    f.metrics = std::make_shared<QFontMetricsF>(t.font, &device);
                    f.height = t.extent.height() * k;
                }
            }
            add(PainterCall::Font).font = t.font;
            add(PainterCall::Pen).pen = QPen(t.color);
            PainterCall &d = add(PainterCall::Text);
            d.at = QPointF(p.x(), p.y() + face(t.font).second);
            d.text = t.text;
            d.slot = slot;
            break;
        }
        case CaptureBackend::Call::Glyphs: {
            const platform::GlyphItem &g = c.glyphs;
            const auto &[raw, ascent] = face(g.font);
            const QList<quint32> indexes = raw.glyphIndexesForString(g.text);
            add(PainterCall::Pen).pen = QPen(g.color);
            if (!g.transparent) {
                for (qsizetype i = 0; i < g.topLefts.size() && i < g.widths.size(); ++i) {
                    PainterCall &f = add(PainterCall::Fill);
                    f.rect = QRectF(dots(g.topLefts[i]), QSizeF(g.widths[i], g.height) * k);
                    f.color = Qt::white;
                }
            }
            const auto charByChar = [&](qsizetype i) {
                add(PainterCall::Font).font = g.font;
                PainterCall &d = add(PainterCall::Text);
                const QPointF p = dots(g.topLefts[i]);
                d.at = QPointF(p.x(), p.y() + ascent);
                d.text = QString(g.text[i]);
            };
            if (indexes.size() != g.text.size()) {
                for (qsizetype i = 0; i < g.text.size(); ++i)
                    charByChar(i);
                break;
            }
            QList<quint32> glyphs;
            QList<QPointF> positions;
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                if (indexes[i] == 0 && !g.text[i].isSpace()) {
                    charByChar(i);
                    continue;
                }
                const QPointF p = dots(g.topLefts[i]);
                glyphs.append(indexes[i]);
                positions.append(QPointF(p.x(), p.y() + ascent));
            }
            if (glyphs.isEmpty())
                break;
            PainterCall &d = add(PainterCall::Glyphs);
            d.run.setRawFont(raw);
            d.run.setGlyphIndexes(glyphs);
            d.run.setPositions(positions);
            d.run.setUnderline(g.font.underline());
            d.run.setStrikeOut(g.font.strikeOut());
            break;
        }
        case CaptureBackend::Call::Line:
            add(PainterCall::Pen).pen = QPen(c.color, c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            add(PainterCall::Line).line = QLineF(dots(c.from), dots(c.to));
            break;
        case CaptureBackend::Call::Box: {
            const QRectF r(dots(c.rect.topLeft()), dots(c.rect.bottomRight()));
            if (c.filled) {
                PainterCall &f = add(PainterCall::Fill);
                f.rect = r;
                f.color = c.color;
                break;
            }
            add(PainterCall::Pen).pen = QPen(c.color, c.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
            add(PainterCall::Brush);
            add(PainterCall::Rect).rect = r;
            break;
        }
        case CaptureBackend::Call::Picture: {
            const qint64 key = c.picture.cacheKey();
            auto it = images.find(key);
            if (it == images.end())
                it = images.insert(key, c.picture.toImage());
            PainterCall &d = add(it->isNull() ? PainterCall::PictureDraw : PainterCall::Image);
            d.rect = QRectF(dots(c.rect.topLeft()), c.rect.size() * k);
            d.image = *it; // shared: the PDF engine writes each image once
            d.picture = c.picture;
            break;
        }
        }
    }
    return out;
}

inline void paint(QPainter &painter, const QList<PainterCall> &calls, const std::array<QString, 3> &numeros)
{
    for (const PainterCall &c : calls) {
        switch (c.kind) {
        case PainterCall::Pen:
            painter.setPen(c.pen);
            break;
        case PainterCall::Brush:
            painter.setBrush(Qt::NoBrush);
            break;
        case PainterCall::Font:
            painter.setFont(c.font);
            break;
        case PainterCall::Fill:
            if (c.metrics) {
                painter.fillRect(
                    QRectF(c.rect.topLeft(),
                           QSizeF(c.metrics->horizontalAdvance(numeros[std::size_t(c.slot)]), c.height)),
                    c.color);
            } else {
                painter.fillRect(c.rect, c.color);
            }
            break;
        case PainterCall::Text:
            painter.drawText(c.at, c.slot >= 0 ? numeros[std::size_t(c.slot)] : c.text);
            break;
        case PainterCall::Glyphs:
            painter.drawGlyphRun(QPointF(0, 0), c.run);
            break;
        case PainterCall::Image:
            painter.drawImage(c.rect, c.image);
            break;
        case PainterCall::PictureDraw:
            c.picture.draw(painter, c.rect);
            break;
        case PainterCall::Line:
            painter.drawLine(c.line);
            break;
        case PainterCall::Rect:
            painter.drawRect(c.rect);
            break;
        }
    }
}

// `measure` is the printer the slip was prepared with (on a recording back end): the sheet
// drawing starts from its font and colour, and its texts (the layout's opening blank)
// open the first page as they open the program's.
inline void paintFloor(platform::Printer &measure, const participation::SlipText &texto,
                       const participation::DibujoPapeleta &slip,
                       const participation::numeracion::Tirada &tirada, const QString &path, int hojas,
                       double kDpi)
{
    (void)texto;
    QPdfWriter writer(path);
    writer.setResolution(int(kDpi));
    writer.setCreator(QStringLiteral("DalvoraV4"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto numerosDe = [&](int s) {
        std::array<QString, 3> n;
        for (int j = 0; j < 3; ++j)
            n[std::size_t(j)] =
                participation::numeracion::textoNumero(*tirada.numero(s, j + 1), slip.formato);
        return n;
    };

    // Sheets 1 and 2 through the sheet drawing, from the state the preparation left.
    auto capture = std::make_unique<CaptureBackend>(kDpi);
    CaptureBackend &kept = *capture;
    platform::Printer printer(std::move(capture));
    printer.setFontName(measure.fontName());
    printer.setFontSize(measure.fontSize());
    printer.setFontBold(measure.fontBold());
    printer.setFontItalic(measure.fontItalic());
    printer.setFontUnderline(measure.fontUnderline());
    printer.setFontStrikethru(measure.fontStrikethru());
    printer.setFontTransparent(measure.fontTransparent());
    printer.setForeColor(measure.foreColor());
    if (auto *rec = dynamic_cast<platform::RecordingBackend *>(&measure.backend())) {
        for (const platform::PrintCall &c : rec->calls) {
            if (c.kind != platform::PrintCall::Text)
                continue;
            CaptureBackend::Call t;
            t.text.topLeft = c.at;
            t.text.text = c.text;
            t.text.font.setFamily(c.fontName);
            t.text.font.setStyleStrategy(QFont::PreferOutline);
            t.text.font.setPointSizeF(c.fontSize);
            t.text.font.setBold(c.bold);
            t.text.font.setItalic(c.italic);
            t.text.font.setUnderline(c.underline);
            t.text.font.setStrikeOut(c.strikethru);
            t.text.color = c.color;
            t.text.transparent = c.transparent;
            kept.kept.append(t);
        }
    }
    QList<PainterCall> sheet[2];
    for (int s = 1; s <= 2; ++s) {
        std::array<std::int64_t, 4> n{};
        for (int j = 1; j <= 3; ++j)
            n[std::size_t(j - 1)] = *tirada.numero(s, j);
        participation::ImprimeHoja(printer, slip, 3, n, s == 1);
        sheet[s - 1] = painterCalls(kept.kept, writer, kDpi, numerosDe(s));
        kept.kept.clear();
    }

    for (int s = 1; s <= hojas; ++s) {
        if (s > 1)
            writer.newPage();
        paint(painter, sheet[s == 1 ? 0 : 1], numerosDe(s));
    }
    painter.end();
}

// The dialog's values of a run of `hojas` full sheets, three slips a sheet, as the sheet
// benchmarks print them.
inline participation::ParametrosTirada parametrosTirada(int hojas)
{
    participation::ParametrosTirada p;
    p.tirada = participation::numeracion::calculaTirada(3 * hojas, 1, 1, 3).tirada;
    p.desde = 1;
    p.hasta = hojas;
    p.leadingZeros = true;
    p.offset = 5;
    p.OFFSETY = 3;
    return p;
}

// The floor of a print run: `run`, on `measure` (a recording printer), lays the slip
// out as the program's run does, and its sheets are painted straight onto the writer.
inline void paintFloor(platform::Printer &measure, participation::PrintRun &run, const QString &path,
                       int hojas, double kDpi)
{
    run.prepara();
    participation::numeracion::Tirada tirada;
    tirada.participaciones = run.valores().participaciones;
    tirada.base = run.valores().base;
    tirada.tipo = 3;
    paintFloor(measure, *run.texto(), *run.dibujo(), tirada, path, hojas, kDpi);
}

} // namespace bench
