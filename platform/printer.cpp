/*
 * Turns text, line, box and picture calls in twips into back-end calls, and keeps the current
 * position, font and page number. Drawing passes through output(), which first opens the document
 * and the page breaks still pending. A transparent text leaves its width unmeasured in advance_,
 * so settleX() has to run before x_ is read. While capture() runs, take_ points at the take that
 * collects copies of the drawing calls, and replay() sends those straight to the back end. The
 * recording back end at the end appends each call to a list, stamped with its page.
 */
#include "platform/printer.h"

#include "platform/errors.h"
#include "platform/units.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRegularExpression>
#include <cmath>

namespace platform {

namespace {

// Lets fonts be measured at a device's resolution without the device at hand.
class MetricsDevice : public QPaintDevice {
public:
    // Device metrics are whole numbers, so the resolution is rounded once here.
    explicit MetricsDevice(double dpi) : dpi_(qRound(dpi)) {}
    // Measuring needs only the metrics below; without an engine nothing can be painted on this
    // device.
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmWidth:
        case PdmHeight:
            return 10000;
        case PdmWidthMM:
        case PdmHeightMM:
            // Keeps the size in millimetres in step with the nominal 10000 dots: at 1200 dpi they
            // make 212 mm.
            return qRound(10000 * 25.4 / dpi_);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt wants this ratio multiplied by its fixed scale, so the bare scale stands for a
            // ratio of 1.
            return int(devicePixelRatioFScale());
        default:
            // What newer Qt versions ask besides (the ratio as two encoded halves): a ratio of 1.
            return QPaintDevice::metric(m);
        }
    }

private:
    int dpi_;
};

// Gives at least one line, even for empty text, and a break at the end adds an empty last line.
QStringList linesOf(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    // The pair comes first in the pattern, so that "\r\n" counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

} // namespace

// There are 1440 twips to the inch, so Letter is 12240 x 15840. `custom` matters only for
// paper::User.
QSizeF paperSizeTwips(int code, const QSizeF &custom)
{
    auto mm = [](double w, double h) { return QSizeF(units::mmToTwips(w), units::mmToTwips(h)); };
    switch (code) {
    case paper::Letter:
        return QSizeF(8.5 * 1440, 11 * 1440);
    case paper::Legal:
        return QSizeF(8.5 * 1440, 14 * 1440);
    case paper::A3:
        return mm(297, 420);
    case paper::A4:
        return mm(210, 297);
    case paper::A5:
        return mm(148, 210);
    case paper::User:
        return custom;
    }
    // A default QSizeF counts as empty, which is how setPaperSize recognises an unknown code.
    return {};
}

Printer::Printer(std::unique_ptr<PrinterBackend> backend) : backend_(std::move(backend))
{
    font_.setFamily(QStringLiteral("Arial"));
    font_.setStyleStrategy(QFont::PreferOutline);
    // Needs backend_ already in place, as the size is rounded to the device's dots.
    setFontSize(10);
}

Printer::~Printer()
{
    // A program that ends with a document open still sends it, as the old runtime did.
    try {
        // An exception that leaves a destructor ends the program, so an error from the back end is
        // dropped here.
        endDoc();
    } catch (const RuntimeError &) {
    }
}

void Printer::useDefaultPrinter()
{
    backend_->selectDefault();
}

void Printer::usePrinter(const QString &name)
{
    backend_->selectPrinter(name);
}

void Printer::setPaperSize(int code)
{
    // The 1 x 1 size lets paper::User pass this check before any custom size has been given.
    if (paperSizeTwips(code, QSizeF(1, 1)).isEmpty())
        raise(err::InvalidPropertyValue);
    PageSetup s = backend_->pageSetup();
    s.paperSize = code;
    // Without a custom size yet, paper::User starts with A4's measures, so that the page has an
    // area.
    if (code == paper::User && s.customTwips.isEmpty())
        s.customTwips = paperSizeTwips(paper::A4);
    backend_->setPageSetup(s);
}

