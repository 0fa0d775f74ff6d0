/*
 * Converts between RTF bytes and a QTextDocument. Reading walks the bytes once with a stack of
 * group states, gathers text of one format into a run and inserts the run when the format changes
 * or the paragraph ends. Writing works in two passes: it first collects the paragraphs and runs of
 * a range together with the fonts and colours they use, then prints the tables and the body, since
 * the tables stand before the text that refers to them by index. Font tags, character sets and the
 * default language travel between the two as dynamic properties of the document. Input that does
 * not start as RTF is read as plain text.
 */
#include "platform/rtf.h"

#include "platform/codepage1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariantMap>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace platform::rtf {

namespace {

// Font family tags and character sets of the fonts a document was read with, kept so
// that a document written again names its fonts as the file did.
constexpr const char *kFontInfoProperty = "platformRtfFontInfo";
// Holds the \deflang value of the file read, so that writing the document gives the same value
// back.
constexpr const char *kLangProperty = "platformRtfDefLang";
constexpr int kDefaultLang = 1034;

// Groups nested deeper than this are skipped whole: no real document nests so deep,
// and the limit keeps the state stack small whatever the input.
constexpr int kMaxDepth = 200;
constexpr int kMaxHalfPoints = 3276; // 1638 pt, the control's largest size
// Paragraph marks beyond this many join their text to the last paragraph: a box holds
// a few dozen, and a file of nothing but line ends must not take gigabytes and minutes.
constexpr int kMaxParagraphs = 20000;

enum class Align { Left, Right, Centre, Justify };

// The character format as the control words set it. The default values are also what \plain goes
// back to: the default font at 24 half-points, which is 12 pt.
struct CharState {
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    bool operator==(const CharState &) const = default;
};

// Where the characters of a group go: into the document, into a font name, to the colour table
// (where the semicolon ends an entry), or nowhere.
enum class Dest { Text, FontTable, ColorTable, Skip };

struct Group {
    CharState chr;
    Align align = Align::Left;
    int uc = 1;
    Dest dest = Dest::Text;
};

// One font of the table. Once closed by its semicolon or the end of its group it takes no more
// text, so stray characters between entries do not end up in a name.
struct FontEntry {
    QString name;
    QString family; // "froman", "fswiss", ... empty when not given
    int charset = -1;
    bool closed = false;
};

Qt::Alignment toQt(Align a)
{
    switch (a) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Justify:
        return Qt::AlignJustify;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Used in both directions: what is dropped on reading is not written either. The tab is the one
// control character below 0x20 that passes.
bool isDroppedChar(char16_t u)
{
    // Control characters carry no text here; the frame and object markers of
    // QTextDocument must never come in as text.
    if (u < 0x20)
        return u != '\t';
    return u == 0x2029 || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFE || u == 0xFFFF;
}

// Narrows a parameter to int by saturating, so that an absurdly long number stays a huge number
// instead of wrapping to another sign.
int clampInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// A single-use parser: run() is called once on an emptied document. The byte array and the
// document are held by reference and must outlive it.
class Reader {
public:
    Reader(const QByteArray &data, QTextDocument &doc) : data_(data), doc_(doc), cursor_(&doc) {}

    ReadResult run()
    {
        ReadResult result;
        qsizetype start = 0;
        while (start < data_.size() &&
               (data_[start] == ' ' || data_[start] == '\r' || data_[start] == '\n' || data_[start] == '\t'))
            ++start;
        // White space before the header is passed over for this test alone; if the data turns out
        // to be plain text, readPlain takes it from the first byte and keeps that space.
        if (!data_.mid(start, 5).startsWith("{\\rtf")) {
            readPlain();
            return result;
        }
        result.wasRtf = true;
        pos_ = start;
        stack_.push_back(Group{}); // outside any group
        parse();
        // Input cut short leaves the parser with text still pending, so the last run is inserted
        // here whether or not the closing brace was found. It must come before the last block gets
        // its format.
        flush();
        closeLastBlock();
        // A \par still waiting at the end made no block. The caller learns of it here, since the
        // document itself does not show it.
        result.trailingParagraph = parPending_;
        storeFontInfo();
        return result;
    }

private:
    // Splits at "\r\n", "\r" or "\n", with the pair taken as one break. A line end in last place
    // leaves an empty last paragraph: "a\n" gives the blocks "a" and "".
    void readPlain()
    {
        const QString text = cp1252::decode(data_);
        QTextCharFormat fmt;
        bool first = true;
        QString line;
        // Inserts the collected line, in a new block except for the first line, which uses the
        // block that an empty document already has.
        auto put = [&](bool newBlock) {
            if (!first && newBlock && doc_.blockCount() < kMaxParagraphs)
                cursor_.insertBlock();
            first = false;
            cursor_.insertText(line, fmt);
            line.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                if (doc_.blockCount() < kMaxParagraphs)
                    put(true);
                continue; // past the limit the line goes on
            }
            if (!isDroppedChar(c.unicode()))
                line += c;
        }
        put(true);
    }

    Group &top() { return stack_.back(); }

    // Sorts the bytes into braces, control words and text. Bare line ends in the file are layout
    // of the RTF source and carry no text; a paragraph comes from \par.
    void parse()
    {
        const qsizetype n = data_.size();
        while (pos_ < n) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                if (!closeGroup())
                    return; // the outermost group has ended: the document is complete
            } else if (c == '\\') {
                ++pos_;
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                literalByte(static_cast<unsigned char>(c));
            }
        }
    }

    void openGroup()
    {
        ucSkip_ = 0;
        // Past the limit groups are counted, not stacked. Each closing brace then lowers the count
        // first, so the braces still pair up and reading resumes at the right level once the count
        // is back at 0.
        if (overflow_ > 0 || static_cast<int>(stack_.size()) >= kMaxDepth) {
            ++overflow_;
            return;
        }
        Group g = top();
        stack_.push_back(g);
        if (stack_.size() == 2)
            inDocument_ = true;
    }

    // Returns false when the outermost group has closed, which ends the parse; bytes after that
    // brace are not read.
    bool closeGroup()
    {
        ucSkip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return true;
        }
        if (stack_.size() <= 1)
            return !inDocument_; // a stray brace before the document: ignore it
        if (top().dest == Dest::FontTable)
            closeFontName();
        // The outermost group is about to be popped, but closeLastBlock still needs its character
        // format for the mark of the last paragraph.
        if (stack_.size() == 2)
            final_ = top();
        stack_.pop_back();
        return stack_.size() > 1;
    }

    bool skipping() const { return overflow_ > 0 || stack_.back().dest == Dest::Skip; }

    // Reads the letters, an optional signed number and one optional space, which is a delimiter
    // and not text. In "\b  x" the first space belongs to \b and the second is kept.
    void controlWord()
    {
        const qsizetype n = data_.size();
        if (pos_ >= n)
            return;
        const char c = data_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < n && std::isalpha(static_cast<unsigned char>(data_[pos_]))) {
            // A longer word is cut to 32 letters, but its remaining letters are still consumed so
            // that they do not show up as text.
            if (word.size() < 32)
                word += data_[pos_];
            ++pos_;
        }
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // The minus belongs to the word only with a digit behind it; in "\b-x" it stays in the
        // text.
        if (pos_ < n && data_[pos_] == '-' && pos_ + 1 < n &&
            std::isdigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < n && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
            hasParam = true;
            // Stops adding digits before the number can overflow, yet goes on consuming them;
            // clampInt brings the result into range.
            if (param < 100000000000LL)
                param = param * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < n && data_[pos_] == ' ')
            ++pos_;
        const int value = clampInt(negative ? -param : param);
        // Handled before the test for skipping: the bytes inside a skipped picture may contain
        // braces or backslashes, and reading those as RTF would upset the group count.
        if (word == "bin") {
            // Binary data: skip its bytes whatever they are.
            const qsizetype len = hasParam && value > 0 ? value : 0;
            pos_ = std::min<qsizetype>(n, pos_ + len);
            return;
        }
        if (skipping())
            return;
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        dispatch(word, hasParam, value);
    }

    void controlSymbol(char c)
    {
        if (c == '\'') {
            // Two hex digits; an escape cut short is dropped with the digits it has.
            int v = 0;
            int digits = 0;
            while (digits < 2 && pos_ < data_.size() &&
                   std::isxdigit(static_cast<unsigned char>(data_[pos_]))) {
                // For \'e9 the digits give 14 * 16 + 9 = 233, which is then decoded as a
                // Windows-1252 byte whatever character set the font names.
                v = v * 16 + QByteArray(1, data_[pos_]).toInt(nullptr, 16);
                ++digits;
                ++pos_;
            }
            if (digits < 2)
                v = -1;
            if (v < 0 || skipping())
                return;
            if (ucSkip_ > 0) {
                --ucSkip_;
                return;
            }
            textChar(cp1252::toUnicode(static_cast<unsigned char>(v)));
            return;
        }
        if (c == '*') {
            // An optional destination: nothing here reads any of them.
            if (overflow_ == 0)
                top().dest = Dest::Skip;
            return;
        }
        if (skipping())
            return;
        // A backslash at the end of a line means the same as \par.
        if (c == '\r' || c == '\n') {
            dispatch("par", false, 0);
            return;
        }
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            textChar(QChar(c));
            break;
        case '~':
            textChar(QChar(0x00A0));
            break;
        case '_':
            textChar(QChar(0x2011));
            break;
        default: // \- (optional hyphen), \| and the rest: nothing to show
            break;
        }
    }

    void literalByte(unsigned char b)
    {
        if (skipping())
            return;
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        // The semicolon is the terminator of a font name here and not part of it; in the text it
        // is an ordinary character.
        if (top().dest == Dest::FontTable && b == ';') {
            closeFontName();
            return;
        }
        // An entry without any component is stored as "no colour", which leaves the text in the
        // automatic one. With "{\colortbl ;\red255\green0\blue0;}" entry 0 is empty and entry 1 is
        // red, so \cf1 gives red text.
        if (top().dest == Dest::ColorTable && b == ';') {
            colors_.push_back(colorSet_ ? std::optional<QColor>(QColor(red_, green_, blue_)) : std::nullopt);
            red_ = green_ = blue_ = 0;
            colorSet_ = false;
            return;
        }
        textChar(cp1252::toUnicode(b));
    }

    // The same word can mean different things by destination: \f opens an entry in the font table
    // but selects a font in the text. The tables are therefore handled first and return early.
    void dispatch(const QByteArray &w, bool hasParam, int v)
    {
        Group &g = top();
        CharState &s = g.chr;
        // Switches such as \b turn on without a number or with a nonzero one; \b0 turns off.
        const bool on = !hasParam || v != 0;
        if (g.dest == Dest::FontTable) {
            if (w == "f") {
                // A new \f ends the previous entry even if its semicolon is missing, and replaces
                // an earlier font of the same number.
                closeFontName();
                currentFont_ = v;
                fonts_[v] = FontEntry{};
            } else if (w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" || w == "fscript" ||
                       w == "fdecor" || w == "ftech" || w == "fbidi") {
                if (auto *f = openFont())
                    f->family = QString::fromLatin1(w);
            } else if (w == "fcharset") {
                if (auto *f = openFont())
                    f->charset = v;
            } else if (w == "u") {
                unicodeChar(v);
            }
            return;
        }
        if (g.dest == Dest::ColorTable) {
            const int c = std::clamp(v, 0, 255);
            if (w == "red") {
                red_ = c;
                colorSet_ = true;
            } else if (w == "green") {
                green_ = c;
                colorSet_ = true;
            } else if (w == "blue") {
                blue_ = c;
                colorSet_ = true;
            }
            return;
        }
        // Of what \pard resets, only the alignment is modelled here, hence it shares the branch of
        // \ql.
        if (w == "pard" || w == "ql" || w == "qr" || w == "qc" || w == "qj") {
            g.align = w == "qr"   ? Align::Right
                      : w == "qc" ? Align::Centre
                      : w == "qj" ? Align::Justify
                                  : Align::Left;
            // Kept outside the group as well: closeLastBlock runs when the group that set the
            // alignment may already have been closed.
            align_ = g.align;
        } else if (w == "par" || w == "sect" || w == "page" || w == "row") {
            paragraph();
        } else if (w == "line") {
            textChar(QChar(QChar::LineSeparator));
        } else if (w == "tab" || w == "cell") {
            textChar(QChar(u'\t'));
        } else if (w == "u") {
            unicodeChar(v);
        } else if (w == "uc") {
            g.uc = std::clamp(v, 0, 16);
        } else if (w == "plain") {
            s = CharState{};
        } else if (w == "f") {
            s.font = hasParam ? v : -1;
        } else if (w == "fs") {
            // \fs counts half-points, so \fs17 is 8.5 pt. A missing, zero or negative size falls
            // back to 24.
            s.halfPoints = hasParam && v > 0 ? std::min(v, kMaxHalfPoints) : 24;
        } else if (w == "b") {
            s.bold = on;
        } else if (w == "i") {
            s.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldash" || w == "uldb" || w == "ulth" || w == "ulw" ||
                   w == "ulwave" || w == "uldashd" || w == "uldashdd") {
            s.underline = on;
        } else if (w == "ulnone") {
            s.underline = false;
        } else if (w == "strike") {
            s.strike = on;
        } else if (w == "cf") {
            s.color = std::max(0, v);
        } else if (w == "deff") {
            defaultFont_ = v;
        } else if (w == "deflang") {
            lang_ = v;
        } else if (w == "fonttbl") {
            // Changes the destination of the group that holds the word; the inner group of each
            // font inherits it by the copy in openGroup.
            g.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            g.dest = Dest::ColorTable;
            colors_.clear();
        } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header" ||
                   w == "headerl" || w == "headerr" || w == "headerf" || w == "footer" || w == "footerl" ||
                   w == "footerr" || w == "footerf" || w == "footnote" || w == "annotation" ||
                   w == "fldinst" || w == "xe" || w == "tc" || w == "txe" || w == "rxe" || w == "listtable" ||
                   w == "listoverridetable" || w == "revtbl" || w == "rsidtbl" || w == "filetbl" ||
                   w == "generator" || w == "themedata" || w == "colorschememapping" || w == "datastore" ||
                   w == "latentstyles" || w == "xmlnstbl" || w == "nonshppict") {
            g.dest = Dest::Skip;
        }
        // Anything else (\rtf, \ansi, \ansicpg, \viewkind, \lang, indents, ...) changes
        // nothing that the boxes show.
    }

    void unicodeChar(int v)
    {
        int u = v < 0 ? v + 65536 : v;
        if (u >= 0 && u <= 0xFFFF)
            textChar(QChar(static_cast<char16_t>(u)));
        // Set even when the number was out of range, because the fallback characters follow it all
        // the same.
        ucSkip_ = top().uc;
    }

    // The font being defined, or null when no \f came yet or its name is complete; callers drop
    // what they had for it then.
    FontEntry *openFont()
    {
        auto it = fonts_.find(currentFont_);
        if (it == fonts_.end() || it->second.closed)
            return nullptr;
        return &it->second;
    }

    void closeFontName()
    {
        if (auto *f = openFont()) {
            f->name = f->name.trimmed();
            f->closed = true;
        }
    }

    // Everything that becomes text passes here. A waiting paragraph break is made real first, so
    // that the character lands in the new block; after that a change of format sends off the run
    // gathered so far.
    void textChar(QChar ch)
    {
        Group &g = top();
        if (g.dest == Dest::FontTable) {
            if (auto *f = openFont())
                if (f->name.size() < 256 && !isDroppedChar(ch.unicode()))
                    f->name += ch;
            return;
        }
        if (g.dest != Dest::Text || isDroppedChar(ch.unicode()))
            return;
        if (parPending_)
            realizeParagraph();
        if (!(g.chr == pendingState_) && !pending_.isEmpty())
            flush();
        pendingState_ = g.chr;
        pending_ += ch;
        align_ = g.align;
    }

    // Ends the current block but only notes the break. The next text or the next \par makes the
    // new block, so "a\par b\par" gives two blocks and not a third empty one, while "a\par\par b"
    // does give an empty one between.
    void paragraph()
    {
        if (parPending_)
            realizeParagraph();
        if (doc_.blockCount() >= kMaxParagraphs)
            return; // past the limit the paragraph goes on, its text kept in one piece
        flush();
        closeBlock(top());
        parPending_ = true;
    }

    // Clears the waiting break even at the block limit, where the following text simply continues
    // the last paragraph.
    void realizeParagraph()
    {
        if (doc_.blockCount() < kMaxParagraphs)
            cursor_.insertBlock();
        parPending_ = false;
    }

    // Formats the block when it ends, since an alignment word may come after its text. The
    // character format goes on the block too: it is what keeps the font and size of an empty
    // paragraph.
    void closeBlock(const Group &g)
    {
        QTextBlockFormat bf = cursor_.blockFormat();
        bf.setAlignment(toQt(g.align));
        cursor_.setBlockFormat(bf);
        cursor_.setBlockCharFormat(format(g.chr));
    }

    void closeLastBlock()
    {
        if (parPending_)
            return; // its \par was the end mark of the text
        // With the stack down to its bottom entry the document closed properly and final_ holds
        // its state; otherwise the input was cut and the group still open is the right one.
        Group g = stack_.size() > 1 ? top() : final_;
        // The alignment comes from the last text or alignment word, not from the group, as a
        // closing brace may already have restored an older value.
        g.align = align_;
        closeBlock(g);
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        // A surrogate without its partner (a cut \u pair) becomes the replacement mark.
        for (qsizetype i = 0; i < pending_.size(); ++i) {
            const QChar c = pending_[i];
            if (c.isHighSurrogate() && i + 1 < pending_.size() && pending_[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate())
                pending_[i] = QChar(QChar::ReplacementCharacter);
        }
        cursor_.insertText(pending_, format(pendingState_));
        pending_.clear();
    }

    // An unknown font number falls back to the default font; with that missing too, no family is
    // set. A colour number outside the table, or an empty entry, leaves the foreground unset.
    QTextCharFormat format(const CharState &s) const
    {
        QTextCharFormat f;
        const FontEntry *font = nullptr;
        if (auto it = fonts_.find(s.font >= 0 ? s.font : defaultFont_); it != fonts_.end())
            font = &it->second;
        else if (auto d = fonts_.find(defaultFont_); d != fonts_.end())
            font = &d->second;
        if (font && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        f.setFontPointSize(s.halfPoints / 2.0);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontStrikeOut(s.strike);
        if (s.color >= 0 && s.color < static_cast<int>(colors_.size()) && colors_[s.color])
            f.setForeground(*colors_[s.color]);
        return f;
    }

    // Keyed by name, because the document's formats keep the family name and not the number. Of
    // two entries with the same name the one with the higher number remains.
    void storeFontInfo()
    {
        QVariantMap info;
        for (const auto &[index, f] : fonts_)
            if (!f.name.isEmpty())
                info.insert(f.name, QStringList{f.family, QString::number(f.charset)});
        doc_.setProperty(kFontInfoProperty, info);
        doc_.setProperty(kLangProperty, lang_);
    }

    const QByteArray &data_;
    QTextDocument &doc_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<Group> stack_;
    int overflow_ = 0;
    bool inDocument_ = false;
    int ucSkip_ = 0;
    std::map<int, FontEntry> fonts_;
    int currentFont_ = -1;
    int defaultFont_ = 0;
    int lang_ = kDefaultLang;
    std::vector<std::optional<QColor>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    QString pending_;
    // The format of the characters in pending_; textChar flushes before it changes under waiting
    // text.
    CharState pendingState_;
    Align align_ = Align::Left;
    bool parPending_ = false;
    Group final_;
};

// ---------------------------------------------------------------------------------
// Writer

struct RunFormat {
    QString family;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<QColor> color;
};

struct Run {
    QString text;
    RunFormat fmt;
};

struct Para {
    Align align = Align::Left;
    std::vector<Run> runs;
    RunFormat emptyFmt; // for a paragraph without text: the format of its mark
    bool mark = false;  // ends with \par
};

Align fromQt(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return Align::Right;
    if (a & Qt::AlignHCenter)
        return Align::Centre;
    if (a & Qt::AlignJustify)
        return Align::Justify;
    return Align::Left;
}

// Properties that are not set explicitly are taken from the base font, since the RTF must state
// them and a reader does not know that font.
RunFormat resolve(const QTextCharFormat &f, const QFont &base)
{
    RunFormat r;
    const QStringList families = f.fontFamilies().toStringList();
    r.family = !families.isEmpty() && !families.first().isEmpty() ? families.first() : base.family();
    double pt = f.fontPointSize();
    if (pt <= 0)
        pt = base.pointSizeF() > 0 ? base.pointSizeF() : 12.0;
    // Rounded to the nearest half-point, the finest step RTF has: 8.25 pt becomes 16.5 and is
    // written as 17.
    r.halfPoints = std::clamp(static_cast<int>(std::lround(pt * 2)), 1, kMaxHalfPoints);
    // RTF knows bold or not bold, so weights above Medium count as bold.
    r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : base.bold();
    r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
    r.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                      ? f.fontUnderline()
                      : base.underline();
    r.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : base.strikeOut();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        r.color = f.foreground().color();
    return r;
}

// The tag for a font about which the document carries no information from a file; names not in the
// table get the neutral "fnil".
QString familyTag(const QString &name)
{
    static const std::map<QString, QString> known = {
        {QStringLiteral("times new roman"), QStringLiteral("froman")},
        {QStringLiteral("arial"), QStringLiteral("fswiss")},
        {QStringLiteral("ms sans serif"), QStringLiteral("fswiss")},
        {QStringLiteral("tahoma"), QStringLiteral("fswiss")},
        {QStringLiteral("verdana"), QStringLiteral("fswiss")},
        {QStringLiteral("courier new"), QStringLiteral("fmodern")},
        {QStringLiteral("courier"), QStringLiteral("fmodern")},
        {QStringLiteral("symbol"), QStringLiteral("ftech")},
        {QStringLiteral("wingdings"), QStringLiteral("fnil")},
    };
    auto it = known.find(name.toLower());
    return it != known.end() ? it->second : QStringLiteral("fnil");
}

// Also for a single run() call, as the collected tables and the last written format stay in its
// members.
class Writer {
public:
    explicit Writer(const QTextDocument &doc) : doc_(doc) {}

    // The order is fixed: collect fills the font and colour tables, and the body then refers to
    // them by index. collect leaves at least one paragraph, so font 0, named by \deff0, exists.
    QByteArray run(int from, int to)
    {
        collect(from, to);
        QByteArray out;
        out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang";
        out += QByteArray::number(defaultLanguage(doc_));
        out += "{\\fonttbl";
        const QVariantMap info = doc_.property(kFontInfoProperty).toMap();
        for (int i = 0; i < static_cast<int>(fonts_.size()); ++i) {
            const QString &name = fonts_[i];
            QString tag = familyTag(name);
            int charset = -1;
            if (auto it = info.constFind(name); it != info.constEnd()) {
                const QStringList v = it->toStringList();
                if (v.size() == 2) {
                    if (!v[0].isEmpty())
                        tag = v[0];
                    charset = v[1].toInt();
                }
            }
            out += "{\\f" + QByteArray::number(i) + '\\' + tag.toLatin1();
            if (charset >= 0)
                out += "\\fcharset" + QByteArray::number(charset);
            out += ' ';
            // text() writes to body_, so the font name borrows that buffer and gets the same
            // escapes as the body. The space after the tag is already written, hence no delimiter
            // is due.
            body_.clear();
            needDelim_ = false;
            text(name);
            out += body_ + ";}";
        }
        out += "}\r\n";
        if (!colors_.empty()) {
            // The leading semicolon is the empty entry 0, the automatic colour; real colours start
            // at 1, as colorIndex counts them.
            out += "{\\colortbl ;";
            for (const QColor &c : colors_)
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                       "\\blue" + QByteArray::number(c.blue()) + ';';
            out += "}\r\n";
        }
        body_.clear();
        needDelim_ = false;
        word("\\viewkind4\\uc1");
        bool first = true;
        Align align = Align::Left;
        for (const Para &p : paras_) {
            // \pard goes back to left alignment, so left needs no word of its own. It is repeated
            // only where the alignment changes.
            if (first || p.align != align) {
                word("\\pard");
                if (p.align == Align::Right)
                    word("\\qr");
                else if (p.align == Align::Centre)
                    word("\\qc");
                else if (p.align == Align::Justify)
                    word("\\qj");
                align = p.align;
                first = false;
            }
            if (p.runs.empty()) {
                // The format is written for an empty paragraph too, otherwise it would take the
                // height of the text before it.
                change(p.emptyFmt);
            } else {
                for (const Run &r : p.runs) {
                    change(r.fmt);
                    text(r.text);
                }
            }
            if (p.mark) {
                body_ += "\r\n\\par ";
                needDelim_ = false;
            }
        }
        out += body_;
        out += "}\r\n";
        return out;
    }

private:
    void collect(int from, int to)
    {
        // characterCount includes the separator that Qt keeps after the last block; it cannot be
        // selected and is left out of the range.
        const int end = std::max(0, doc_.characterCount() - 1);
        from = std::clamp(from, 0, end);
        to = std::clamp(to, from, end);
        const QFont base = doc_.defaultFont();
        for (QTextBlock b = doc_.findBlock(from); b.isValid(); b = b.next()) {
            // A block that starts right at the end of the range adds nothing to it, except the
            // last block when the range reaches the document's end. With blocks "ab" and "cd", the
            // range 0 to 3 takes "ab" and its break but no second paragraph.
            if (b.position() > to || (b.position() == to && to != end && !paras_.empty()))
                break;
            Para p;
            p.align = fromQt(b.blockFormat().alignment());
            p.emptyFmt = resolve(b.charFormat(), base);
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                const int fs = std::max(frag.position(), from);
                const int fe = std::min(frag.position() + frag.length(), to);
                if (fs >= fe)
                    continue;
                // Neighbouring fragments can differ in ways that RTF does not carry here; once
                // resolved to the same format they are joined into one run.
                Run r{frag.text().mid(fs - frag.position(), fe - fs), resolve(frag.charFormat(), base)};
                if (!p.runs.empty() && sameFormat(p.runs.back().fmt, r.fmt))
                    p.runs.back().text += r.text;
                else
                    p.runs.push_back(std::move(r));
            }
            const int sep = b.position() + b.length() - 1;
            // A paragraph gets \par when its separator lies inside the range, and the last one
            // also when the range reaches the end. For "ab" and "cd", 0 to 2 gives "ab" without a
            // mark, while 0 to 5 marks both.
            p.mark = sep < to || (!b.next().isValid() && to >= end);
            if (p.runs.empty())
                use(p.emptyFmt);
            for (const Run &r : p.runs)
                use(r.fmt);
            paras_.push_back(std::move(p));
            if (sep >= to)
                break;
        }
        if (paras_.empty()) {
            Para p;
            p.emptyFmt = resolve(QTextCharFormat(), base);
            use(p.emptyFmt);
            paras_.push_back(p);
        }
    }

    static bool sameFormat(const RunFormat &a, const RunFormat &b)
    {
        return a.family == b.family && a.halfPoints == b.halfPoints && a.bold == b.bold &&
               a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
               a.color == b.color;
    }

    // The order of first use gives the index, so it must have seen a format before fontIndex or
    // colorIndex is asked about it.
    void use(const RunFormat &f)
    {
        if (std::find(fonts_.begin(), fonts_.end(), f.family) == fonts_.end())
            fonts_.push_back(f.family);
        if (f.color && std::find(colors_.begin(), colors_.end(), *f.color) == colors_.end())
            colors_.push_back(*f.color);
    }

    int fontIndex(const QString &family) const
    {
        return static_cast<int>(std::find(fonts_.begin(), fonts_.end(), family) - fonts_.begin());
    }

    int colorIndex(const std::optional<QColor> &c) const
    {
        if (!c)
            return 0;
        return static_cast<int>(std::find(colors_.begin(), colors_.end(), *c) - colors_.begin()) + 1;
    }

    // Writes just the differences from the format written last. The start values match a reader's
    // defaults, except font and size, whose -1 forces both out for the first run: bold 10 pt text
    // in the first font begins with \b\f0\fs20.
    void change(const RunFormat &f)
    {
        const int cf = colorIndex(f.color);
        if (cf != cf_)
            word("\\cf" + QByteArray::number(cf));
        if (f.underline != ul_)
            word(f.underline ? "\\ul" : "\\ulnone");
        if (f.bold != b_)
            word(f.bold ? "\\b" : "\\b0");
        if (f.italic != i_)
            word(f.italic ? "\\i" : "\\i0");
        if (f.strike != strike_)
            word(f.strike ? "\\strike" : "\\strike0");
        const int fi = fontIndex(f.family);
        if (fi != font_)
            word("\\f" + QByteArray::number(fi));
        if (f.halfPoints != hp_)
            word("\\fs" + QByteArray::number(f.halfPoints));
        cf_ = cf;
        ul_ = f.underline;
        b_ = f.bold;
        i_ = f.italic;
        strike_ = f.strike;
        font_ = fi;
        hp_ = f.halfPoints;
    }

    // A control word runs on until a character that cannot belong to it, so the delimiter is put
    // off until literal() needs it: \b and then "x" must become "\b x". Another word or an escape
    // starts with a backslash and needs no space.
    void word(const QByteArray &w)
    {
        body_ += w;
        needDelim_ = true;
    }

    void literal(char c)
    {
        if (needDelim_)
            body_ += ' ';
        needDelim_ = false;
        body_ += c;
    }

    void escape(const QByteArray &e)
    {
        body_ += e;
        needDelim_ = false;
    }

    void text(const QString &s)
    {
        static const char hex[] = "0123456789abcdef";
        for (const QChar ch : s) {
            const char16_t u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                escape(QByteArray(1, '\\') + static_cast<char>(u));
            } else if (u == '\t') {
                word("\\tab");
            } else if (u == QChar::LineSeparator) {
                word("\\line");
            } else if (isDroppedChar(u)) {
                continue;
            } else if (u < 0x80) {
                literal(static_cast<char>(u));
            } else if (const int b = cp1252::fromUnicode(ch); b >= 0) {
                escape(QByteArray("\\'") + hex[b >> 4] + hex[b & 15]);
            } else {
                const int v = u >= 0x8000 ? static_cast<int>(u) - 65536 : static_cast<int>(u);
                escape("\\u" + QByteArray::number(v) + '?');
            }
        }
    }

    const QTextDocument &doc_;
    std::vector<Para> paras_;
    std::vector<QString> fonts_;
    std::vector<QColor> colors_;
    QByteArray body_;
    bool needDelim_ = false;
    // The format last written to the body, compared and updated by change().
    int cf_ = 0;
    bool ul_ = false, b_ = false, i_ = false, strike_ = false;
    int font_ = -1;
    int hp_ = -1;
};

} // namespace

