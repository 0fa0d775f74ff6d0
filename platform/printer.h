#pragma once
// The page-drawing printer object the print runs talk to: twips from the top-left of
// the printable area, a current position that Print moves, one current font, lines,
// boxes and stretched pictures, pages and documents. The drawing goes to a back end:
// a CUPS printer, a PDF file, or a recorder that keeps every call for tests.

#include "platform/pictures.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPaintDevice;
class QPrinter;

namespace platform {

// Paper size codes of the old printer object.
namespace paper {
inline constexpr int Letter = 1;
inline constexpr int Legal = 5;
inline constexpr int A3 = 8;
inline constexpr int A4 = 9;
inline constexpr int A5 = 11;
inline constexpr int User = 256; // custom size, given in twips
} // namespace paper

namespace orientation {
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
} // namespace orientation

struct PageSetup {
    int paperSize = paper::A4;
    QSizeF customTwips; // portrait width x height, for paper::User
    int orientation = orientation::Portrait;
    int copies = 1;
};

// Paper size in twips (portrait) of a size code; empty for an unknown code.
QSizeF paperSizeTwips(int code, const QSizeF &custom = {});

// What the printer object hands a back end: device-independent, in twips from the
// printable area's top-left, with the font already at the size the device realises.
struct TextItem {
    QPointF topLeft;
    QString text;
    QFont font;
    QColor color;
    bool transparent = true;
    QSizeF extent; // width x height in twips, for the opaque background
};

// Characters of one format, each at its own top-left.
struct GlyphItem {
    QString text; // one position per character (UTF-16 unit)
    QList<QPointF> topLefts;
    QFont font;
    QColor color;
    bool transparent = true;
    double height = 0; // twips, for the opaque background
    QList<double> widths;
};

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;

    virtual QString deviceName() const = 0;
    virtual QString driverName() const = 0;
    virtual QString port() const = 0;
    // Follows the system's default printer (only a real printer has one).
    virtual void selectDefault() {}
    // Goes to the named queue (only a real printer has queues; a recorder takes the name).
    virtual void selectPrinter(const QString &name) { (void)name; }
    // Dots per inch the device draws and measures at.
    virtual double resolution() const = 0;

    virtual PageSetup pageSetup() const = 0;
    virtual void setPageSetup(const PageSetup &setup) = 0;
    // The paper (orientation applied) and the printable area within it, twips.
    virtual QSizeF paperTwips() const = 0;
    virtual QRectF printableTwips() const = 0;

    virtual void beginDocument() = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;

    virtual void drawText(const TextItem &item) = 0;
    virtual void drawGlyphs(const GlyphItem &item) = 0;
    virtual void drawLine(const QPointF &from, const QPointF &to, const QColor &color, int widthDots) = 0;
    virtual void drawBox(const QRectF &box, const QColor &color, int widthDots, bool filled) = 0;
    virtual void drawPicture(const Picture &picture, const QRectF &target) = 0;

    // The Qt printer behind a real back end, for the print set-up dialog; null otherwise.
    virtual QPrinter *qprinter() { return nullptr; }
    // Re-reads the page setup after the dialog changed the Qt printer.
    virtual void syncFromQPrinter() {}
};

// The device calls of a stretch of printing, kept to be sent again: a block that prints
// the same on every sheet is measured and laid out once (Printer::capture, replay).
class PrintTake {
public:
    bool empty() const { return calls_.empty(); }

private:
    friend class Printer;
    struct Call {
        enum Kind { TextCall, GlyphsCall, LineCall, BoxCall, PictureCall } kind = TextCall;
        TextItem text;
        GlyphItem glyphs;
        QPointF from, to;
        QRectF rect;
        QColor color;
        int width = 1;
        bool filled = false;
        Picture picture;
    };
    struct State {
        QFont font;
        QColor foreColor;
        bool transparent = true;
        int drawWidth = 1;
        bool operator==(const State &) const = default;
    };
    std::vector<Call> calls_;
    State before_, after_;
    // Where it began and ended; the start counts only for a take that printed at the
    // current position or read it.
    QPointF from_, to_;
    bool usesPosition_ = false;
};

