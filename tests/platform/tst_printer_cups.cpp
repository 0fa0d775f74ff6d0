// End to end: one two-page drawing printed to a PDF file and through CUPS to the
// cups-pdf queue "PDF" (scripts/cups-pdf-setup.sh makes it), read back with poppler.

#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "support/pdf_support.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;
using namespace testsupport;

namespace {

Picture checkerPicture()
{
    QImage img(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(200, 30, 30) : qRgb(250, 250, 250));
    return Picture::fromImage(img);
}

// Two pages, and a trailing page break that must not eject a third.
void drawTwoPages(Printer &p, const Picture &picture)
{
    p.setFontName("Arial");
    p.setFontSize(14);
    p.setCurrentX(1000);
    p.setCurrentY(1000);
    p.print("Participación Nº 0007");
    p.setFontName("Times New Roman");
    p.setFontSize(11);
    p.setFontItalic(true);
    const QString run = QStringLiteral("Donativo");
    QList<QPointF> at;
    double x = 1000;
    for (QChar c : run) {
        at.append(QPointF(x, 2000));
        x += p.textWidth(QString(c)) + 20;
    }
    p.printRun(run, at);
    p.setFontItalic(false);
    p.setDrawWidth(2);
    p.line(1000, 2600, 9000, 2600);
    p.setDrawWidth(1);
    p.box(1000, 3000, 5000, 5000);
    for (int i = 0; i < 3; ++i)
        p.paintPicture(picture, 1000 + i * 3500, 6000, 3000, 1500);
    p.newPage();
    p.setFontName("Arial");
    p.setFontSize(10);
    p.setCurrentY(500);
    p.print("Segunda hoja");
    p.newPage();
    p.endDoc();
}

QString pageText(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    return runTool("pdftotext", {"-f", n, "-l", n, pdf, "-"}).simplified();
}

void checkTwoPages(const QString &pdf)
{
    QCOMPARE(pdfPageCount(pdf), 2);
    const QString one = pageText(pdf, 1);
    QVERIFY2(one.contains("Participación Nº 0007"), qPrintable(one));
    QVERIFY2(QString(one).remove(' ').contains("Donativo"), qPrintable(one));
    QVERIFY(!one.contains("Segunda"));
    QCOMPARE(pageText(pdf, 2), QString("Segunda hoja"));
}

// A run of characters placed one by one, in the printer's font as it stands.
void printSpaced(Printer &p, const QString &text, double x, double y)
{
    QList<QPointF> at;
    for (QChar c : text) {
        at.append(QPointF(x, y));
        x += p.textWidth(QString(c)) + 40;
    }
    p.printRun(text, at);
}

struct RunFont {
    QString name;
    bool bold = false;
    bool italic = false;
    bool opaque = false;
};

void setRunFont(Printer &p, const RunFont &f)
{
    p.setFontName(f.name);
    p.setFontSize(16);
    p.setFontBold(f.bold);
    p.setFontItalic(f.italic);
    p.setFontTransparent(!f.opaque);
}

// A page rendered as a person sees it.
QImage pageImage(const QString &pdf, int page, const QString &png)
{
    const QString n = QString::number(page);
    runTool("pdftoppm", {"-png", "-r", "100", "-f", n, "-l", n, "-singlefile", pdf, png});
    return QImage(png + ".png");
}

} // namespace

Q_DECLARE_METATYPE(RunFont)

class tst_printer_cups : public QObject {
    Q_OBJECT
private slots:
    void pdfBackendWritesThePages();
    void pdfBackendDocumentsAndKill();
    void aRunDrawnAgainPaintsAsAFreshOne_data();
    void aRunDrawnAgainPaintsAsAFreshOne();
    void cupsPdfQueuePrintsThePages();
    void cupsKillDocSendsNothing();
    void cupsPrintToFileWritesThePages();
    void cupsOnSmallDiskSaysDiskFull_data();
    void cupsOnSmallDiskSaysDiskFull();
};

void tst_printer_cups::pdfBackendWritesThePages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hoja.pdf");
    auto backend = std::make_unique<PdfBackend>(path);
    PdfBackend *pdf = backend.get();
    Printer p(std::move(backend));
    drawTwoPages(p, checkerPicture());
    QCOMPARE(pdf->documents(), QStringList{path});
    checkTwoPages(path);
    if (QTest::currentTestFailed())
        return;
    // Three copies of one picture: its image is in the file once.
    QCOMPARE(pdfImageObjects(path), 1);
}

