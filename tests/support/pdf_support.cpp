/*
 * Runs command-line tools on PDF files and parses their text output, or scans the file's bytes
 * directly. A tool that fails yields empty text, which the page count turns into -1; the wait for
 * a print job relies on that to pass over files that cannot be read yet.
 */
#include "support/pdf_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace testsupport {

bool cupsPdfQueueReachable()
{
    return QPrinterInfo::availablePrinterNames().contains(cupsPdfQueue);
}

QString runTool(const QString &program, const QStringList &args)
{
    QProcess proc;
    proc.start(program, args);
    // False when the program cannot start or runs past 30 seconds, so a missing tool also ends
    // here.
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return {};
    return QString::fromUtf8(proc.readAllStandardOutput());
}

int pdfPageCount(const QString &pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int pdfImageObjects(const QString &pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Counts these exact bytes, with the one space, without parsing the PDF.
    return int(f.readAll().count("/Subtype /Image"));
}

QStringList pdfWordBoxes(const QString &pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
    QStringList out;
    // MultilineOption lets ^ and $ match at each line; a closing tag has a slash after "<" and is
    // left out.
    static const QRegularExpression linea(QStringLiteral("^\\s*<(page|word)\\b.*$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = linea.globalMatch(html); it.hasNext();)
        out.append(it.next().captured(0).trimmed());
    return out;
}

QImage pdfFirstPage(const QString &pdf, const QString &png)
{
    // With -singlefile no page number is added to the name, so the picture is found at png plus
    // ".png".
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), "1",
             QStringLiteral("-l"), "1", QStringLiteral("-singlefile"), pdf, png});
    return QImage(png + QStringLiteral(".png"));
}

QStringList cupsPdfFolders()
{
    QString out = QDir::homePath() + QStringLiteral("/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QString l = line.trimmed();
            // Both prefixes are four characters, which mid(4) drops: "Out ${HOME}/PDF" leaves the
            // home folder's PDF. A later Out line replaces an earlier one.
            if (l.startsWith(QStringLiteral("Out ")) || l.startsWith(QStringLiteral("Out\t")))
                out = l.mid(4).trimmed().replace(QStringLiteral("${HOME}"), QDir::homePath());
        }
    }
    return {out, QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
}

QString waitForCupsPdf(const QString &docName, const QDateTime &since)
{
    // 120 tries with 250 ms between them make 30 seconds, plus the time the tools take.
    for (int tries = 0; tries < 120; ++tries) {
        for (const QString &folder : cupsPdfFolders()) {
            QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files);
            while (it.hasNext()) {
                const QFileInfo fi(it.nextFileInfo());
                // The second of slack admits a file time cut to whole seconds: since 10:00:05.7, a
                // file stamped 10:00:05 still counts. The page count comes last because it starts
                // a process.
                if (fi.fileName().contains(docName) && fi.lastModified() >= since.addSecs(-1) &&
                    pdfPageCount(fi.filePath()) > 0)
                    return fi.filePath();
            }
        }
        QThread::msleep(250);
    }
    return {};
}

} // namespace testsupport
