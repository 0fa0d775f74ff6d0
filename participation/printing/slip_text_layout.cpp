/*
 * Turns the text boxes of a slip into placed characters and prints them at one or more heights.
 * beginSlipText fixes the origin and offsets, layOutBox adds the characters of each box that
 * isLaidOut accepts, and SlipTextReplay joins neighbours of like format into runs that draw sends
 * to the printer. Two measures meet here: Qt breaks the lines at the screen's wrap width, while
 * the printer's fonts give the widths and heights that place the characters. Laying out therefore
 * changes the printer's current font.
 */
#include "participation/printing/slip_text_layout.h"

#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/rtf.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace participation {

using platform::Printer;

std::int32_t colorValue(const QColor &color)
{
    // Red sits in the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
    // Transparency is not kept.
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

QColor colorOf(std::int32_t value)
{
    // Undoes colorValue; bits above the lowest 24 are ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void setUpSlipText(QTextDocument &document)
{
    // Without a margin the wrap width is wholly available to the text.
    document.setDocumentMargin(0);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    document.setDefaultFont(f);
    QTextOption option = document.defaultTextOption();
    // A word wider than its box runs past the edge rather than breaking in two.
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
}

int slipWrapWidth(const MarcoCm &frame)
{
    // At least 1, because layOutBox takes 0 to mean that no wrap width was given.
    return std::max(1, int(std::lround(platform::units::cmToPixels(frame.Width))));
}

double slipLineOffset(SlipAlignment alignment, double boxWidth, double lineWidth)
{
    // For a box of 3000 and a line of 2400 the line starts at 300 when centred and at 600 when
    // right-aligned. A line wider than its box gives a negative offset and starts left of the box.
    switch (alignment) {
    case SlipAlignment::Centre:
        return (boxWidth - lineWidth) / 2;
    case SlipAlignment::Right:
        return boxWidth - lineWidth;
    case SlipAlignment::Left:
        break;
    }
    return 0;
}

SlipAlignment slipAlignmentOf(Qt::Alignment alignment)
{
    // A justified paragraph comes out as Left here; spreading depends on the box's own flag
    // instead.
    if (alignment & Qt::AlignRight)
        return SlipAlignment::Right;
    if (alignment & Qt::AlignHCenter)
        return SlipAlignment::Centre;
    return SlipAlignment::Left;
}

std::shared_ptr<QTextDocument> documentoDeTexto(const QByteArray &rtf)
{
    auto doc = std::make_shared<QTextDocument>();
    // Set before the text is read, so that characters without a font or size of their own fall
    // back on these defaults.
    setUpSlipText(*doc);
    platform::rtf::read(rtf, *doc);
    doc->setUndoRedoEnabled(false);
    return doc;
}

SlipTextBox slipBox(QTextDocument &document, double left, double top, double width, bool visible,
                    bool justified)
{
    SlipTextBox b;
    // The box does not own the document, so the caller must keep it alive for as long as the box
    // is used. wrapWidth is left for the caller to set.
    b.document = &document;
    b.visible = visible;
    b.left = left;
    b.top = top;
    b.width = width;
    b.justified = justified;
    return b;
}

namespace {

// A character format as the box reports it for a one-character selection, and how the
// printer realises it.
struct CharFormat {
    QString name;
    double size = 0;
    // The size as text, the form in which Glifo carries it.
    QString tamano;
    bool bold = false, italic = false, underline = false;
    std::int32_t color = 0;
    bool measured = false;
    double printedSize = 0; // the size the printer gives back
    double height = 0;      // the printer's text height
    // Keyed by one UTF-16 unit, so a surrogate pair is measured anew each time.
    QHash<char16_t, double> widths;
};

// Keeps the formats of one box with their printer measures, each built at first use. It remembers
// which font it last gave the printer, so nothing else may change the printer's font while it is
// in use.
class BoxFormats {
public:
    BoxFormats(const QTextDocument &doc, const QColor &textColor, Printer &printer)
        : all_(doc.allFormats()), defaultFont_(doc.defaultFont()), textColor_(textColor), printer_(printer)
    {
        // Entries are pointed at while the box is laid out: no reallocation.
        formats_.reserve(std::size_t(all_.size()) + 1);
    }

    CharFormat &of(int index)
    {
        // All indexes out of range share the slot for -1; that is the one entry reserved beyond
        // the number of formats. The pointers handed out rely on this limit.
        if (index < 0 || index >= all_.size())
            index = -1; // no format of its own: the document's defaults
        auto it = slots_.constFind(index);
        if (it != slots_.constEnd())
            return formats_[std::size_t(*it)];
        const QTextCharFormat f =
            index >= 0 && index < all_.size() ? all_.at(index).toCharFormat() : QTextCharFormat();
        CharFormat c;
        const QStringList families = f.fontFamilies().toStringList();
        c.name = families.isEmpty() || families.first().isEmpty() ? defaultFont_.family() : families.first();
        const double pt = f.fontPointSize();
        c.size = pt > 0 ? pt : defaultFont_.pointSizeF();
        c.tamano = platform::numfmt::toText(c.size);
        c.bold = f.fontWeight() > QFont::Medium;
        c.italic = f.fontItalic();
        c.underline = f.fontUnderline();
        c.color =
            colorValue(f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
                           ? f.foreground().color()
                           : textColor_);
        formats_.push_back(std::move(c));
        slots_.insert(index, int(formats_.size()) - 1);
        return formats_.back();
    }

    // The printer's size and height of a format, measured once.
    void measure(CharFormat &c)
    {
        if (!c.measured)
            use(c);
    }

    // Gives the printer this format's font.
    void use(CharFormat &c)
    {
        // Compares addresses, which works because each format index has a single entry. The
        // pointer starts null, so the first use does set the font.
        if (current_ == &c)
            return;
        printer_.setFontName(c.name);
        // A default font set in pixels has no positive point size; the printer then keeps its
        // size.
        if (c.size > 0)
            printer_.setFontSize(c.size);
        printer_.setFontItalic(c.italic);
        printer_.setFontBold(c.bold);
        printer_.setFontUnderline(c.underline);
        current_ = &c;
        if (!c.measured) {
            // Must follow the font calls above, as the printer answers for its current font. The
            // size it gives back can differ from the one requested.
            c.printedSize = printer_.fontSize();
            c.height = printer_.textHeight();
            c.measured = true;
        }
    }

    double width(CharFormat &c, const QString &text)
    {
        // A known width is returned without touching the printer, which avoids a font switch when
        // formats alternate within a line.
        if (text.size() == 1) {
            auto it = c.widths.constFind(text.front().unicode());
            if (it != c.widths.constEnd())
                return *it;
        }
        use(c);
        const double w = printer_.textWidth(text);
        if (text.size() == 1)
            c.widths.insert(text.front().unicode(), w);
        return w;
    }

private:
    QList<QTextFormat> all_;
    QFont defaultFont_;
    QColor textColor_;
    Printer &printer_;
    std::vector<CharFormat> formats_;
    QHash<int, int> slots_;
    CharFormat *current_ = nullptr;
};

// Lays a document out at a width for as long as it lives, then gives it back its own.
class WrapAt {
public:
    WrapAt(QTextDocument &doc, double width) : doc_(doc), old_(doc.textWidth())
    {
        // Setting a width lays the whole document out again, so an equal one is skipped.
        if (old_ != width)
            doc_.setTextWidth(width);
    }
    ~WrapAt()
    {
        if (doc_.textWidth() != old_)
            doc_.setTextWidth(old_);
    }
    // A copy would restore the old width a second time, possibly while the original still needs
    // its own.
    WrapAt(const WrapAt &) = delete;
    WrapAt &operator=(const WrapAt &) = delete;

private:
    QTextDocument &doc_;
    double old_;
};

// One printed character of a line, with a surrogate pair counted as one. The format points into
// the BoxFormats of the box and is valid while that object lives.
struct Item {
    QString text;
    CharFormat *format = nullptr;
    double width = 0;
};

std::int32_t wholeTwips(double value)
{
    return platform::numfmt::cLng(value); // nearest, a half to the even neighbour
}

} // namespace

SlipText beginSlipText(const QString &offset, const QString &offsetY, double shape3Top, Printer &printer)
{
    return beginSlipText(platform::numfmt::val(offset), platform::numfmt::val(offsetY), shape3Top, printer);
}

SlipText beginSlipText(double offsetMm, double offsetYMm, double shape3Top, Printer &printer)
{
    SlipText s;
    // A tenth of the millimetres, in the window's centimetres.
    s.desplx = platform::units::cmToTwips(offsetMm * 0.1);
    s.desply = platform::units::cmToTwips(offsetYMm * 0.1);
    s.origenx = 0;
    s.origeny = wholeTwips(shape3Top);
    // Works on the printer already: the position goes to the corner and one blank is printed
    // before any box is measured.
    printer.setCurrentX(0);
    printer.setCurrentY(0);
    printer.print(QStringLiteral(" "));
    return s;
}

bool isLaidOut(int caja, const SlipTextBox &box, double shape3Top, double shape3Width, double shape3Height)
{
    if (caja == 8 || caja == 9) // the number boxes: the sheet prints the number there itself
        return false;
    // Boxes starting exactly on the limit are still laid out: with an outline at 200 and a height
    // of 4000, a top of 4200 passes and 4201 does not. The left side is compared with the width
    // alone, without the outline's own left.
    return box.visible && !(box.left > shape3Width) && !(box.top > shape3Top + shape3Height);
}

void layOutBox(SlipText &text, int caja, const SlipTextBox &box, Printer &printer)
{
    if (!box.document)
        return;
    QTextDocument &doc = *box.document;
    // Pixels, unlike the box's other measures. Without a given width it is derived from the box:
    // 3000 twips at 15 a pixel are 200, less 2 gives 198. The minimum of 1 keeps a narrow box from
    // getting zero or a negative width.
    const double wrap = box.wrapWidth > 0
                            ? box.wrapWidth
                            : std::max(1.0, std::round(platform::units::twipsToPixels(box.width)) - 2.0);
    // Has to live until the last line is read, since its destructor brings back the old width and
    // with it other line breaks.
    const WrapAt wrapping(doc, wrap);
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    BoxFormats formats(doc, box.textColor, printer);

    QList<Glifo> out;
    out.reserve(doc.characterCount());
    // Design coordinates less the origin and offsets, the same shift that the pictures and the
    // rule line get.
    const double boxLeft = box.left - text.origenx - text.desplx;
    double lineTop = box.top - text.origeny - text.desply;
    double previousHeight = 0;
    bool firstLine = true;

    std::vector<Item> items;
    std::vector<int> formatAt; // the document's format index of each position of the block
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out at the wrap width
        const QString blockText = block.text();
        // -1 marks a position that no fragment covers; such a character takes the paragraph mark's
        // format further down.
        formatAt.assign(std::size_t(blockText.size()), -1);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = f.position() - block.position();
            for (int p = from; p < from + f.length() && p < int(blockText.size()); ++p)
                formatAt[std::size_t(p)] = f.charFormatIndex();
        }
        const auto formatOf = [&](int index) -> CharFormat & { return formats.of(index); };
        const int markFormat = block.charFormatIndex();

        const SlipAlignment align = slipAlignmentOf(block.blockFormat().alignment());

        const QTextLayout *tl = block.layout();
        const int lineCount = tl ? tl->lineCount() : 0;
        // A block without laid-out lines still goes through once, as a single line holding its
        // whole text.
        for (int l = 0; l < std::max(1, lineCount); ++l) {
            int start = 0, length = int(blockText.size());
            if (lineCount > 0) {
                const QTextLine line = tl->lineAt(l);
                start = line.textStart();
                length = line.textLength();
            }
            // The line's characters; breaks and embedded objects print nothing.
            items.clear();
            bool forcedBreak = false;
            for (int p = start; p < start + length && p < int(blockText.size()); ++p) {
                const QChar c = blockText[p];
                if (c == QChar::LineSeparator) {
                    forcedBreak = true;
                    continue;
                }
                if (c == QChar::ObjectReplacementCharacter || c == QChar::ParagraphSeparator)
                    continue;
                Item item;
                item.text = QString(c);
                if (c.isHighSurrogate() && p + 1 < int(blockText.size()) && blockText[p + 1].isLowSurrogate())
                    item.text += blockText[++p];
                // After a surrogate pair p stands on its second half, and that half's format
                // serves for both.
                const int fi = formatAt[std::size_t(p)];
                item.format = &formatOf(fi >= 0 ? fi : markFormat);
                items.push_back(std::move(item));
            }

            // Line measures: width, count, tallest and smallest character.
            double W = 0, tallest = 0, smallest = 0, smallestSize = 0;
            bool any = false;
            for (Item &item : items) {
                item.width = formats.width(*item.format, item.text);
                formats.measure(*item.format);
                const double h = item.format->height;
                W += item.width;
                tallest = std::max(tallest, h);
                // Remembers the point size of the lowest character, the reference for the
                // baseline. Beside an 8-point character, a 12-point one that the printer keeps at
                // 12 is raised by (12 - 8) x 20 = 80 twips.
                if (!any || h < smallest) {
                    smallest = h;
                    smallestSize = item.format->size;
                }
                any = true;
            }
            if (!any) {
                // An empty line still takes its paragraph mark's height, as on the surface.
                CharFormat &mark = formatOf(markFormat);
                formats.measure(mark);
                tallest = mark.height;
            }

            // Each line starts below the previous one by that line's tallest character, across
            // paragraphs too, so paragraph spacing adds nothing.
            if (!firstLine)
                lineTop += previousHeight;
            firstLine = false;
            previousHeight = tallest;
            // Leaves after the height has been noted, otherwise an empty line would take no room.
            if (!any)
                continue;

            const int n = int(items.size());
            // Full justification spreads every line but the last of a paragraph (or one
            // ended by a forced break): that keeps its natural spacing.
            const bool spread = box.justified && l < lineCount - 1 && !forcedBreak;
            // Divided by the number of characters, as the gap also goes before the first one. With
            // a width of 3000, a line of 2400 and 12 characters it is 50: a left-aligned line
            // starts at 50 and ends at 3000. A line that is wider on the printer than its box gets
            // a negative gap and is drawn together.
            const double gap = spread ? (box.width - W) / n : 0;
            double offset = slipLineOffset(align, box.width, W);

            // Holds the width of the character before, zero for the first of the line.
            double advance = 0;
            for (const Item &item : items) {
                const CharFormat &f = *item.format;
                Glifo g;
                g.Letra = item.text;
                g.Fuente = f.name;
                g.Tamano = f.tamano;
                g.Caja = caja;
                g.Negrita = f.bold;
                g.Cursiva = f.italic;
                g.Subrayado = f.underline;
                g.Color = f.color;
                // Characters taller than the line's smallest stand higher by their size
                // difference, so that the line's characters share a baseline.
                const double y = f.height > smallest ? lineTop - (f.printedSize - smallestSize) *
                                                                     platform::units::TwipsPerPoint
                                                     : lineTop;
                g.Y = wholeTwips(y);
                offset += advance + gap;
                // Rounds the exact running sum each time, so rounding errors do not build up along
                // the line.
                g.X = wholeTwips(boxLeft + offset);
                advance = item.width;
                out.append(std::move(g));
            }
        }
    }
    text.glifos.append(out);
}