void tst_printer_cups::aRunDrawnAgainPaintsAsAFreshOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RunFont>("first");
    QTest::addColumn<RunFont>("between");
    QTest::addColumn<RunFont>("again");
    const RunFont times{"Times New Roman", false, true};
    const RunFont arialBold{"Arial", true};
    QTest::newRow("same text and font") << "Donativo 5 €" << times << times << times;
    QTest::newRow("same text, another font") << "Donativo 5 €" << times << times << arialBold;
    // Both fonts of the text are kept: the first comes back after the other.
    QTest::newRow("another font between") << "Donativo 5 €" << times << arialBold << times;
    QTest::newRow("opaque") << "Donativo" << times << times << RunFont{"Arial", false, false, true};
    // A character the font lacks is drawn by the text engine from one that has it.
    QTest::newRow("a character not in the font") << QStringLiteral("Nº 中 7") << times << times << times;
}

// The back end keeps a run's glyphs to draw it again on the next slip: the run drawn
// again, even after the same text in another font, paints as one drawn in a fresh document.
void tst_printer_cups::aRunDrawnAgainPaintsAsAFreshOne()
{
    QFETCH(QString, text);
    QFETCH(RunFont, first);
    QFETCH(RunFont, between);
    QFETCH(RunFont, again);
    QTemporaryDir dir;
    const QString drawnAgain = dir.filePath("again.pdf"), fresh = dir.filePath("fresh.pdf");
    {
        Printer p(std::make_unique<PdfBackend>(drawnAgain));
        for (int slip = 0; slip < 3; ++slip) {
            setRunFont(p, first);
            printSpaced(p, text, 1000, 1000 + slip * 1500);
        }
        setRunFont(p, between);
        printSpaced(p, text, 1000, 5500);
        p.newPage();
        setRunFont(p, again);
        printSpaced(p, text, 1000, 2500);
        p.endDoc();
    }
    {
        Printer p(std::make_unique<PdfBackend>(fresh));
        setRunFont(p, again);
        printSpaced(p, text, 1000, 2500);
        p.endDoc();
    }
    QCOMPARE(pdfPageCount(drawnAgain), 2);
    QCOMPARE(runTool("pdftotext", {"-bbox", "-f", "2", "-l", "2", drawnAgain, "-"}).section("<page", 1),
             runTool("pdftotext", {"-bbox", fresh, "-"}).section("<page", 1));
    const QImage a = pageImage(drawnAgain, 2, dir.filePath("again")),
                 b = pageImage(fresh, 1, dir.filePath("fresh"));
    QVERIFY(!a.isNull());
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
    // Something was drawn at all.
    QImage white(a.size(), a.format());
    white.fill(Qt::white);
    QVERIFY(a != white);
}

void tst_printer_cups::pdfBackendDocumentsAndKill()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("run.pdf");
    auto backend = std::make_unique<PdfBackend>(path);
    PdfBackend *pdf = backend.get();
    Printer p(std::move(backend));
    p.print("primero");
    p.endDoc();
    p.print("segundo");
    p.endDoc();
    QCOMPARE(pdf->documents(), (QStringList{path, dir.filePath("run_2.pdf")}));
    QCOMPARE(pageText(dir.filePath("run_2.pdf"), 1), QString("segundo"));
    // A cancelled document leaves no file and no half-written one.
    p.print("cancelado");
    p.killDoc();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    QCOMPARE(pdf->documents().size(), 2);
}

void tst_printer_cups::cupsPdfQueuePrintsThePages()
{
    if (!cupsPdfQueueReachable())
        QSKIP(noCupsPdfQueue);
    const QString docName = QStringLiteral("tst_printer_cups_%1").arg(QCoreApplication::applicationPid());
    const QDateTime since = QDateTime::currentDateTime();
    auto backend = std::make_unique<CupsBackend>(cupsPdfQueue);
    backend->setDocName(docName);
    CupsBackend *cups = backend.get();
    Printer p(std::move(backend));
    QCOMPARE(p.deviceName(), cupsPdfQueue);
    QCOMPARE(p.driverName(), QString("CUPS"));
    QCOMPARE(p.paperSize(), paper::A4);
    QCOMPARE(p.width(), 11906);
    QVERIFY(p.scaleWidth() <= p.width());
    QVERIFY(cups->resolution() >= 300);
    drawTwoPages(p, checkerPicture());
    const QString pdf = waitForCupsPdf(docName, since);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    checkTwoPages(pdf);
    if (!QTest::currentTestFailed())
        QFile::remove(pdf);
}

