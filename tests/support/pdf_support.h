#pragma once
// Reading printed PDFs back with poppler's tools, and finding what the cups-pdf queue
// "PDF" (scripts/cups-pdf-setup.sh makes it) wrote.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

namespace testsupport {

// The CUPS queue that prints to PDF files.
inline const QString cupsPdfQueue = QStringLiteral("PDF");
inline constexpr const char *noCupsPdfQueue =
    "no CUPS queue \"PDF\" reachable: run scripts/cups-pdf-setup.sh (as root) first";

bool cupsPdfQueueReachable();

// Standard output of a program run to its end, or empty when it failed.
QString runTool(const QString &program, const QStringList &args);

// Pages of a PDF (pdfinfo), -1 when it cannot be read.
int pdfPageCount(const QString &pdf);
// Image objects stored in a PDF file, -1 when it cannot be read.
int pdfImageObjects(const QString &pdf);
// The words of a PDF with their boxes, as pdftotext -bbox gives them, page by page.
QStringList pdfWordBoxes(const QString &pdf);
// The first page of a PDF at 60 dpi, as a person sees it; `png` is the picture's path
// without its ".png".
QImage pdfFirstPage(const QString &pdf, const QString &png);

// Where cups-pdf puts its files: the "Out" folder of its configuration, ${HOME} being
// the job owner's home, and the anonymous folder for jobs of unknown users.
QStringList cupsPdfFolders();
// The PDF cups-pdf wrote for a job named docName since `since`, once it is complete;
// empty after half a minute.
QString waitForCupsPdf(const QString &docName, const QDateTime &since);

} // namespace testsupport