SlipText ImprimeTextos(const SlipTextInput &input, Printer &printer)
{
    SlipText text = beginSlipText(input.offset, input.OFFSETY, input.shape3Top, printer);
    // The order of the boxes becomes the order of the glyphs and thus of printing: where boxes
    // overlap, the higher index lies on top.
    for (int i = 0; i < int(input.boxes.size()); ++i) {
        const SlipTextBox &box = input.boxes[std::size_t(i)];
        if (isLaidOut(i, box, input.shape3Top, input.shape3Width, input.shape3Height))
            layOutBox(text, i, box, printer);
    }
    return text;
}

// --- replay ------------------------------------------------------------------------

SlipTextReplay::SlipTextReplay(const QList<Glifo> &glifos)
{
    // The format as it stands after the glyphs read so far. Glyphs with an empty name or size
    // inherit from it, so the order of the list matters.
    Format current;
    bool open = false;
    std::int32_t runY = 0;
    for (qsizetype i = 0; i < glifos.size(); ++i) {
        const Glifo &g = glifos[i];
        if (g.Letra.isEmpty())
            continue;
        // The format the printer has after this record: empty name or size keep the last.
        Format f = current;
        if (!g.Fuente.isEmpty())
            f.name = g.Fuente;
        if (!g.Tamano.isEmpty()) {
            f.hasSize = true;
            // Held as a float, the precision in which applyFormat compares it with the printer's
            // size.
            f.size = float(platform::numfmt::val(g.Tamano));
        }
        f.bold = g.Negrita;
        f.italic = g.Cursiva;
        f.underline = g.Subrayado;
        f.color = colorOf(g.Color);
        // Despite the name, true when the text is not exactly one UTF-16 unit, as with a surrogate
        // pair. Such a glyph forms a run by itself, so in the other runs each unit of text has
        // exactly one position.
        const bool single = g.Letra.size() != 1;
        // A run continues only within one box, at one height and in one format; any difference
        // starts another.
        const bool same = open && !single && !runs_.back().single && runs_.back().caja == g.Caja &&
                          runY == g.Y && f.name == current.name && f.hasSize == current.hasSize &&
                          f.size == current.size && f.bold == current.bold && f.italic == current.italic &&
                          f.underline == current.underline && f.color == current.color;
        if (!same) {
            Run r;
            r.first = int(i);
            r.caja = g.Caja;
            r.single = single;
            runs_.append(r);
            // What the printer is given for the run: the record's own attributes.
            Format given = f;
            // Inherited values are taken out again, so applyFormat leaves the printer's name or
            // size alone where the glyph gave none.
            if (g.Fuente.isEmpty())
                given.name.clear();
            if (g.Tamano.isEmpty())
                given.hasSize = false;
            // Added in step with runs_: entry r of one list belongs to entry r of the other.
            formats_.append(given);
            open = true;
            runY = g.Y;
        }
        Run &r = runs_.back();
        r.text += g.Letra;
        r.topLefts.append(QPointF(g.X, g.Y));
        current = f;
    }
}