void tst_printer_cups::cupsKillDocSendsNothing()
{
    if (!cupsPdfQueueReachable())
        QSKIP(noCupsPdfQueue);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString killed = "tst_killed_" + pid, kept = "tst_kept_" + pid;
    const QDateTime since = QDateTime::currentDateTime();
    auto backend = std::make_unique<CupsBackend>(cupsPdfQueue);
    CupsBackend *cups = backend.get();
    Printer p(std::move(backend));
    cups->setDocName(killed);
    p.print("no debe salir");
    p.killDoc();
    cups->setDocName(kept);
    p.print("sale");
    p.endDoc();
    // The queue works in order: once the second job is out, the first would be too.
    const QString pdf = waitForCupsPdf(kept, since);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    QCOMPARE(pageText(pdf, 1), QString("sale"));
    QFile::remove(pdf);
    for (const QString &folder : cupsPdfFolders())
        QVERIFY(QDir(folder).entryList({"*" + killed + "*"}).isEmpty());
}

void tst_printer_cups::cupsPrintToFileWritesThePages()
{
    // "Print to file" chosen in the set-up dialog: the document goes to the file, whole.
    QTemporaryDir dir;
    const QString path = dir.filePath("a_fichero.pdf");
    auto backend = std::make_unique<CupsBackend>();
    backend->qprinter()->setOutputFormat(QPrinter::PdfFormat);
    backend->qprinter()->setOutputFileName(path);
    Printer p(std::move(backend));
    drawTwoPages(p, checkerPicture());
    checkTwoPages(path);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pdfImageObjects(path), 1);
    // A document larger than one piece of the copy arrives unchanged.
    for (int s = 0; s < 60; ++s) {
        p.setCurrentY(500);
        p.print(QStringLiteral("Hoja %1").arg(s + 1));
        p.paintPicture(checkerPicture(), 1000, 1000, 3000, 1500);
        p.newPage();
    }
    p.endDoc();
    QVERIFY(QFileInfo(path).size() > 64 * 1024);
    QCOMPARE(pdfPageCount(path), 60);
    QCOMPARE(pageText(path, 60), QString("Hoja 60"));
}

void tst_printer_cups::cupsOnSmallDiskSaysDiskFull_data()
{
    QTest::addColumn<bool>("spoolOnIt");
    QTest::newRow("the spool on a nearly full disk") << true;
    QTest::newRow("the chosen file on a nearly full disk") << false;
}

// A disk with a page left takes part of the document: neither a spool cut short is
// handed on nor a file cut short put in place of the earlier one; the run says 61.
void tst_printer_cups::cupsOnSmallDiskSaysDiskFull()
{
    if (!SmallDisk::unavailable().isEmpty())
        QSKIP(qPrintable(SmallDisk::unavailable()));
    QFETCH(bool, spoolOnIt);
    QTemporaryDir roomy;
    SmallDisk disk;
    QVERIFY(disk.isValid());
    const QString spoolFolder = spoolOnIt ? QDir::tempPath() : roomy.path();
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(spoolFolder));
    const QString folder = spoolOnIt ? roomy.path() : disk.path() + "/salida";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/a_fichero.pdf";
    QVERIFY(writeAll(path, "%PDF earlier"));
    auto backend = std::make_unique<CupsBackend>();
    backend->qprinter()->setOutputFormat(QPrinter::PdfFormat);
    backend->qprinter()->setOutputFileName(path);
    Printer p(std::move(backend));
    QVERIFY(disk.leaveFree(SmallDisk::Page));
    const int number = errorOf([&] {
        for (int s = 0; s < 20; ++s) {
            p.setCurrentY(500);
            p.print(QStringLiteral("Hoja %1").arg(s + 1));
            p.paintPicture(checkerPicture(), 1000, 1000, 3000, 1500);
            p.newPage();
        }
        p.endDoc();
    });
    qputenv("TMPDIR", tmpdir);
    QCOMPARE(number, 61);
    QCOMPARE(readAll(path), QByteArray("%PDF earlier"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"a_fichero.pdf"});
    QCOMPARE(QDir(spoolFolder).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(tst_printer_cups)
#include "tst_printer_cups.moc"
