#pragma once
// The back ends that paint: a PDF file, and a CUPS queue. Both paint a PDF through
// QPdfWriter in device dots with an untransformed painter, so text is laid out and
// measured at the device's own resolution. The CUPS back end keeps a QPrinter for the
// queue, its paper and printable area and the set-up dialog, and hands the finished
// document to the queue at EndDoc: so KillDoc can still drop it (Qt's own CUPS
// engine submits every job it began and cannot cancel one).

#include "platform/printer.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <array>

class QPagedPaintDevice;
class QPdfWriter;

namespace platform {

namespace fileaccess {
class CheckedSaveFile;
class CheckedTemporaryFile;
} // namespace fileaccess

class PainterBackend : public PrinterBackend {
public:
    ~PainterBackend() override;
    void newPage() override;
    void drawText(const TextItem &item) override;
    void drawGlyphs(const GlyphItem &item) override;
    void drawLine(const QPointF &from, const QPointF &to, const QColor &color, int widthDots) override;
    void drawBox(const QRectF &box, const QColor &color, int widthDots, bool filled) override;
    void drawPicture(const Picture &picture, const QRectF &target) override;

protected:
    // Starts painting a document on `device`, whose painter origin is the printable
    // area's top-left. Raises the printer error when the device refuses.
    void beginPainting(QPagedPaintDevice *device);
    void endPainting();
    QPointF dots(const QPointF &twips) const { return twips * (dpi_ / 1440.0); }
    double dots(double twips) const { return twips * dpi_ / 1440.0; }
    // The error of a device that refused a page: the printer error, or the disk full
    // when the file the document goes to was cut short.
    virtual int deviceFailure() const;

    QPainter painter_;
    QPagedPaintDevice *device_ = nullptr;
    double dpi_ = 1200;

private:
    struct Face {
        QRawFont raw;
        double ascent = 0;
    };
    // A run's text in its font, with its glyphs looked up: a slip's runs are the same
    // text on every slip of a run, only placed lower.
    struct Shaped {
        QString text;
        QFont font;
        Face face;
        QList<quint32> indexes;
        bool oneToOne = false; // one glyph per character
        bool missing = false;  // some character not in the font
        QGlyphRun run;         // glyphs, font and decoration; positions set per slip
        // The last few places it was drawn at, ready: a sheet's slips stand at the same
        // few places on every sheet.
        struct Placed {
            QList<QPointF> topLefts;
            QGlyphRun run;
        };
        std::array<Placed, 4> placed;
        std::size_t nextPlaced = 0;
    };
    const Face &face(const QFont &font);
    Shaped &shaped(const GlyphItem &item);
    const QImage &imageOf(const Picture &picture);
    // The pen of texts in `color`, kept: the painter takes a pen it already has at once.
    const QPen &textPen(const QColor &color);
    // Both bounded, and emptied with each document (the fonts are the device's).
    QHash<QFont, Face> faces_;
    // Keyed by text: one text may stand in several fonts on a slip, each kept.
    QMultiHash<QString, Shaped> shaped_;
    // The last of each looked up: a sheet draws each run at every slip position in turn,
    // and a text's font is the one before it more often than not. lastShaped_ points
    // into shaped_ and is dropped whenever shaped_ changes.
    QFont lastFaceFont_;
    Face lastFace_;
    bool hasLastFace_ = false;
    Shaped *lastShaped_ = nullptr;
    QPen textPen_;
    QPen linePen_;
    // One image per picture and document, so the PDF embeds it once.
    QHash<qint64, QImage> images_;
};

class PdfBackend : public PainterBackend {
public:
    explicit PdfBackend(const QString &path, double dpi = 1200);
    ~PdfBackend() override;

    QString device = QStringLiteral("PDF");
    QString title;
    QMarginsF marginsTwips;
    // Files of the documents ended so far.
    QStringList documents() const { return documents_; }

    QString deviceName() const override { return device; }
    QString driverName() const override { return QStringLiteral("pdf"); }
    QString port() const override { return path_; }
    double resolution() const override { return dpi_; }
    PageSetup pageSetup() const override { return setup_; }
    void setPageSetup(const PageSetup &setup) override { setup_ = setup; }
    QSizeF paperTwips() const override;
    QRectF printableTwips() const override;
    void beginDocument() override;
    void endDocument() override;
    void abortDocument() override;

protected:
    int deviceFailure() const override;

private:
    QString nextPath() const;
    QString path_;
    PageSetup setup_;
    QStringList documents_;
    std::unique_ptr<fileaccess::CheckedSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
};

class CupsBackend : public PainterBackend {
public:
    // The named queue, or the system's default printer when empty.
    explicit CupsBackend(const QString &printerName = {});
    ~CupsBackend() override;

    QString deviceName() const override;
    QString driverName() const override { return QStringLiteral("CUPS"); }
    QString port() const override;
    void selectDefault() override;
    void selectPrinter(const QString &name) override;
    double resolution() const override;
    PageSetup pageSetup() const override { return setup_; }
    void setPageSetup(const PageSetup &setup) override;
    QSizeF paperTwips() const override;
    QRectF printableTwips() const override;
    void beginDocument() override;
    void endDocument() override;
    void abortDocument() override;

    QPrinter *qprinter() override { return printer_.get(); }
    void syncFromQPrinter() override;
    void setDocName(const QString &name);

protected:
    int deviceFailure() const override;

private:
    void applySetup();
    void submit(const QString &file);
    std::unique_ptr<QPrinter> printer_;
    PageSetup setup_;
    QString docName_ = QStringLiteral("Impresión");
    std::unique_ptr<fileaccess::CheckedTemporaryFile> spool_;
    std::unique_ptr<QPdfWriter> writer_;
};

} // namespace platform
