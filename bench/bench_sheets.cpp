// Speed of the sheets of a print run: 250, 2500 and 10000 A4 sheets of the main window's
// own design, three slips a sheet with both participation pictures, drawn by DalvoraV4's
// print run onto the PDF back end; and the floor, the same glyph runs, pictures, lines
// and numbers painted straight onto a QPdfWriter. Each case runs in its own process so
// that its peak memory is its own; a long run must take no more memory than a short one.

#include "bench_support.h"
#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/sheet_drawing.h"
#include "participation/printing/slip_text_layout.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "sheet_floor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace dalvora;

namespace {

constexpr double kDpi = 1200;

using Result = bench::SheetResult;

// The program's run, one document for the whole range so that the file holds every
// sheet (the program ends a document every 2500 sheets and draws them the same).
PerfilTirada perfil()
{
    PerfilTirada p;
    p.hojasPorDocumento = 0;
    return p;
}

// Not inlined, so that a profiler can count each run alone (valgrind --toggle-collect).
[[gnu::noinline]] void runSheets(frmMain &main, const QString &path, int hojas)
{
    platform::Printer printer(std::make_unique<platform::PdfBackend>(path, kDpi));
    // The document begun as the print command begins it; the run ends it.
    printer.print(QStringLiteral(" "));
    printer.setFontTransparent(true);
    const SlipSnapshot foto = fotoPapeleta(main.documentoActual(), main.piezasFoto());
    PrintRun run(printer, foto, bench::parametrosTirada(hojas), {}, perfil());
    run.imprime();
}

[[gnu::noinline]] void runFloor(frmMain &main, const QString &path, int hojas)
{
    // The same slip, prepared by the run with a printer that only measures; the drawing
    // goes straight to the writer.
    platform::Printer measure(std::make_unique<platform::RecordingBackend>(kDpi));
    const SlipSnapshot foto = fotoPapeleta(main.documentoActual(), main.piezasFoto());
    PrintRun run(measure, foto, bench::parametrosTirada(hojas), {}, perfil());
    bench::paintFloor(measure, run, path, hojas, kDpi);
}

Result runCase(bool floor, int hojas, int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    bench::Session session(dir.filePath("ws"));
    frmMain &main = session.app.frmMainForm();
    // Both participation pictures print, so that their embedding is measured too: chosen as the
    // user chooses them, through the picture backups, which fit each into its frame (a picture
    // set straight into its box would leave the editor's placeholder in the other).
    for (int k = 0; k < 2; ++k) {
        QImage logo(300, 150, QImage::Format_RGB32);
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                logo.setPixel(x, y, qRgb((x * (7 + k)) % 256, (y * 5 + x) % 256, (x * y + 80 * k) % 256));
        QString logoPath = dir.filePath(QStringLiteral("logo%1.bmp").arg(k + 1));
        logo.save(logoPath, "BMP");
        main.representa(logoPath, k);
        if ((k == 0 ? main.datos.FicheroIMG1 : main.datos.FicheroIMG2) == QStringLiteral("Ninguno"))
            std::printf("picture %d did not load\n", k + 1);
    }

    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    const int rounds = hojas <= 250 ? 3 : 1;
    Result r;
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (floor)
            runFloor(main, path, hojas);
        else
            runSheets(main, path, hojas);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        r.kbPerSheet = QFileInfo(path).size() / 1024.0 / hojas;
        if (const int n = bench::pdfImageObjects(path); n >= 0)
            r.images = n;
        bench::keepDocument(path, floor, "sheets");
        QFile::remove(path);
    }
    r.msPerSheet = best / hojas;
    r.peakMb = bench::peakMemoryMb();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    std::printf("A4 sheets of the default design, three slips a sheet, two pictures a slip, PDF at %g dpi\n",
                kDpi);
    // Other sheet counts may be given on the command line.
    const QList<int> counts = bench::sheetCounts(argc, argv, {250, 2500, 10000});
    const int n = bench::pairs();
    bench::sayPairs(n, "print run");
    QList<double> peakSheets, peakFloor;
    for (int hojas : counts) {
        QList<Result> floors, sheets;
        if (!bench::comparePairs(
                hojas, n, "print run, PDF back end",
                [&](bool floor) { return runCase(floor, hojas, argc, argv); }, floors, sheets))
            return 1;
        const auto mb = [](const Result &r) { return r.peakMb; };
        const bench::Ratio ratio = bench::ratioOf(floors, sheets);
        peakSheets.append(bench::middleOf(sheets, mb));
        peakFloor.append(bench::middleOf(floors, mb));
        std::printf("%5d sheets: print run / floor %.2fx (spread %.2f-%.2fx over %d pairs; aim: 1.1x or "
                    "less), peak memory %+.1f MB beside the floor (aim: none)\n",
                    hojas, ratio.median, ratio.low, ratio.high, n, peakSheets.last() - peakFloor.last());
    }
    // The peak of a longer run against the shortest: a document's memory must not grow with
    // its sheets, however long the run (the floor's figure is there to compare, not to excuse).
    constexpr double kPeakGrowthGoalMb = 2.0;
    const qsizetype shortest = std::min_element(counts.begin(), counts.end()) - counts.begin();
    for (qsizetype i = 0; i < counts.size(); ++i) {
        if (counts[i] <= counts[shortest])
            continue;
        const double growth = peakSheets[i] - peakSheets[shortest];
        std::printf("peak growth %d->%d sheets: %+.1f MB (goal <= %g MB): %s; floor %+.1f MB\n",
                    counts[shortest], counts[i], growth, kPeakGrowthGoalMb,
                    growth <= kPeakGrowthGoalMb ? "ok" : "NOT MET", peakFloor[i] - peakFloor[shortest]);
    }
    return 0;
}