class Printer {
public:
    explicit Printer(std::unique_ptr<PrinterBackend> backend);
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    PrinterBackend &backend() { return *backend_; }

    // The current printer.
    QString deviceName() const { return backend_->deviceName(); }
    QString driverName() const { return backend_->driverName(); }
    QString port() const { return backend_->port(); }
    void useDefaultPrinter();
    void usePrinter(const QString &name);

    int paperSize() const { return backend_->pageSetup().paperSize; }
    void setPaperSize(int code);
    void setCustomPaperSize(const QSizeF &twips); // paper::User
    int orientation() const { return backend_->pageSetup().orientation; }
    void setOrientation(int value);
    int copies() const { return backend_->pageSetup().copies; }
    void setCopies(int value);

    // Paper in whole twips, and the printable area the coordinates live in.
    int width() const;
    int height() const;
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX() const
    {
        settleX();
        if (take_)
            take_->usesPosition_ = true;
        return x_;
    }
    double currentY() const
    {
        if (take_)
            take_->usesPosition_ = true;
        return y_;
    }
    void setCurrentX(double x) { setX(x); }
    void setCurrentY(double y) { y_ = y; }

    QString fontName() const { return font_.family(); }
    void setFontName(const QString &name);
    // The size as the device realises it (a whole number of its dots).
    double fontSize() const;
    void setFontSize(double points);
    bool fontBold() const { return font_.bold(); }
    void setFontBold(bool on) { font_.setBold(on); }
    bool fontItalic() const { return font_.italic(); }
    void setFontItalic(bool on) { font_.setItalic(on); }
    bool fontUnderline() const { return font_.underline(); }
    void setFontUnderline(bool on) { font_.setUnderline(on); }
    bool fontStrikethru() const { return font_.strikeOut(); }
    void setFontStrikethru(bool on) { font_.setStrikeOut(on); }
    bool fontTransparent() const { return transparent_; }
    void setFontTransparent(bool on) { transparent_ = on; }
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor &color) { foreColor_ = color; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int dots);

    // Print at the current position, the text's top-left there. With endLine the
    // position goes to the start of the next line (x 0, y + the line height); without
    // it (the old ";") it stays right after the text. A line that would run below the
    // printable area goes to the top of a new page.
    void print(const QString &text = {}, bool endLine = true);
    // A run of characters in the current font, each at its own top-left: one call
    // for what would be one Print per character. Leaves the position after the last.
    void printRun(const QString &text, const QList<QPointF> &topLefts);

    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QStringLiteral("X")) const;

    // Line from (x1, y1) to (x2, y2) in the ForeColor unless given; the position moves
    // to the end. box() is the old Line ... , B (outline) and BF (filled).
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt);
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt,
             bool filled = false);

    // Stretches the picture into the rectangle; without a size, its natural size.
    void paintPicture(const Picture &picture, double x, double y, double w, double h);
    void paintPicture(const Picture &picture, double x, double y);

    // A page break; the next output opens the new page, so a break at the end of a
    // document ejects no blank sheet.
    void newPage();
    // Runs `draw` and keeps what it sent the device; nothing is kept (and the take stays
    // empty) when it raised, moved to another page or opened the document.
    PrintTake capture(const std::function<void()> &draw);
    // Sends a take's calls again and leaves the printer as the take left it, when the printer
    // stands as the take began (font, colour, transparency, pen, and the position when the
    // take used it) in an open document; false, with nothing sent, otherwise.
    bool replay(const PrintTake &take);
    void endDoc();
    void killDoc();
    int page() const { return page_; }
    bool documentOpen() const { return docOpen_; }

