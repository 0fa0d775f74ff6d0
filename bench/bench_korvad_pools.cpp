// Speed of Korvad's pools ticket block: 250 and 2500 A4 sheets of the default pools
// slip's boxes, three slips a sheet, both grids (a conditioned system with its bet and
// conditions ticked), drawn by the block onto the PDF back end; and the floor, the very
// same lines, frames and texts (recorded once from the block) painted straight onto a
// QPdfWriter as prepared glyph runs. Each case runs in its own process so that its peak
// memory is its own.

#include "bench_support.h"
#include "korvad/printing/ConfecBol.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace korvad;

namespace {

constexpr double kDpi = 1200;

using Result = bench::SheetResult;

// The boxes of Korvad's default pools slip, in twips.
GeometriaBoleto geometria()
{
    GeometriaBoleto g;
    g.MATRIZ_AP = {735, 1545, 850, 3146};
    g.MATRIZ_RES = {1665, 1545, 709, 3146};
    g.BOLETO_AP = {3690, 1575, 850, 3146};
    g.BOLETO_RES = {4680, 1590, 709, 3146};
    g.Shape3Top = 780;
    return g;
}

// A conditioned system: a sign for every match, doubles and a triple, eight matches in
// the system, a condition for every count.
FotoQuiniela apuesta()
{
    FotoQuiniela f;
    for (int m = 1; m <= 15; ++m)
        f.TablaPronosticos[std::size_t(10 * m + 1 + m % 3)] = true;
    f.TablaPronosticos[21] = f.TablaPronosticos[41] = f.TablaPronosticos[43] = true;
    f.TablaPronosticos[71] = f.TablaPronosticos[72] = f.TablaPronosticos[73] = true;
    for (int m = 1; m <= korvad::kPoolMatches; m += 2)
        f.PartidosSistema[std::size_t(m)] = true;
    for (int n = 0; n <= korvad::kPoolMatches; ++n)
        f.TablaCondiciones[std::size_t(10 * n + 1 + n % 3)] = true;
    f.TablaDeCond = true;
    f.sistema = 1;
    f.NumColumnsAP = 6;
    return f;
}

void sheetLoop(platform::Printer &printer, int hojas)
{
    printer.setFontName(QStringLiteral("Arial"));
    const FotoQuiniela foto = apuesta();
    BloqueBoleto bloque(printer, foto, geometria(), QStringLiteral("5"), QStringLiteral("3"), false);
    for (int s = 1; s <= hojas; ++s) {
        bloque.ConfecBol(foto.TablaDeCond, 3, QStringLiteral("C"), foto.NumColumnsAP);
        if (s < hojas)
            printer.newPage();
    }
    printer.endDoc();
}

void runBlock(const QString &path, int hojas)
{
    platform::Printer printer(std::make_unique<platform::PdfBackend>(path, kDpi));
    sheetLoop(printer, hojas);
}

void runFloor(const QString &path, int hojas)
{
    // One sheet of the block as calls, then drawn by hand.
    auto recording = std::make_unique<platform::RecordingBackend>(kDpi);
    platform::RecordingBackend *rec = recording.get();
    platform::Printer measure(std::move(recording));
    sheetLoop(measure, 1);

    QPdfWriter writer(path);
    writer.setResolution(int(kDpi));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const double k = kDpi / 1440.0;

    struct Paso {
        platform::PrintCall::Kind kind;
        QLineF line;
        QRectF box;
        int width = 1;
        QGlyphRun glyphs;
    };
    QList<Paso> pasos;
    QList<std::pair<QFont, QRawFont>> fuentes;
    for (const platform::PrintCall &c : rec->calls) {
        Paso p{c.kind, {}, {}, c.width, {}};
        if (c.kind == platform::PrintCall::Line) {
            p.line = QLineF(c.at * k, c.to * k);
        } else if (c.kind == platform::PrintCall::Box) {
            p.box = QRectF(c.at * k, c.to * k);
        } else if (c.kind == platform::PrintCall::Text || c.kind == platform::PrintCall::Glyphs) {
            QFont font(c.fontName);
            font.setPointSizeF(c.fontSize);
            font.setBold(c.bold);
            auto f =
                std::find_if(fuentes.begin(), fuentes.end(), [&](const auto &e) { return e.first == font; });
            if (f == fuentes.end()) {
                QRawFont raw = QRawFont::fromFont(QFont(font, &writer));
                raw.setPixelSize(c.fontSize * kDpi / 72.0);
                fuentes.append({font, raw});
                f = fuentes.end() - 1;
            }
            const QRawFont &raw = f->second;
            const QList<quint32> indexes = raw.glyphIndexesForString(c.text);
            QList<QPointF> pos;
            if (c.kind == platform::PrintCall::Glyphs) {
                for (const QPointF &t : c.positions)
                    pos.append(QPointF(t.x() * k, t.y() * k + raw.ascent()));
            } else {
                QPointF at(c.at.x() * k, c.at.y() * k + raw.ascent());
                for (const QPointF &a : raw.advancesForGlyphIndexes(indexes)) {
                    pos.append(at);
                    at += a;
                }
            }
            p.kind = platform::PrintCall::Text;
            p.glyphs.setRawFont(raw);
            p.glyphs.setGlyphIndexes(indexes);
            p.glyphs.setPositions(pos);
        } else {
            continue;
        }
        pasos.append(p);
    }
    for (int s = 1; s <= hojas; ++s) {
        if (s > 1)
            writer.newPage();
        for (const Paso &p : pasos) {
            switch (p.kind) {
            case platform::PrintCall::Line:
                painter.setPen(QPen(Qt::black, p.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawLine(p.line);
                break;
            case platform::PrintCall::Box:
                painter.setPen(QPen(Qt::black, p.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(p.box);
                break;
            default:
                painter.setPen(Qt::black);
                painter.drawGlyphRun(QPointF(0, 0), p.glyphs);
                break;
            }
        }
    }
    painter.end();
}

Result runCase(bool floor, int hojas, int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pools.pdf"));
    const int rounds = hojas <= 250 ? 3 : 1;
    Result r;
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (floor)
            runFloor(path, hojas);
        else
            runBlock(path, hojas);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        r.kbPerSheet = QFileInfo(path).size() / 1024.0 / hojas;
        bench::keepDocument(path, floor, "pools");
        QFile::remove(path);
    }
    r.msPerSheet = best / hojas;
    r.peakMb = bench::peakMemoryMb();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    std::printf("Pools ticket block: A4 sheets of the default pools slip, three slips a sheet, bets and "
                "conditions grids, PDF at %g dpi\n",
                kDpi);
    const QList<int> counts = bench::sheetCounts(argc, argv, {250, 2500});
    const int n = bench::pairs();
    bench::sayPairs(n, "ticket block");
    for (int hojas : counts) {
        QList<Result> floors, programs;
        if (!bench::comparePairs(
                hojas, n, "ticket block, PDF back end",
                [&](bool floor) { return runCase(floor, hojas, argc, argv); }, floors, programs))
            return 1;
        const bench::Ratio ratio = bench::ratioOf(floors, programs);
        std::printf(
            "%5d sheets: ticket block / floor %.2fx (spread %.2f-%.2fx over %d pairs; aim: 1.1x or less), "
            "peak memory %+.1f MB beside the floor\n",
            hojas, ratio.median, ratio.low, ratio.high, n, bench::peakBesideFloor(floors, programs));
    }
    return 0;
}
