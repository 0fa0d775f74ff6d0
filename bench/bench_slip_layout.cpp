// The slip's text in a print run: the layout of the 14 default boxes into the glyph
// list, and its replay on 250 sheets of 3 slips into the PDF back end, as runs of one
// format (one printer call per run) and, for comparison, one call per character.
// Usage: bench_slip_layout [folder of box00.rtf..box13.rtf]

#include "participation/printing/slip_text_layout.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/rich_text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace participation;
using namespace platform;

namespace {

// Also the divisor of the per-sheet figures: with three slips a sheet, each timed replay prints
// 750 slips.
constexpr int kSheets = 250;
constexpr int kLayouts = 200;
// Added to a glyph's Y, so one at Y 1000 prints at 1000, 6613.3 and 12226.6; the steps are equal
// (2 x 5613.3 = 11226.6).
const QList<double> kShifts{0, 5613.3, 11226.6}; // three slips a sheet

// Row i goes with box i and its file, the three numbers passed to slipBox in this order. Rows must
// keep the files' order; a missing last row would still compile and be filled with zeros.
const double kGeometry[participation::kSlipBoxes][3] = {
    {7890, 1920, 2505}, {6645, 2985, 4965}, {6900, 4260, 2040}, {6645, 4830, 2565}, {960, 3000, 1245},
    {6690, 5580, 4830}, {3540, 4065, 2685}, {465, 4320, 2220},  {915, 5415, 1320},  {10305, 4095, 1305},
    {885, 2235, 1395},  {960, 1365, 1245},  {9555, 4785, 2055}, {6795, 5250, 4665}};

// Totals for a whole replay, not for one sheet: main divides both by kSheets when it prints them.
struct Sheets {
    double ms = 0;
    qint64 bytes = 0;
};

// One page per sheet, the slips' text at every position.
template <class DrawSheet> Sheets printSheets(const QString &path, DrawSheet drawSheet)
{
    // The printer takes ownership of the back end, so a plain pointer is kept to ask it for its
    // documents afterwards. It stays valid because the printer lives until the function returns.
    auto backend = std::make_unique<PdfBackend>(path);
    PdfBackend *pdf = backend.get();
    Printer printer(std::move(backend));
    QElapsedTimer t;
    // Started once printer and back end exist, so building them is not counted, while ending the
    // document is.
    t.start();
    for (int s = 0; s < kSheets; ++s) {
        // Only between sheets: 250 sheets take 249 calls, and no page is opened ahead of the
        // first.
        if (s > 0)
            printer.newPage();
        drawSheet(printer);
    }
    printer.endDoc();
    Sheets out;
    out.ms = t.nsecsElapsed() / 1e6;
    const QStringList docs = pdf->documents();
    // Read after endDoc; with no document the size is 0, which shows as 0 bytes a sheet.
    out.bytes = docs.isEmpty() ? 0 : QFileInfo(docs.back()).size();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is built, so this must come first. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder =
        argc > 1
            ? QString::fromLocal8Bit(argv[1])
            : QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/fixtures/rtf"));

    std::array<std::unique_ptr<RichTextBox>, participation::kSlipBoxes> boxes;
    SlipTextInput input;
    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        // The number is padded to two digits: i = 3 gives box03.rtf. The first file that cannot be
        // opened ends the program with status 1.
        QFile f(QDir(folder).filePath(QStringLiteral("box%1.rtf").arg(i, 2, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
            return 1;
        }
        boxes[i] = std::make_unique<RichTextBox>();
        boxes[i]->setTextRTF(f.readAll());
        input.boxes[i] =
            slipBox(*boxes[i]->document(), kGeometry[i][0], kGeometry[i][1], kGeometry[i][2], true, i == 1);
    }
    input.shape3Top = 795;
    input.shape3Width = 11880;
    input.shape3Height = 5610;
    input.offset = QStringLiteral("5");
    input.OFFSETY = QStringLiteral("3");

    // Layout: the first call measures every font afresh; later ones find the printer's
    // metrics warm, as a second run of the same session does.
    SlipText text;
    double firstMs = 0, warmMs = 0;
    {
        // A recording back end keeps PDF writing out of the layout's time. One printer serves all
        // the calls, since the warm figure depends on metrics it has already measured.
        Printer printer(std::make_unique<RecordingBackend>(1200));
        QElapsedTimer t;
        t.start();
        text = ImprimeTextos(input, printer);
        firstMs = t.nsecsElapsed() / 1e6;
        // Restarted so that the slower first call stays out of the mean; 400 ms for the 200 calls
        // would give 2 ms.
        t.restart();
        for (int k = 0; k < kLayouts; ++k)
            text = ImprimeTextos(input, printer);
        warmMs = t.nsecsElapsed() / 1e6 / kLayouts;
    }
    QElapsedTimer t;
    t.start();
    const SlipTextReplay replay(text.glifos);
    const double groupMs = t.nsecsElapsed() / 1e6;

    std::printf(
        "layout of the 14 default boxes: %lld glyphs, %.3f ms first call, %.3f ms warm (mean of %d)\n",
        (long long)text.glifos.size(), firstMs, warmMs, kLayouts);
    std::printf("grouping into runs: %lld runs, %.3f ms (once per print run)\n",
                (long long)replay.runs().size(), groupMs);

    QTemporaryDir dir;
    const Sheets runs = printSheets(dir.filePath(QStringLiteral("runs.pdf")),
                                    [&](Printer &p) { replay.draw(p, kShifts, false); });
    const Sheets chars = printSheets(dir.filePath(QStringLiteral("chars.pdf")), [&](Printer &p) {
        // Every glyph sets its whole format again, even when it equals the one before; this is the
        // work that grouping into runs is compared with.
        for (const Glifo &g : text.glifos) {
            p.setFontName(g.Fuente);
            p.setFontSize(numfmt::val(g.Tamano));
            p.setFontItalic(g.Cursiva);
            p.setFontBold(g.Negrita);
            p.setFontUnderline(g.Subrayado);
            p.setForeColor(colorOf(g.Color));
            for (double dy : kShifts) {
                // Both coordinates are set before each print, so no glyph depends on where the
                // last one left the position.
                p.setCurrentX(g.X);
                p.setCurrentY(g.Y + dy);
                p.print(g.Letra);
            }
        }
    });
    std::printf("replay, %d sheets x %lld slips into PDF:\n", kSheets, (long long)kShifts.size());
    std::printf("  runs (one call per run):        %7.3f ms/sheet  %8.0f bytes/sheet\n", runs.ms / kSheets,
                double(runs.bytes) / kSheets);
    std::printf("  characters (one call per glyph): %7.3f ms/sheet  %8.0f bytes/sheet\n", chars.ms / kSheets,
                double(chars.bytes) / kSheets);
    return 0;
}
