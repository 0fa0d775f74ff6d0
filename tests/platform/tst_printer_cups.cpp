// End to end: one two-page drawing printed to a PDF file and through CUPS to the
// cups-pdf queue "PDF" (scripts/cups-pdf-setup.sh makes it), read back with poppler.

#include "platform/printer.h"
#include "platform/printer_backends.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace platform;

namespace {

const QString kQueue = QStringLiteral("PDF");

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

QString run(const QString &program, const QStringList &args)
{
    QProcess proc;
    proc.start(program, args);
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return {};
    return QString::fromUtf8(proc.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    const QString info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pageText(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    return run("pdftotext", {"-f", n, "-l", n, pdf, "-"}).simplified();
}

void checkTwoPages(const QString &pdf)
{
    QCOMPARE(pageCount(pdf), 2);
    const QString one = pageText(pdf, 1);
    QVERIFY2(one.contains("Participación Nº 0007"), qPrintable(one));
    QVERIFY2(QString(one).remove(' ').contains("Donativo"), qPrintable(one));
    QVERIFY(!one.contains("Segunda"));
    QCOMPARE(pageText(pdf, 2), QString("Segunda hoja"));
}

int imageObjects(const QString &pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(f.readAll().count("/Subtype /Image"));
}

// Where cups-pdf puts its files: the "Out" folder of its configuration, ${HOME} being
// the job owner's home, and the anonymous folder for jobs of unknown users.
QStringList cupsPdfFolders()
{
    QString out = QDir::homePath() + "/PDF";
    QFile conf("/etc/cups/cups-pdf.conf");
    if (conf.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(conf.readAll()).split('\n');
        for (const QString &line : lines) {
            const QString l = line.trimmed();
            if (l.startsWith("Out ") || l.startsWith("Out\t"))
                out = l.mid(4).trimmed().replace("${HOME}", QDir::homePath());
        }
    }
    return {out, "/var/spool/cups-pdf/ANONYMOUS"};
}

QString waitForCupsPdf(const QString &docName, const QDateTime &since)
{
    for (int tries = 0; tries < 120; ++tries) {
        for (const QString &folder : cupsPdfFolders()) {
            QDirIterator it(folder, {"*.pdf"}, QDir::Files);
            while (it.hasNext()) {
                const QFileInfo fi(it.nextFileInfo());
                if (fi.fileName().contains(docName) && fi.lastModified() >= since.addSecs(-1) &&
                    pageCount(fi.filePath()) > 0)
                    return fi.filePath();
            }
        }
        QThread::msleep(250);
    }
    return {};
}

} // namespace

class tst_printer_cups : public QObject {
    Q_OBJECT
private slots:
    void pdfBackendWritesThePages();
    void pdfBackendDocumentsAndKill();
    void cupsPdfQueuePrintsThePages();
    void cupsKillDocSendsNothing();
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
    QCOMPARE(imageObjects(path), 1);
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
    if (!QPrinterInfo::availablePrinterNames().contains(kQueue))
        QSKIP("no CUPS queue \"PDF\" reachable: run scripts/cups-pdf-setup.sh (as root) first");
    const QString docName = QStringLiteral("tst_printer_cups_%1").arg(QCoreApplication::applicationPid());
    const QDateTime since = QDateTime::currentDateTime();
    auto backend = std::make_unique<CupsBackend>(kQueue);
    backend->setDocName(docName);
    CupsBackend *cups = backend.get();
    Printer p(std::move(backend));
    QCOMPARE(p.deviceName(), kQueue);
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
    if (!QPrinterInfo::availablePrinterNames().contains(kQueue))
        QSKIP("no CUPS queue \"PDF\" reachable: run scripts/cups-pdf-setup.sh (as root) first");
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString killed = "tst_killed_" + pid, kept = "tst_kept_" + pid;
    const QDateTime since = QDateTime::currentDateTime();
    auto backend = std::make_unique<CupsBackend>(kQueue);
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

QTEST_MAIN(tst_printer_cups)
#include "tst_printer_cups.moc"