// Replaces the whole content of the document. Turning undo off discards its history, so undo
// starts empty afterwards even though the setting itself is restored.
ReadResult read(const QByteArray &data, QTextDocument &doc)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    // One edit for the whole read: the document then settles once at the end instead
    // of after every run of text, which made a paragraph of many runs take minutes.
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    ReadResult r = Reader(data, doc).run();
    edit.endEditBlock();
    doc.setUndoRedoEnabled(undo);
    return r;
}

// The whole document, last paragraph mark included.
QByteArray write(const QTextDocument &doc)
{
    return Writer(doc).run(0, std::max(0, doc.characterCount() - 1));
}

// The range is in QTextDocument positions, where a paragraph break counts as one; values outside
// the document are clamped in collect.
QByteArray write(const QTextDocument &doc, int from, int to)
{
    return Writer(doc).run(from, to);
}

// For content moved from one document to another: formats move with the text, but the font
// properties belong to the document. For a font known to both, the entry of `from` wins; the
// default language is not touched.
void mergeFontInfo(QTextDocument &to, const QTextDocument &from)
{
    QVariantMap info = to.property(kFontInfoProperty).toMap();
    const QVariantMap more = from.property(kFontInfoProperty).toMap();
    for (auto it = more.begin(); it != more.end(); ++it)
        info.insert(it.key(), it.value());
    to.setProperty(kFontInfoProperty, info);
}

int defaultLanguage(const QTextDocument &doc)
{
    const QVariant v = doc.property(kLangProperty);
    return v.isValid() ? v.toInt() : kDefaultLang;
}

void setDefaultLanguage(QTextDocument &doc, int lang)
{
    doc.setProperty(kLangProperty, lang);
}

} // namespace platform::rtf