void SlipTextReplay::applyFormat(Printer &printer, const Format &f) const
{
    // Only what differs, as each change costs the device a font switch.
    if (!f.name.isEmpty() && f.name != printer.fontName())
        printer.setFontName(f.name);
    if (f.hasSize && f.size != float(printer.fontSize()))
        printer.setFontSize(f.size);
    if (f.italic != printer.fontItalic())
        printer.setFontItalic(f.italic);
    if (f.color != printer.foreColor())
        printer.setForeColor(f.color);
    if (f.bold != printer.fontBold())
        printer.setFontBold(f.bold);
    if (f.underline != printer.fontUnderline())
        printer.setFontUnderline(f.underline);
}

void SlipTextReplay::draw(Printer &printer, double dy) const
{
    draw(printer, QList<double>{dy}, false);
}

std::optional<std::int32_t> SlipTextReplay::draw(Printer &printer, const QList<double> &shifts,
                                                 bool overflowTest) const
{
    // Noted before anything is printed, as the overflow test compares against it.
    const int startPage = printer.page();
    // The moved positions are kept from one call to the next and rebuilt when the shifts differ,
    // so sheets with the same number of slips reuse them. This changes stored state in a const
    // method: do not draw one replay from two threads at once.
    if (shifts != placedShifts_) {
        placed_.clear();
        placed_.reserve(runs_.size() * shifts.size());
        for (const Run &run : runs_) {
            for (double dy : shifts) {
                QList<QPointF> at;
                if (!run.single) {
                    at.reserve(run.topLefts.size());
                    for (const QPointF &p : run.topLefts)
                        at.append(QPointF(p.x(), p.y() + dy));
                }
                // A run printed by itself adds an empty list too, which keeps the index r x shifts
                // + i valid: run 2 at the last of four shifts is entry 2 x 4 + 3 = 11.
                placed_.append(at);
            }
        }
        placedShifts_ = shifts;
    }
    for (qsizetype r = 0; r < runs_.size(); ++r) {
        const Run &run = runs_[r];
        // Runs form the outer loop, so the font is set once for a run and serves all slip
        // positions.
        applyFormat(printer, formats_[r]);
        for (qsizetype i = 0; i < shifts.size(); ++i) {
            const double dy = shifts[i];
            if (run.single) {
                printer.setCurrentX(run.topLefts.front().x());
                printer.setCurrentY(run.topLefts.front().y() + dy);
                printer.print(run.text);
                continue;
            }
            printer.printRun(run.text, placed_[r * shifts.size() + i]);
        }
        // Tested once the run has been printed at all its positions, so the box returned is that
        // of the first run to reach a further page. The remaining runs are not printed.
        if (overflowTest && printer.page() > startPage)
            return run.caja;
    }
    return std::nullopt;
}

} // namespace participation