void Printer::setCustomPaperSize(const QSizeF &twips)
{
    // Written as a negated test so that NaN is refused too.
    if (!(twips.width() > 0 && twips.height() > 0))
        raise(err::InvalidPropertyValue);
    PageSetup s = backend_->pageSetup();
    s.paperSize = paper::User;
    s.customTwips = twips;
    backend_->setPageSetup(s);
}

void Printer::setOrientation(int value)
{
    if (value != orientation::Portrait && value != orientation::Landscape)
        raise(err::InvalidPropertyValue);
    PageSetup s = backend_->pageSetup();
    s.orientation = value;
    backend_->setPageSetup(s);
}

void Printer::setCopies(int value)
{
    if (value < 1)
        raise(err::InvalidPropertyValue);
    PageSetup s = backend_->pageSetup();
    s.copies = value;
    backend_->setPageSetup(s);
}

int Printer::width() const
{
    return qRound(backend_->paperTwips().width());
}
int Printer::height() const
{
    return qRound(backend_->paperTwips().height());
}
double Printer::scaleWidth() const
{
    return backend_->printableTwips().width();
}
double Printer::scaleHeight() const
{
    return backend_->printableTwips().height();
}

void Printer::setFontName(const QString &name)
{
    // An empty name leaves the current font as it is.
    if (!name.isEmpty() && name != font_.family())
        font_.setFamily(name);
}

double Printer::fontSize() const
{
    return font_.pointSizeF();
}

void Printer::setFontSize(double points)
{
    // The negated test also refuses NaN.
    if (!(points > 0) || points > 2048)
        raise(err::InvalidPropertyValue);
    // A device draws fonts a whole number of its dots high, and reports that size back.
    const double dpi = backend_->resolution();
    // 10 points at 600 dpi are 83.33 dots, drawn as 83, and fontSize() then gives 9.96. At least
    // one dot is kept, since a font size of zero is not valid.
    const double dotsHigh = std::max(1.0, std::round(points * dpi / 72.0));
    font_.setPointSizeF(dotsHigh * 72.0 / dpi);
}

void Printer::setDrawWidth(int dots)
{
    if (dots < 1 || dots > 32767)
        raise(err::InvalidPropertyValue);
    drawWidth_ = dots;
}

// Looks in the last font used, then in the table, and measures only when both miss. The reference
// returned is to last_, so the next call with another font changes what it refers to.
const Printer::Measured &Printer::measured() const
{
    const double dpi = backend_->resolution();
    if (dpi != metricsDpi_) {
        metricsDevice_ = std::make_unique<MetricsDevice>(dpi);
        metricsDpi_ = dpi;
        metrics_.clear();
        // Emptied along with the table, or the shortcut below would return metrics of the old
        // resolution.
        last_ = {};
    }
    if (last_.metrics && font_ == lastFont_)
        return last_;
    auto it = metrics_.constFind(font_);
    if (it == metrics_.cend()) {
        // A full table is dropped whole. Metrics that a pending advance still needs live on
        // through their shared pointer.
        if (metrics_.size() >= 64)
            metrics_.clear();
        Measured m;
        m.metrics = std::make_shared<QFontMetricsF>(font_, metricsDevice_.get());
        // Ascent plus descent, without the font's leading. 200 dots at 1200 dpi make 240 twips.
        m.lineHeight = (m.metrics->ascent() + m.metrics->descent()) * 1440.0 / dpi;
        it = metrics_.insert(font_, m);
    }
    lastFont_ = font_;
    last_ = *it;
    return last_;
}

// Hands out the shared pointer so that an Advance keeps the metrics its text was printed with,
// even if the font changes before the position is read.
const std::shared_ptr<QFontMetricsF> &Printer::metricsShared() const
{
    return measured().metrics;
}

const QFontMetricsF &Printer::metrics() const
{
    return *measured().metrics;
}

