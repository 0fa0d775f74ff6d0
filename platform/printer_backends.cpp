/*
 * Paints print documents as PDF with a QPainter, into a file that is kept or into a temporary one
 * passed to the CUPS lp command. The shared painting code takes places in twips, turns them into
 * device dots through dpi_, and caches fonts, looked-up glyphs and images for one document. Each
 * back end opens its file, then the PDF writer on it, then the painter, and takes them down in the
 * opposite order. Ending a document commits or submits the file, while aborting drops it.
 */
#include "platform/printer_backends.h"

#include "platform/errors.h"
#include "platform/file_access.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace platform {

namespace {

// Paper not listed here, and a user size with no area, falls back to A4.
QPageSize qpageSize(const PageSetup &s)
{
    switch (s.paperSize) {
    case paper::Letter:
        return QPageSize(QPageSize::Letter);
    case paper::Legal:
        return QPageSize(QPageSize::Legal);
    case paper::A3:
        return QPageSize(QPageSize::A3);
    case paper::A5:
        return QPageSize(QPageSize::A5);
    case paper::User:
        // Twips are twentieths of a point, so 6000 x 9000 twips becomes 300 x 450 points.
        // ExactMatch keeps Qt from replacing a size that is merely close to a standard one.
        if (!s.customTwips.isEmpty())
            return QPageSize(s.customTwips / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
        break;
    }
    return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation qorientation(const PageSetup &s)
{
    return s.orientation == orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The reverse of qpageSize() and qorientation(). A page size without its own constant comes back
// as a user size in twips, so 300 points wide returns as 6000.
PageSetup setupOf(const QPageLayout &layout, int copies)
{
    PageSetup s;
    switch (layout.pageSize().id()) {
    case QPageSize::A4:
        s.paperSize = paper::A4;
        break;
    case QPageSize::A3:
        s.paperSize = paper::A3;
        break;
    case QPageSize::A5:
        s.paperSize = paper::A5;
        break;
    case QPageSize::Letter:
        s.paperSize = paper::Letter;
        break;
    case QPageSize::Legal:
        s.paperSize = paper::Legal;
        break;
    default:
        s.paperSize = paper::User;
        s.customTwips = layout.pageSize().size(QPageSize::Point) * 20.0;
        break;
    }
    s.orientation =
        layout.orientation() == QPageLayout::Landscape ? orientation::Landscape : orientation::Portrait;
    s.copies = std::max(1, copies);
    return s;
}

} // namespace

// --- painting ---------------------------------------------------------------------------

PainterBackend::~PainterBackend() = default;

// Needs dpi_ set beforehand, because glyph sizes and positions kept during the document are worked
// out from it.
void PainterBackend::beginPainting(QPagedPaintDevice *device)
{
    images_.clear();
    faces_.clear();
    shaped_.clear();
    hasLastFace_ = false;
    lastFace_ = {};
    // Points into shaped_, which was just emptied, so it must go too.
    lastShaped_ = nullptr;
    device_ = device;
    // With device_ back at null, a later newPage() raises instead of using a device that refused
    // the painter.
    if (!painter_.begin(device)) {
        device_ = nullptr;
        raise(err::PrinterError);
    }
    painter_.setRenderHint(QPainter::Antialiasing);
}

// Must run before the writer is destroyed, since the painter still draws on it. An inactive
// painter is left alone, so this also serves after a failed start.
void PainterBackend::endPainting()
{
    if (painter_.isActive())
        painter_.end();
    device_ = nullptr;
    images_.clear();
}

// The error code comes from the virtual deviceFailure(), so a file back end can report a full disk
// instead of a general printer error.
void PainterBackend::newPage()
{
    if (!device_ || !device_->newPage())
        raise(deviceFailure());
}

int PainterBackend::deviceFailure() const
{
    return err::PrinterError;
}

// The item gives the top-left of the text but QPainter places text by its baseline, hence the
// added ascent. At 1200 dpi, a top at 1440 twips is dot 1200 and the baseline lies one ascent
// below it.
void PainterBackend::drawText(const TextItem &item)
{
    const QPointF p = dots(item.topLeft);
    if (!item.transparent)
        painter_.fillRect(QRectF(p, item.extent * (dpi_ / 1440.0)), Qt::white);
    painter_.setFont(item.font);
    painter_.setPen(textPen(item.color));
    painter_.drawText(QPointF(p.x(), p.y() + face(item.font).ascent), item.text);
}

const QPen &PainterBackend::textPen(const QColor &color)
{
    // As QPainter::setPen(QColor) makes it.
    const QColor c = color.isValid() ? color : QColor(Qt::black);
    if (textPen_.color() != c || textPen_.style() != Qt::SolidLine)
        textPen_ = QPen(c);
    return textPen_;
}

// The reference returned is to lastFace_, which the next lookup of another font overwrites, so a
// caller that needs it longer must copy it, as shaped() does. Being a copy, lastFace_ also
// survives the clearing of faces_.
const PainterBackend::Face &PainterBackend::face(const QFont &font)
{
    if (hasLastFace_ && font == lastFaceFont_)
        return lastFace_;
    auto it = faces_.constFind(font);
    if (it == faces_.cend()) {
        if (faces_.size() >= 64)
            faces_.clear();
        Face f;
        f.raw = QRawFont::fromFont(QFont(font, device_));
        // Sized for the device without rounding: 10 points at 1200 dpi is 166.67 pixels. The font
        // must be sized in points, as pointSizeF() gives -1 for one sized in pixels.
        f.raw.setPixelSize(font.pointSizeF() * dpi_ / 72.0);
        f.ascent = f.raw.ascent();
        it = faces_.insert(font, f);
    }
    lastFaceFont_ = font;
    lastFace_ = *it;
    hasLastFace_ = true;
    return lastFace_;
}

// Tries the last run used, then the entries stored under the same text, and only then looks the
// glyphs up. The reference stays good until a later call adds or clears entries.
PainterBackend::Shaped &PainterBackend::shaped(const GlyphItem &item)
{
    if (lastShaped_ && lastShaped_->font == item.font && lastShaped_->text == item.text)
        return *lastShaped_;
    // Entries with equal keys stand next to each other in a QMultiHash, so the walk can stop at
    // the first different key.
    for (auto it = shaped_.find(item.text); it != shaped_.end() && it.key() == item.text; ++it) {
        if (it->font == item.font) {
            lastShaped_ = &*it;
            return *it;
        }
    }
    // Dropped before the table changes, because clearing it destroys the entry pointed to.
    lastShaped_ = nullptr;
    if (shaped_.size() >= 512)
        shaped_.clear();
    Shaped s;
    s.text = item.text;
    s.font = item.font;
    s.face = face(item.font);
    s.indexes = s.face.raw.glyphIndexesForString(item.text);
    // Counted in QChars: a character stored as a surrogate pair is two of them but gives one
    // glyph, which makes this false.
    s.oneToOne = s.indexes.size() == item.text.size();
    // Glyph 0 is the font's mark for a character it lacks. Spaces are let through because they
    // leave no ink. The loop relies on oneToOne, as it pairs glyph i with character i.
    for (qsizetype i = 0; s.oneToOne && i < s.indexes.size(); ++i)
        s.missing = s.missing || (s.indexes[i] == 0 && !item.text[i].isSpace());
    s.run.setRawFont(s.face.raw);
    s.run.setGlyphIndexes(s.indexes);
    s.run.setUnderline(item.font.underline());
    s.run.setStrikeOut(item.font.strikeOut());
    lastShaped_ = &*shaped_.insert(item.text, s);
    return *lastShaped_;
}

// Places each character at its own top-left instead of using the font's advances, so topLefts
// needs an entry for each character. A run wholly in the font goes out as one glyph run, and other
// runs are drawn partly or wholly by the text engine.
void PainterBackend::drawGlyphs(const GlyphItem &item)
{
    Shaped &s = shaped(item);
    const double ascent = s.face.ascent;
    painter_.setPen(textPen(item.color));
    // All backgrounds are filled before any glyph, so one character's white box cannot cover ink
    // of its neighbour. A width of 120 twips is 100 dots at 1200 dpi.
    if (!item.transparent) {
        for (qsizetype i = 0; i < item.topLefts.size() && i < item.widths.size(); ++i)
            painter_.fillRect(
                QRectF(dots(item.topLefts[i]), QSizeF(item.widths[i], item.height) * (dpi_ / 1440.0)),
                Qt::white);
    }
    // The glyph list cannot be matched to topLefts by index here, so it is not used.
    if (!s.oneToOne) {
        painter_.setFont(item.font);
        for (qsizetype i = 0; i < item.text.size(); ++i) {
            const QPointF p = dots(item.topLefts[i]);
            painter_.drawText(QPointF(p.x(), p.y() + ascent), QString(item.text[i]));
        }
        return;
    }
    QList<QPointF> positions;
    if (!s.missing) {
        if (s.indexes.isEmpty())
            return;
        // A hit needs the whole list of places to be equal. The stored positions are already in
        // dots with the ascent added, so the run is drawn at the origin. They hold because the
        // cache does not outlive the document.
        for (const Shaped::Placed &p : s.placed) {
            if (!p.topLefts.isEmpty() && p.topLefts == item.topLefts) {
                painter_.drawGlyphRun(QPointF(0, 0), p.run);
                return;
            }
        }
        positions.reserve(s.indexes.size());
        for (qsizetype i = 0; i < s.indexes.size(); ++i) {
            const QPointF p = dots(item.topLefts[i]);
            positions.append(QPointF(p.x(), p.y() + ascent));
        }
        // Slots are reused in turn: after slot 3 comes slot 0, so a fifth new placement replaces
        // the first.
        Shaped::Placed &p = s.placed[s.nextPlaced];
        s.nextPlaced = (s.nextPlaced + 1) % s.placed.size();
        p.topLefts = item.topLefts;
        p.run = s.run;
        p.run.setPositions(positions);
        painter_.drawGlyphRun(QPointF(0, 0), p.run);
        return;
    }
    positions.reserve(s.indexes.size());
    // Filled in step with positions, since entry i of one belongs to entry i of the other. A
    // character handed to the text engine is left out of both.
    QList<quint32> glyphs;
    glyphs.reserve(s.indexes.size());
    for (qsizetype i = 0; i < s.indexes.size(); ++i) {
        const QPointF p = dots(item.topLefts[i]);
        if (s.indexes[i] == 0 && !item.text[i].isSpace()) {
            // Not in this font: let the text engine find one that has it.
            painter_.setFont(item.font);
            painter_.drawText(QPointF(p.x(), p.y() + ascent), QString(item.text[i]));
            continue;
        }
        glyphs.append(s.indexes[i]);
        positions.append(QPointF(p.x(), p.y() + ascent));
    }
    if (glyphs.isEmpty())
        return;
    // A copy, so the cached entry stays as shaped() built it.
    QGlyphRun run = s.run;
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

// The end points are in twips but the width is already in dots.
void PainterBackend::drawLine(const QPointF &from, const QPointF &to, const QColor &color, int widthDots)
{
    // A default QPen has square caps, so the cap test makes the first call build the pen whatever
    // its colour and width.
    if (linePen_.color() != color || linePen_.width() != widthDots || linePen_.capStyle() != Qt::RoundCap)
        linePen_ = QPen(color, widthDots, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_.setPen(linePen_);
    painter_.drawLine(dots(from), dots(to));
}

// A filled box has no outline, and widthDots is then ignored.
void PainterBackend::drawBox(const QRectF &box, const QColor &color, int widthDots, bool filled)
{
    const QRectF r(dots(box.topLeft()), dots(box.bottomRight()));
    if (filled) {
        painter_.fillRect(r, color);
        return;
    }
    painter_.setPen(QPen(color, widthDots, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(r);
}

// A null image is stored as well, so a picture that gives none is not converted again in the same
// document.
const QImage &PainterBackend::imageOf(const Picture &picture)
{
    const qint64 key = picture.cacheKey();
    auto it = images_.find(key);
    if (it == images_.end())
        it = images_.insert(key, picture.toImage());
    return *it;
}

void PainterBackend::drawPicture(const Picture &picture, const QRectF &target)
{
    const QRectF r(dots(target.topLeft()), target.size() * (dpi_ / 1440.0));
    // The same QImage each time: the PDF engine then writes the image data once.
    const QImage &image = imageOf(picture);
    // Without an image the picture draws itself into the rectangle.
    if (image.isNull())
        picture.draw(painter_, r);
    else
        painter_.drawImage(r, image);
}

// --- PDF file ---------------------------------------------------------------------------

PdfBackend::PdfBackend(const QString &path, double dpi) : path_(path)
{
    dpi_ = dpi;
}

// painter_ belongs to the base class and outlives writer_, so an unfinished document has to be
// ended here, before the writer goes.
PdfBackend::~PdfBackend()
{
    if (painter_.isActive())
        abortDocument();
}

QSizeF PdfBackend::paperTwips() const
{
    QSizeF s = paperSizeTwips(setup_.paperSize, setup_.customTwips);
    if (s.isEmpty())
        s = paperSizeTwips(paper::A4);
    return setup_.orientation == orientation::Landscape ? s.transposed() : s;
}

QRectF PdfBackend::printableTwips() const
{
    return QRectF(QPointF(0, 0), paperTwips()).marginsRemoved(marginsTwips);
}

QString PdfBackend::nextPath() const
{
    if (documents_.isEmpty())
        return path_;
    const QFileInfo fi(path_);
    return fi.path() + QLatin1Char('/') + fi.completeBaseName() + QLatin1Char('_') +
           QString::number(documents_.size() + 1) + QLatin1Char('.') +
           (fi.suffix().isEmpty() ? QStringLiteral("pdf") : fi.suffix());
}

void PdfBackend::beginDocument()
{
    file_ = std::make_unique<fileaccess::CheckedSaveFile>(nextPath());
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        raise(err::PathFileAccessError);
    }
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(qRound(dpi_));
    writer_->setCreator(QStringLiteral("DalvoraV4"));
    if (!title.isEmpty())
        writer_->setTitle(title);
    // Margins are kept in twips and the layout is given in points, so 720 twips is 36 points.
    const QMarginsF m = marginsTwips / 20.0;
    writer_->setPageLayout(QPageLayout(qpageSize(setup_), qorientation(setup_), m, QPageLayout::Point));
    beginPainting(writer_.get());
}

// The painter and writer must be finished before the commit, or the file would lack the end of the
// PDF.
void PdfBackend::endDocument()
{
    endPainting();
    writer_.reset();
    if (!file_)
        return;
    const QString name = file_->fileName();
    // Moved out first, so file_ is empty even if the commit throws. The name is listed only after
    // the commit succeeds.
    const std::unique_ptr<fileaccess::CheckedSaveFile> file = std::move(file_);
    fileaccess::commitSaveFile(*file);
    documents_.append(name);
}

int PdfBackend::deviceFailure() const
{
    return file_ && file_->cutShort() ? err::DiskFull : err::PrinterError;
}

void PdfBackend::abortDocument()
{
    endPainting();
    writer_.reset();
    if (file_)
        file_->cancelWriting();
    file_.reset();
}

// --- CUPS printer -----------------------------------------------------------------------

CupsBackend::CupsBackend(const QString &printerName)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setOutputFormat(QPrinter::NativeFormat);
    if (printerName.isEmpty())
        selectDefault();
    else
        printer_->setPrinterName(printerName);
    printer_->setFullPage(false);
    dpi_ = printer_->resolution();
    applySetup();
}

CupsBackend::~CupsBackend()
{
    if (painter_.isActive())
        abortDocument();
}

QString CupsBackend::deviceName() const
{
    return printer_->printerName();
}

QString CupsBackend::port() const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
    return info.location().isEmpty() ? printer_->printerName() : info.location();
}

void CupsBackend::selectDefault()
{
    printer_->setPrinterName(QPrinterInfo::defaultPrinterName());
    applySetup();
}

void CupsBackend::selectPrinter(const QString &name)
{
    printer_->setPrinterName(name);
    applySetup();
}

double CupsBackend::resolution() const
{
    return printer_->resolution();
}

void CupsBackend::setPageSetup(const PageSetup &setup)
{
    setup_ = setup;
    applySetup();
}

// The size and orientation go in first because the minimum margins read below depend on them.
void CupsBackend::applySetup()
{
    printer_->setPageSize(qpageSize(setup_));
    printer_->setPageOrientation(qorientation(setup_));
    printer_->setCopyCount(setup_.copies);
    // The printable area is what the driver allows, as on the old system.
    QPageLayout layout = printer_->pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer_->setPageLayout(layout);
}

// The opposite direction of applySetup(). Choices made directly on the QPrinter must be read back
// here, otherwise beginDocument() would overwrite them with the old setup_.
void CupsBackend::syncFromQPrinter()
{
    setup_ = setupOf(printer_->pageLayout(), printer_->copyCount());
    QPageLayout layout = printer_->pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer_->setPageLayout(layout);
}

void CupsBackend::setDocName(const QString &name)
{
    docName_ = name;
}

// fullRect() already follows the orientation, so the sides are not swapped here as PdfBackend
// does.
QSizeF CupsBackend::paperTwips() const
{
    // Millimetres: the exact unit of the ISO sizes (points would round A4 to 595 x 842).
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size() * (1440.0 / 25.4);
}

QRectF CupsBackend::printableTwips() const
{
    const QRectF mm = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    return QRectF(mm.topLeft() * (1440.0 / 25.4), mm.size() * (1440.0 / 25.4));
}

void CupsBackend::beginDocument()
{
    // No queue at all (no default printer); the set-up dialog may have chosen a file.
    const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat;
    if (!toFile && printer_->printerName().isEmpty())
        raise(err::PrinterError);
    applySetup();
    spool_ = std::make_unique<fileaccess::CheckedTemporaryFile>(QDir::tempPath() +
                                                                QStringLiteral("/print-XXXXXX.pdf"));
    if (!spool_->open()) {
        spool_.reset();
        raise(err::PrinterError);
    }
    // Read again because another printer may have been selected since construction, and before
    // painting starts because each conversion to dots uses it.
    dpi_ = printer_->resolution();
    writer_ = std::make_unique<QPdfWriter>(spool_.get());
    writer_->setResolution(qRound(dpi_));
    writer_->setTitle(docName_);
    writer_->setCreator(QStringLiteral("DalvoraV4"));
    writer_->setPageLayout(printer_->pageLayout());
    beginPainting(writer_.get());
}

int CupsBackend::deviceFailure() const
{
    return spool_ && spool_->cutShort() ? err::DiskFull : err::PrinterError;
}

void CupsBackend::endDocument()
{
    endPainting();
    writer_.reset();
    if (!spool_)
        return;
    // Whatever fails, spool_ is released before the error goes on, so no half-finished document is
    // left in the object.
    try {
        // A full disk would hand the printer a document cut short.
        spool_->checkWhole();
        // Closing writes out buffered data, so the reader in submit() finds the whole file.
        spool_->close();
        submit(spool_->fileName());
    } catch (...) {
        spool_.reset();
        throw;
    }
    spool_.reset();
}

void CupsBackend::submit(const QString &file)
{
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        // "Print to file" in the set-up dialog. Copied a piece at a time: a long run's
        // document held whole would take as much memory as all its sheets.
        QFile in(file);
        fileaccess::CheckedSaveFile out(printer_->outputFileName());
        if (printer_->outputFileName().isEmpty() || !in.open(QIODevice::ReadOnly) ||
            !out.open(QIODevice::WriteOnly))
            raise(err::PathFileAccessError);
        while (!in.atEnd()) {
            const QByteArray piece = in.read(64 * 1024);
            if (piece.isEmpty())
                raise(err::PathFileAccessError); // the unfinished copy is dropped
            if (out.write(piece) != piece.size())
                break; // the disk took part of it: the commit says so and drops the copy
        }
        fileaccess::commitSaveFile(out);
        return;
    }
    // The CUPS client takes the file into the spooler before it returns. Every value
    // goes as its own argument: no shell sees the queue or document names.
    QStringList args{QStringLiteral("-d"), printer_->printerName(),
                     QStringLiteral("-t"), docName_,
                     QStringLiteral("-n"), QString::number(std::max(1, setup_.copies))};
    // A user size gets no media option.
    const QString media = printer_->pageLayout().pageSize().key();
    if (!media.isEmpty() && setup_.paperSize != paper::User)
        args << QStringLiteral("-o") << QStringLiteral("media=") + media;
    if (printer_->collateCopies() && setup_.copies > 1)
        args << QStringLiteral("-o") << QStringLiteral("collate=true");
    // With no duplex choice no sides option is sent, which leaves the matter to the queue.
    switch (printer_->duplex()) {
    case QPrinter::DuplexLongSide:
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
        break;
    default:
        break;
    }
    // Ends the options, so the file name cannot be read as one.
    args << QStringLiteral("--") << file;
    QProcess lp;
    lp.start(QStringLiteral("lp"), args);
    // A failed start, a wait over 60 seconds, a crash and a non-zero exit code all count as a
    // printer error.
    if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        raise(err::PrinterError);
}

void CupsBackend::abortDocument()
{
    endPainting();
    writer_.reset();
    spool_.reset(); // never handed to the queue
}

} // namespace platform