private:
    void output(); // opens the document and the pending pages
    double lineHeight() const;
    // The current font measured at the device's resolution, kept while font and device stay.
    const QFontMetricsF &metrics() const;
    const std::shared_ptr<QFontMetricsF> &metricsShared() const;
    struct Measured {
        std::shared_ptr<QFontMetricsF> metrics;
        double lineHeight = 0; // twips
    };
    const Measured &measured() const;
    void advanceIfBelowPage(double height);
    PrintTake::State state() const;
    void keepText(const TextItem &item);
    // A replay inside a capture is part of it.
    void keepAll(const PrintTake &take)
    {
        if (!take_)
            return;
        take_->calls_.insert(take_->calls_.end(), take.calls_.begin(), take.calls_.end());
        take_->usesPosition_ = take_->usesPosition_ || take.usesPosition_;
    }
    void keep(PrintTake::Call call)
    {
        if (take_)
            take_->calls_.push_back(std::move(call));
    }
    // Ends the open document, sending it or dropping it; the next starts on page 1.
    void closeDocument(bool send);

    std::unique_ptr<PrinterBackend> backend_;
    QFont font_;
    QColor foreColor_ = Qt::black;
    bool transparent_ = true;
    int drawWidth_ = 1;
    // The position after a transparent print is the text's advance, measured only when the
    // position is next read: a run that places every text itself never pays for it.
    struct Advance {
        double from = 0;
        QString text;
        std::shared_ptr<QFontMetricsF> metrics;
        bool lastOnly = false; // the advance of the text's last character alone
    };
    void setX(double x)
    {
        advance_.reset();
        x_ = x;
    }
    void settleX() const;
    mutable double x_ = 0;
    double y_ = 0;
    mutable std::optional<Advance> advance_;
    PrintTake *take_ = nullptr;
    int page_ = 1;
    int pendingBreaks_ = 0;
    bool docOpen_ = false;
    mutable std::unique_ptr<QPaintDevice> metricsDevice_;
    // The fonts measured so far, bounded: print runs switch between a handful of them all
    // the time, on every slip.
    mutable QHash<QFont, Measured> metrics_;
    mutable double metricsDpi_ = 0;
    // The last font looked up: a run of one font asks for it again and again.
    mutable QFont lastFont_;
    mutable Measured last_;
};

// The CUPS and PDF back ends are in printer_backends.h.

// One kept call of the recording printer: coordinates in twips.
struct PrintCall {
    enum Kind { BeginDoc, NewPage, EndDoc, KillDoc, Text, Glyphs, Line, Box, Picture };
    Kind kind = Text;
    int page = 0; // page of the document it lands on (1 = first)
    QPointF at;   // text top-left, line start, box or picture top-left
    QPointF to;   // line end, box bottom-right
    QSizeF size;  // picture size
    QString text;
    QList<QPointF> positions; // Glyphs: each character's top-left
    QString fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethru = false;
    bool transparent = true;
    QColor color;
    int width = 0; // pen, device dots
    bool filled = false;
    qint64 pictureKey = 0;
};

class RecordingBackend : public PrinterBackend {
public:
    explicit RecordingBackend(double dpi = 1200);
    QList<PrintCall> calls;
    // The calls of one kind, in order.
    QList<PrintCall> callsOf(PrintCall::Kind kind) const;

    QString device = QStringLiteral("Recording printer");
    QString driver = QStringLiteral("recorder");
    QString portName = QStringLiteral("REC:");
    QMarginsF marginsTwips; // unprintable border

    QString deviceName() const override { return device; }
    void selectPrinter(const QString &name) override { device = name; }
    QString driverName() const override { return driver; }
    QString port() const override { return portName; }
    double resolution() const override { return dpi_; }
    PageSetup pageSetup() const override { return setup_; }
    void setPageSetup(const PageSetup &setup) override { setup_ = setup; }
    QSizeF paperTwips() const override;
    QRectF printableTwips() const override;
    void beginDocument() override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;
    void drawText(const TextItem &item) override;
    void drawGlyphs(const GlyphItem &item) override;
    void drawLine(const QPointF &from, const QPointF &to, const QColor &color, int widthDots) override;
    void drawBox(const QRectF &box, const QColor &color, int widthDots, bool filled) override;
    void drawPicture(const Picture &picture, const QRectF &target) override;

private:
    PrintCall make(PrintCall::Kind kind) const;
    double dpi_;
    PageSetup setup_;
    int page_ = 0;
};

} // namespace platform