// Works out the x left open by a transparent print or a run, and does nothing when none is open.
// It is const because currentX() is, so x_ and advance_ are mutable.
void Printer::settleX() const
{
    if (!advance_)
        return;
    // The text has at least one character: print() skips empty segments and printRun() returns
    // early on empty text.
    const QString &text = advance_->text;
    const double w = advance_->lastOnly ? advance_->metrics->horizontalAdvance(QString(text.back()))
                                        : advance_->metrics->horizontalAdvance(text);
    // Metrics are in dots: 300 of them at 600 dpi move the position by 720 twips.
    x_ = advance_->from + w * 1440.0 / backend_->resolution();
    advance_.reset();
}

// The width of the widest line, not the sum of them all.
double Printer::textWidth(const QString &text) const
{
    const QFontMetricsF &fm = metrics();
    double w = 0;
    for (const QString &line : linesOf(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return w * 1440.0 / backend_->resolution();
}

double Printer::lineHeight() const
{
    return measured().lineHeight;
}

double Printer::textHeight(const QString &text) const
{
    // Empty lines count, so "a\n" is two lines high.
    return lineHeight() * linesOf(text).size();
}

void Printer::output()
{
    // The flag is set only after the back end has begun, so a failed start leaves the document
    // closed.
    if (!docOpen_) {
        backend_->beginDocument();
        docOpen_ = true;
    }
    // Each break is counted off after its page has opened, so one that fails stays pending. Breaks
    // asked for before the first drawing count as well: after one newPage() the first text lands
    // on page 2.
    while (pendingBreaks_ > 0) {
        backend_->newPage();
        --pendingBreaks_;
    }
}

// With 15840 twips of height, a 240 twip line at y 15700 would end at 15940 and moves to the next
// page. A line at y 0 stays put whatever its height, as a fresh page would give it no more room.
void Printer::advanceIfBelowPage(double height)
{
    // The old printer went on to a new page by itself when a line did not fit below.
    if (y_ > 0 && y_ + height > scaleHeight()) {
        newPage();
    }
}

void Printer::print(const QString &text, bool endLine)
{
    // The text lands wherever the position is, so the take can be replayed only from the same
    // start.
    if (take_)
        take_->usesPosition_ = true;
    const QStringList lines = linesOf(text);
    const double h = lineHeight();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines after the first start at x 0, while the first goes on from the current position.
        if (i > 0) {
            setX(0);
            y_ += h;
        }
        // Must come before output(), which opens the page that this may ask for.
        advanceIfBelowPage(h);
        output();
        const QString &segment = lines[i];
        // An empty line sends no text but has already opened the document, so print() with no text
        // still starts one.
        if (segment.isEmpty())
            continue;
        // A transparent print before this one may have left x_ unmeasured.
        settleX();
        TextItem item;
        item.topLeft = QPointF(x_, y_);
        item.text = segment;
        item.font = font_;
        item.color = foreColor_;
        item.transparent = transparent_;
        if (transparent_) {
            // Nothing to paint behind it: its width is wanted only if the position is read.
            item.extent = QSizeF(0, h);
            backend_->drawText(item);
            keepText(item);
            // Only notes where the text began and its metrics; settleX() adds the width if someone
            // asks.
            advance_ = Advance{x_, segment, metricsShared()};
            continue;
        }
        // An opaque text needs its width now for the background, so the position moves at once.
        const double w = textWidth(segment);
        item.extent = QSizeF(w, h);
        backend_->drawText(item);
        keepText(item);
        x_ += w;
    }
    // Two lines of 240 twips printed from y 0 leave y at 480.
    if (endLine) {
        setX(0);
        y_ += h;
    }
}

void Printer::printRun(const QString &text, const QList<QPointF> &topLefts)
{
    // Empty text neither opens the document nor moves the position.
    if (text.isEmpty())
        return;
    // One place for each UTF-16 unit, so a character outside the basic plane needs two. Checked
    // before anything is sent.
    if (topLefts.size() != text.size())
        raise(err::InvalidProcedureCall);
    const double h = lineHeight();
    // The highest and lowest tops in the run, which need not be its first and last characters.
    double top = topLefts.front().y(), bottom = top;
    for (const QPointF &p : topLefts) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Made whole at once: a default font built and then replaced costs as much again.
    GlyphItem item{.text = text,
                   .topLefts = topLefts,
                   .font = font_,
                   .color = foreColor_,
                   .transparent = transparent_,
                   .height = h,
                   .widths = {}};
    if (bottom > 0 && bottom + h > scaleHeight()) {
        // As a Print of its lowest line would: the run goes on at the top of a new page.
        newPage();
        // The whole run moves up by its highest top and keeps its shape: tops of 15600 and 15700
        // become 0 and 100. The x places stay.
        for (QPointF &p : item.topLefts)
            p.ry() -= top;
    }
    output();
    // The widths serve only the opaque background, so a transparent run is not measured.
    if (!transparent_) {
        const QFontMetricsF &fm = metrics();
        const double toTwips = 1440.0 / backend_->resolution();
        item.widths.reserve(text.size());
        for (QChar c : text)
            item.widths.append(fm.horizontalAdvance(c) * toTwips);
    }
    backend_->drawGlyphs(item);
    if (take_) {
        PrintTake::Call c;
        c.kind = PrintTake::Call::GlyphsCall;
        c.glyphs = item;
        keep(std::move(c));
    }
    // Read, not written: the places stay shared with the caller's (a run's on every slip).
    const QPointF last = item.topLefts.constLast();
    // The position is the last character's place plus that character's own advance. The places are
    // absolute, so unlike print() a run does not tie a take to its starting position.
    advance_ = Advance{last.x(), text, metricsShared(), true};
    y_ = last.y();
}

// Takes absolute coordinates and does not check whether they fit on the page.
void Printer::line(double x1, double y1, double x2, double y2, std::optional<QColor> color)
{
    output();
    backend_->drawLine(QPointF(x1, y1), QPointF(x2, y2), color.value_or(foreColor_), drawWidth_);
    if (take_) {
        PrintTake::Call c;
        c.kind = PrintTake::Call::LineCall;
        c.from = QPointF(x1, y1);
        c.to = QPointF(x2, y2);
        c.color = color.value_or(foreColor_);
        c.width = drawWidth_;
        keep(std::move(c));
    }
    // setX also drops a pending advance, which would otherwise overwrite x2 when the position is
    // next read.
    setX(x2);
    y_ = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, std::optional<QColor> color, bool filled)
{
    output();
    // The corners may come in any order, but the position below goes to (x2, y2) as given, not to
    // the sorted corner.
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    backend_->drawBox(r, color.value_or(foreColor_), drawWidth_, filled);
    if (take_) {
        PrintTake::Call c;
        c.kind = PrintTake::Call::BoxCall;
        c.rect = r;
        c.color = color.value_or(foreColor_);
        c.width = drawWidth_;
        c.filled = filled;
        keep(std::move(c));
    }
    setX(x2);
    y_ = y2;
}

void Printer::paintPicture(const Picture &picture, double x, double y, double w, double h)
{
    // Refused before output(), so a null picture does not open a document. Unlike a line or a box,
    // a picture leaves the position where it was.
    if (picture.isNull())
        raise(err::InvalidPicture);
    output();
    backend_->drawPicture(picture, QRectF(x, y, w, h));
    if (take_) {
        PrintTake::Call c;
        c.kind = PrintTake::Call::PictureCall;
        c.picture = picture;
        c.rect = QRectF(x, y, w, h);
        keep(std::move(c));
    }
}

void Printer::keepText(const TextItem &item)
{
    if (!take_)
        return;
    PrintTake::Call c;
    c.kind = PrintTake::Call::TextCall;
    c.text = item;
    keep(std::move(c));
}

// Holds no position, because replay() compares that only for takes that depend on it.
PrintTake::State Printer::state() const
{
    return {font_, foreColor_, transparent_, drawWidth_};
}

PrintTake Printer::capture(const std::function<void()> &draw)
{
    PrintTake take;
    // A page asked for opens now, so that the take holds the drawing alone.
    if (docOpen_)
        output();
    take.before_ = state();
    // Settled directly and not through currentX(), which would mark a take already running as
    // dependent on the position.
    settleX();
    take.from_ = QPointF(x_, y_);
    const int page = page_;
    const int breaks = pendingBreaks_;
    const bool open = docOpen_;
    PrintTake *outer = take_;
    take_ = &take;
    try {
        draw();
    } catch (...) {
        // `take` is a local, so the pointer must be put back on an error as well, or later drawing
        // would write to a dead object.
        take_ = outer;
        throw;
    }
    take_ = outer;
    if (outer)
        outer->usesPosition_ = outer->usesPosition_ || take.usesPosition_;
    take.after_ = state();
    // Works out the end position while the advance is still at hand, so that replay() can set it
    // as a plain number.
    settleX();
    take.to_ = QPointF(x_, y_);
    // A take that turned a page or opened the document would not be the same call again.
    if (page_ != page || pendingBreaks_ != breaks || docOpen_ != open || !open)
        return PrintTake{};
    return take;
}

bool Printer::replay(const PrintTake &take)
{
    // An empty take also stands for a capture that was not kept, so the caller draws afresh when
    // this returns false.
    if (take.empty() || !docOpen_ || state() != take.before_)
        return false;
    // The comparison below needs the real x, not one with an advance still open.
    settleX();
    if (take.usesPosition_ && QPointF(x_, y_) != take.from_)
        return false;
    // Opens a page asked for just before, so that the calls land on the new sheet.
    output();
    // The calls go out as kept, with no measuring and no test of whether they fit on the page.
    for (const PrintTake::Call &c : take.calls_) {
        switch (c.kind) {
        case PrintTake::Call::TextCall:
            backend_->drawText(c.text);
            break;
        case PrintTake::Call::GlyphsCall:
            backend_->drawGlyphs(c.glyphs);
            break;
        case PrintTake::Call::LineCall:
            backend_->drawLine(c.from, c.to, c.color, c.width);
            break;
        case PrintTake::Call::BoxCall:
            backend_->drawBox(c.rect, c.color, c.width, c.filled);
            break;
        case PrintTake::Call::PictureCall:
            backend_->drawPicture(c.picture, c.rect);
            break;
        }
    }
    keepAll(take);
    const PrintTake::State &a = take.after_;
    // Also takes over the font, colour and pen that the captured drawing left set, so that what
    // follows prints as it would after the drawing itself.
    font_ = a.font;
    foreColor_ = a.foreColor;
    transparent_ = a.transparent;
    drawWidth_ = a.drawWidth;
    setX(take.to_.x());
    y_ = take.to_.y();
    return true;
}

void Printer::paintPicture(const Picture &picture, double x, double y)
{
    const QSizeF natural = picture.naturalSizeTwips();
    paintPicture(picture, x, y, natural.width(), natural.height());
}

void Printer::newPage()
{
    // Only counts the break, yet page() already gives the new number.
    ++pendingBreaks_;
    ++page_;
    setX(0);
    y_ = 0;
}

void Printer::closeDocument(bool send)
{
    // Breaks not yet opened are forgotten, so they do not carry over into the next document.
    pendingBreaks_ = 0;
    page_ = 1;
    setX(0);
    y_ = 0;
    if (docOpen_) {
        // Cleared before the back end is called: if that raises, the document counts as closed and
        // the destructor does not send it again.
        docOpen_ = false;
        if (send)
            backend_->endDocument();
        else
            backend_->abortDocument();
    }
}

void Printer::endDoc()
{
    closeDocument(true);
}

void Printer::killDoc()
{
    closeDocument(false);
}

// --- recording back end ---------------------------------------------------------------

RecordingBackend::RecordingBackend(double dpi) : dpi_(dpi) {}

QList<PrintCall> RecordingBackend::callsOf(PrintCall::Kind kind) const
{
    QList<PrintCall> out;
    for (const PrintCall &c : calls)
        if (c.kind == kind)
            out.append(c);
    return out;
}

QSizeF RecordingBackend::paperTwips() const
{
    QSizeF s = paperSizeTwips(setup_.paperSize, setup_.customTwips);
    // Sizes are kept in portrait and turned here: Letter in landscape is 15840 x 12240.
    return setup_.orientation == orientation::Landscape ? s.transposed() : s;
}

QRectF RecordingBackend::printableTwips() const
{
    // Margins of 360 twips on each side leave 11520 of Letter's 12240 width.
    return QRectF(QPointF(0, 0), paperTwips()).marginsRemoved(marginsTwips);
}

// Stamps the page current at the moment of the call, so callers must change page_ in the right
// order around it.
PrintCall RecordingBackend::make(PrintCall::Kind kind) const
{
    PrintCall c;
    c.kind = kind;
    c.page = page_;
    return c;
}

void RecordingBackend::beginDocument()
{
    // Set before the call is made, so that BeginDoc itself carries page 1.
    page_ = 1;
    calls.append(make(PrintCall::BeginDoc));
}

void RecordingBackend::newPage()
{
    ++page_;
    calls.append(make(PrintCall::NewPage));
}

void RecordingBackend::endDocument()
{
    calls.append(make(PrintCall::EndDoc));
    // Reset after the call, so that EndDoc carries the last page. Between documents the page is 0.
    page_ = 0;
}

void RecordingBackend::abortDocument()
{
    calls.append(make(PrintCall::KillDoc));
    page_ = 0;
}

namespace {
void takeFont(PrintCall &c, const QFont &f)
{
    c.fontName = f.family();
    // The size as rounded to the device's dots: 10 points at 1200 dpi are recorded as 10.02.
    c.fontSize = f.pointSizeF();
    c.bold = f.bold();
    c.italic = f.italic();
    c.underline = f.underline();
    c.strikethru = f.strikeOut();
}
} // namespace

void RecordingBackend::drawText(const TextItem &item)
{
    PrintCall c = make(PrintCall::Text);
    c.at = item.topLeft;
    c.text = item.text;
    takeFont(c, item.font);
    c.color = item.color;
    c.transparent = item.transparent;
    calls.append(c);
}

void RecordingBackend::drawGlyphs(const GlyphItem &item)
{
    PrintCall c = make(PrintCall::Glyphs);
    // Needs at least one place, which printRun() ensures by returning early on empty text.
    c.at = item.topLefts.front();
    c.positions = item.topLefts;
    c.text = item.text;
    takeFont(c, item.font);
    c.color = item.color;
    c.transparent = item.transparent;
    calls.append(c);
}

void RecordingBackend::drawLine(const QPointF &from, const QPointF &to, const QColor &color, int widthDots)
{
    PrintCall c = make(PrintCall::Line);
    c.at = from;
    c.to = to;
    c.color = color;
    c.width = widthDots;
    calls.append(c);
}

void RecordingBackend::drawBox(const QRectF &box, const QColor &color, int widthDots, bool filled)
{
    PrintCall c = make(PrintCall::Box);
    // Printer::box() sorts the corners first, so `at` is the top-left whichever way the box was
    // drawn.
    c.at = box.topLeft();
    c.to = box.bottomRight();
    c.color = color;
    c.width = widthDots;
    c.filled = filled;
    calls.append(c);
}

void RecordingBackend::drawPicture(const Picture &picture, const QRectF &target)
{
    PrintCall c = make(PrintCall::Picture);
    c.at = target.topLeft();
    c.size = target.size();
    // Keeps the key and not the picture, which is enough to tell whether two calls drew copies of
    // the same one.
    c.pictureKey = picture.cacheKey();
    calls.append(c);
}

} // namespace platform
