// Speed of Korvad's lottery run: 250 and 2500 A4 sheets of the main window's default
// design, three slips a sheet, with a logo and the Euromillones pictures of the game
// table in Image2 and Image3, drawn by the print run onto the PDF back end; beside
// the floor, the same glyph runs, pictures, lines and numbers painted straight onto a
// QPdfWriter. The sheets are Korvad's print run's, with the program's choices. Each
// case runs in its own process so that its peak memory is its own.

#include "bench_support.h"
#include "korvad/korvad_app.h"
#include "korvad/printing/hojas_korvad.h"
#include "korvad/window/frmMain.h"
#include "platform/metafile.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "sheet_floor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr double kDpi = 1200;

using Result = bench::SheetResult;

struct KorvadSession {
    explicit KorvadSession(const QString &root)
        : ws(root), settings(ws.settingsFolder()), regional(ws.regionalFile()), dialogs("Korvad"),
          app({ws, dialogs, processes, settings, regional})
    {
        ws.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        regional.setDecimalSeparator(".");
        app.prepareProgramFolder(QStringLiteral(SUITE_DATA_DIR "/Korvad"));
    }

    platform::Workstation ws;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    korvad::KorvadApp app;
};

void runSheets(const participation::SlipSnapshot &diseno, const QString &path, int hojas)
{
    platform::Printer printer(std::make_unique<platform::PdfBackend>(path, kDpi));
    printer.print();
    printer.setFontTransparent(true);
    // The run ends the document.
    participation::PrintRun run(printer, diseno, bench::parametrosTirada(hojas), {},
                                korvad::perfilTirada({}, {}));
    run.imprime();
}

void runFloor(const participation::SlipSnapshot &diseno, const QString &path, int hojas)
{
    platform::Printer measure(std::make_unique<platform::RecordingBackend>(kDpi));
    participation::PrintRun run(measure, diseno, bench::parametrosTirada(hojas), {},
                                korvad::perfilTirada({}, {}));
    bench::paintFloor(measure, run, path, hojas, kDpi);
}

Result runCase(bool floor, int hojas, int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SUITE_METAFILE_CONVERTER"))
        platform::metafile::setConverter(QStringLiteral(SUITE_METAFILE_CONVERTER));
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    KorvadSession session(dir.filePath("ws"));
    session.app.loadGamePictures();
    korvad::frmMain &main = session.app.frmMainForm();
    // The entity's logo, and the Euromillones pictures upright and turned.
    QImage logo(300, 150, QImage::Format_RGB32);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixel(x, y, qRgb((x * 7) % 256, (y * 5 + x) % 256, (x * y) % 256));
    // Chosen as the user does, through the picture backups, which fit it into its frame.
    QString logoPath = dir.filePath(QStringLiteral("logo.bmp"));
    logo.save(logoPath, "BMP");
    main.representa(logoPath);
    if (main.datos.ficheroIMG == QStringLiteral("Ninguno"))
        std::printf("the logo did not load\n");
    const auto &tabla = session.app.module1().TablaImagenesJuego;
    main.imagenBoleto(2).setPicture(tabla[2]);
    main.imagenBoleto(3).setPicture(tabla[3]);
    if (tabla[2].isNull() || tabla[3].isNull())
        std::printf("the Euromillones pictures did not load\n");
    const participation::SlipSnapshot diseno =
        participation::fotoPapeleta(main.documentoActual(), main.piezasFoto());

    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    const int rounds = hojas <= 250 ? 3 : 1;
    Result r;
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (floor)
            runFloor(diseno, path, hojas);
        else
            runSheets(diseno, path, hojas);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        r.kbPerSheet = QFileInfo(path).size() / 1024.0 / hojas;
        if (const int n = bench::pdfImageObjects(path); n >= 0)
            r.images = n;
        bench::keepDocument(path, floor, "lottery");
        QFile::remove(path);
    }
    r.msPerSheet = best / hojas;
    r.peakMb = bench::peakMemoryMb();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    std::printf(
        "Korvad, lottery: A4 sheets of the default design, three slips a sheet, the logo and two game "
        "pictures a slip, PDF at %g dpi\n",
        kDpi);
    const QList<int> counts = bench::sheetCounts(argc, argv, {250, 2500});
    const int n = bench::pairs();
    bench::sayPairs(n, "print run");
    for (int hojas : counts) {
        QList<Result> floors, programs;
        if (!bench::comparePairs(
                hojas, n, "print run, PDF back end",
                [&](bool floor) { return runCase(floor, hojas, argc, argv); }, floors, programs))
            return 1;
        const bench::Ratio ratio = bench::ratioOf(floors, programs);
        std::printf(
            "%5d sheets: print run / floor %.2fx (spread %.2f-%.2fx over %d pairs; aim: 1.1x or less), "
            "peak memory %+.1f MB beside the floor, %d images (aim: 3, each picture once)\n",
            hojas, ratio.median, ratio.low, ratio.high, n, bench::peakBesideFloor(floors, programs),
            programs.last().images);
    }
    return 0;
}
