#include "platform/rich_text.h"

#include "platform/codepage1252.h"
#include "platform/errors.h"
#include "platform/rtf.h"
#include "platform/text_box.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>

namespace platform {

// Holds back the change signals while code rewrites the box; when the outermost one
// ends, Change and SelChange are emitted once each if something did change.
class RichTextBox::Quiet {
public:
    explicit Quiet(RichTextBox &box) : box_(box) { ++box_.quiet_; }
    ~Quiet()
    {
        if (--box_.quiet_ == 0) {
            if (box_.edited_) {
                box_.edited_ = false;
                emit box_.ContentChange();
            }
            box_.contentMayHaveChanged();
            box_.selectionMayHaveChanged();
        }
    }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    RichTextBox &box_;
};

namespace {

void insertPlain(QTextCursor &c, const QString &text, const QTextCharFormat &cf, const QTextBlockFormat &bf)
{
    QString line;
    auto put = [&] {
        if (!line.isEmpty())
            c.insertText(line, cf);
        line.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            put();
            c.insertBlock(bf, cf);
        } else if (ch == u'\v') {
            line += QChar(QChar::LineSeparator);
        } else if (ch == QChar::ParagraphSeparator) {
            put();
            c.insertBlock(bf, cf);
        } else if (ch.unicode() >= 0x20 || ch == u'\t') {
            line += ch;
        }
    }
    put();
}

QString oldText(QString s)
{
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    s.replace(QChar::LineSeparator, QChar(u'\v'));
    return s;
}

int alignmentCode(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return RichTextBox::rtfRight;
    if (a & Qt::AlignHCenter)
        return RichTextBox::rtfCenter;
    return RichTextBox::rtfLeft;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    // The old control's look: no scroll bars, a small inset, a single-line frame, no
    // context menu (the slip uses the right button to grab boxes).
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::PreventContextMenu);
    document()->setDocumentMargin(1);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    setFont(f);
    document()->setDefaultFont(f);
    setBorderStyle(1);
    updatePalette();
    // A new format for the first paragraph's mark (every RTF read and every plain text
    // set gives one) throws away that paragraph's lines but is reported as a change of
    // no characters, so the layout lays nothing out again: the paragraph shows blank
    // and reads as no lines until the width changes, which never happens to a box
    // already shown. Widening the change to the whole paragraph while it is being
    // reported has the layout redo it at once.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        if (removed != 0 || added != 0)
            return;
        const QTextBlock b = document()->findBlock(from);
        if (b.isValid())
            document()->markContentsDirty(b.position(), b.length());
    });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (quiet_ == 0) {
            emit ContentChange();
            contentMayHaveChanged();
        } else {
            edited_ = true;
        }
    });
    // Where an edit leaves the caret, known before the caret's own signals come.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        const QTextCursor c = textCursor();
        editAnchor_ = c.anchor();
        editCaret_ = c.position();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        caretMayHaveMoved();
        if (quiet_ == 0)
            selectionMayHaveChanged();
    });
    connect(this, &QTextEdit::selectionChanged, this, [this] {
        caretMayHaveMoved();
        if (quiet_ == 0)
            selectionMayHaveChanged();
    });
}

void RichTextBox::caretMayHaveMoved()
{
    const QTextCursor c = textCursor();
    if (c.anchor() == editAnchor_ && c.position() == editCaret_)
        return;
    editAnchor_ = c.anchor();
    editCaret_ = c.position();
    endEdit();
}

void RichTextBox::contentMayHaveChanged()
{
    QString now = Text();
    const bool forced = forceChange_;
    forceChange_ = false;
    if (now == lastText_ && !forced)
        return;
    lastText_ = std::move(now);
    emit Change();
}

void RichTextBox::selectionMayHaveChanged()
{
    const int s = SelStart();
    const int l = SelLength();
    if (s == lastStart_ && l == lastLength_)
        return;
    lastStart_ = s;
    lastLength_ = l;
    emit SelChange();
}

// ---------------------------------------------------------------------------------
// Positions

int RichTextBox::toQtPosition(int position) const
{
    if (position <= 0)
        return 0;
    int o = 0;
    int q = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int len = b.length() - 1;
        if (position <= o + len)
            return q + (position - o);
        o += len;
        q += len;
        if (!b.next().isValid())
            return q;
        // Between the carriage return and the line feed: the next paragraph's start.
        if (position == o + 1)
            return q + 1;
        o += 2;
        q += 1;
    }
    return q;
}

int RichTextBox::fromQtPosition(int qtPosition) const
{
    const int end = document()->characterCount() - 1;
    qtPosition = std::clamp(qtPosition, 0, end);
    return qtPosition + document()->findBlock(qtPosition).blockNumber();
}

int RichTextBox::TextLength() const
{
    return document()->characterCount() - 1 + document()->blockCount() - 1;
}

void RichTextBox::qtSelection(int &start, int &end) const
{
    const QTextCursor c = textCursor();
    start = c.selectionStart();
    end = c.selectionEnd();
}

void RichTextBox::select(int qtStart, int qtEnd)
{
    const int last = document()->characterCount() - 1;
    QTextCursor c(document());
    c.setPosition(std::clamp(qtStart, 0, last));
    c.setPosition(std::clamp(qtEnd, 0, last), QTextCursor::KeepAnchor);
    Quiet q(*this);
    setTextCursor(c);
}

// ---------------------------------------------------------------------------------
// Whole content

QString RichTextBox::Text() const
{
    QString out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin())
            out += QStringLiteral("\r\n");
        out += b.text();
    }
    out.replace(QChar::LineSeparator, QChar(u'\v'));
    return out;
}

QTextCharFormat RichTextBox::replacedFormat() const
{
    // The format of the first character the selection covers, or the format that the
    // caret would type with.
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return c.charFormat();
    QTextCursor first(document());
    first.setPosition(c.selectionStart());
    first.setPosition(c.selectionStart() + 1, QTextCursor::KeepAnchor);
    return first.charFormat();
}

void RichTextBox::setText(const QString &text)
{
    // Even the same text is set again, in one format, as the control did; Change is
    // emitted only when the text differs.
    Quiet q(*this);
    const QTextCharFormat cf = replacedFormat();
    const QTextBlockFormat bf = textCursor().blockFormat();
    document()->setUndoRedoEnabled(false);
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockFormat(bf);
    c.setBlockCharFormat(cf);
    insertPlain(c, text, cf, bf);
    document()->setUndoRedoEnabled(true);
    setTextCursor(QTextCursor(document()));
}

QByteArray RichTextBox::TextRTF() const
{
    return rtf::write(*document());
}

void RichTextBox::setTextRTF(const QByteArray &data)
{
    if (data == TextRTF())
        return;
    Quiet q(*this);
    forceChange_ = true; // a change of format alone is a change of the box too
    rtf::read(data, *document());
    document()->setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(true);
    setTextCursor(QTextCursor(document()));
}

// ---------------------------------------------------------------------------------
// Selection

int RichTextBox::SelStart() const
{
    int s, e;
    qtSelection(s, e);
    return fromQtPosition(s);
}

int RichTextBox::SelLength() const
{
    int s, e;
    qtSelection(s, e);
    return fromQtPosition(e) - fromQtPosition(s);
}

void RichTextBox::setSelStart(int start)
{
    if (start < 0)
        platform::raise(err::InvalidPropertyValue);
    const int q = toQtPosition(start);
    select(q, q);
    // A start between a carriage return and its line feed reads back as the next
    // paragraph's start, but a length set next counts from where it was put.
    lastSetStart_ = start;
    lastSetQt_ = q;
}

void RichTextBox::setSelLength(int length)
{
    if (length < 0)
        platform::raise(err::InvalidPropertyValue);
    const QTextCursor c = textCursor();
    const int start = !c.hasSelection() && c.position() == lastSetQt_ ? lastSetStart_ : SelStart();
    select(toQtPosition(start), toQtPosition(start + length));
}

QString RichTextBox::SelText() const
{
    return oldText(textCursor().selectedText());
}

void RichTextBox::setSelText(const QString &text)
{
    Quiet q(*this);
    const QTextCharFormat cf = replacedFormat();
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    insertPlain(c, text, cf, c.blockFormat());
    c.endEditBlock();
    setTextCursor(c);
    endEdit();
}

QByteArray RichTextBox::SelRTF() const
{
    int s, e;
    qtSelection(s, e);
    return rtf::write(*document(), s, e);
}

void RichTextBox::setSelRTF(const QByteArray &data)
{
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    const rtf::ReadResult r = rtf::read(data, part);
    if (!r.wasRtf) {
        setSelText(cp1252::decode(data)); // plain text is inserted as such
        return;
    }
    Quiet q(*this);
    rtf::mergeFontInfo(*document(), part); // the next write names the fonts as they came
    QTextCursor c = textCursor();
    const bool atEnd = c.selectionEnd() >= document()->characterCount() - 1;
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertFragment(QTextDocumentFragment(&part));
    if (r.trailingParagraph && !atEnd)
        c.insertBlock();
    c.endEditBlock();
    setTextCursor(c);
    endEdit();
}

template <class T, class Get> std::optional<T> RichTextBox::uniform(Get get) const
{
    int s, e;
    qtSelection(s, e);
    if (s == e)
        return get(textCursor().charFormat());
    std::optional<T> value;
    for (QTextBlock b = document()->findBlock(s); b.isValid() && b.position() < e; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= s || f.position() >= e)
                continue;
            const T v = get(f.charFormat());
            if (!value)
                value = v;
            else if (!(*value == v))
                return std::nullopt;
        }
    }
    if (!value) // only paragraph marks are selected
        return get(document()->findBlock(s).charFormat());
    return value;
}

std::optional<QString> RichTextBox::SelFontName() const
{
    const QString base = document()->defaultFont().family();
    return uniform<QString>([&](const QTextCharFormat &f) {
        const QStringList l = f.fontFamilies().toStringList();
        return l.isEmpty() || l.first().isEmpty() ? base : l.first();
    });
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double base = document()->defaultFont().pointSizeF();
    return uniform<double>([&](const QTextCharFormat &f) {
        const double pt = f.fontPointSize();
        return pt > 0 ? pt : base;
    });
}

std::optional<bool> RichTextBox::SelBold() const
{
    return uniform<bool>([](const QTextCharFormat &f) { return f.fontWeight() > QFont::Medium; });
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return uniform<bool>([](const QTextCharFormat &f) { return f.fontItalic(); });
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return uniform<bool>([](const QTextCharFormat &f) { return f.fontUnderline(); });
}

std::optional<QColor> RichTextBox::SelColor() const
{
    const QColor base = palette().color(QPalette::Text);
    return uniform<QColor>([&](const QTextCharFormat &f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
                   ? f.foreground().color()
                   : base;
    });
}

std::optional<int> RichTextBox::SelAlignment() const
{
    int s, e;
    qtSelection(s, e);
    const QTextBlock first = document()->findBlock(s);
    const QTextBlock last = document()->findBlock(e > s ? e - 1 : s);
    const int a = alignmentCode(first.blockFormat().alignment());
    for (QTextBlock b = first.next(); b.isValid() && b.blockNumber() <= last.blockNumber(); b = b.next())
        if (alignmentCode(b.blockFormat().alignment()) != a)
            return std::nullopt;
    return a;
}

void RichTextBox::applyCharFormat(const QTextCharFormat &f)
{
    Quiet q(*this);
    QTextCursor c = textCursor();
    c.mergeCharFormat(f);
    // An empty paragraph keeps the format in its mark, so that the box's RTF has it.
    if (!c.hasSelection() && c.block().length() == 1)
        c.mergeBlockCharFormat(f);
    setTextCursor(c);
}

void RichTextBox::setSelFontName(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    applyCharFormat(f);
}

void RichTextBox::setSelFontSize(double points)
{
    if (!(points > 0) || points > 1638)
        platform::raise(err::InvalidPropertyValue);
    QTextCharFormat f;
    f.setFontPointSize(points);
    applyCharFormat(f);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyCharFormat(f);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    applyCharFormat(f);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    applyCharFormat(f);
}

void RichTextBox::setSelColor(const QColor &color)
{
    QTextCharFormat f;
    f.setForeground(color);
    applyCharFormat(f);
}

void RichTextBox::setSelAlignment(int alignment)
{
    Qt::Alignment a;
    switch (alignment) {
    case rtfLeft:
        a = Qt::AlignLeft;
        break;
    case rtfRight:
        a = Qt::AlignRight;
        break;
    case rtfCenter:
        a = Qt::AlignHCenter;
        break;
    default:
        platform::raise(err::InvalidPropertyValue);
    }
    Quiet q(*this);
    int s, e;
    qtSelection(s, e);
    const QTextBlock first = document()->findBlock(s);
    const QTextBlock last = document()->findBlock(e > s ? e - 1 : s);
    QTextCursor c(document());
    c.beginEditBlock();
    for (QTextBlock b = first; b.isValid() && b.blockNumber() <= last.blockNumber(); b = b.next()) {
        c.setPosition(b.position());
        QTextBlockFormat bf = b.blockFormat();
        bf.setAlignment(a);
        c.setBlockFormat(bf);
    }
    c.endEditBlock();
}

// ---------------------------------------------------------------------------------
// Find, lines, undo

int RichTextBox::Find(const QString &text, int start, int end, int options)
{
    const QString all = Text();
    if (text.isEmpty())
        return -1;
    start = std::max(0, start);
    if (end < 0 || end > all.size())
        end = static_cast<int>(all.size());
    const Qt::CaseSensitivity cs = options & rtfMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = all.indexOf(text, start, cs); at >= 0 && at + text.size() <= end;
         at = all.indexOf(text, at + 1, cs)) {
        if (options & rtfWholeWord) {
            if (at > 0 && isWordChar(all[at - 1]))
                continue;
            if (at + text.size() < all.size() && isWordChar(all[at + text.size()]))
                continue;
        }
        const int pos = static_cast<int>(at);
        if (!(options & rtfNoHighlight))
            select(toQtPosition(pos), toQtPosition(pos + static_cast<int>(text.size())));
        return pos;
    }
    return -1;
}

int RichTextBox::GetLineFromChar(int position)
{
    // A hidden box has not been laid out at its width yet: do it now, as a resize would.
    if (lineWrapMode() == WidgetWidth) {
        const qreal w = std::max(1, width() - 2 * frameWidth());
        if (document()->textWidth() != w)
            document()->setTextWidth(w);
    }
    const int q = toQtPosition(std::max(0, position));
    const QTextBlock target = document()->findBlock(q);
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    int line = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b); // lays the block out
        const QTextLayout *tl = b.layout();
        const int count = std::max(1, tl ? tl->lineCount() : 1);
        if (b == target) {
            const QTextLine l = tl ? tl->lineForTextPosition(q - b.position()) : QTextLine();
            return line + (l.isValid() ? l.lineNumber() : count - 1);
        }
        line += count;
    }
    return std::max(0, line - 1);
}

void RichTextBox::Undo()
{
    Quiet q(*this);
    undo();
    endEdit();
}

void RichTextBox::endEdit()
{
    // Qt merges a typed or inserted text into the undo step before it while the
    // document counts as modified; marking it unmodified closes that step. Nothing
    // else reads the document's modified flag: the design's changes are the window's.
    document()->setModified(false);
}

void RichTextBox::clearUndo()
{
    document()->clearUndoRedoStacks();
    endEdit();
}

bool RichTextBox::CanUndo() const
{
    return document()->isUndoAvailable();
}

// ---------------------------------------------------------------------------------
// Look

QColor RichTextBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

void RichTextBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Base, color);
    setPalette(p);
    updatePalette();
}

void RichTextBox::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        platform::raise(err::InvalidPropertyValue);
    borderStyle_ = style;
    if (style == 1) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void RichTextBox::setHideSelection(bool hide)
{
    hideSelection_ = hide;
    updatePalette();
}

void RichTextBox::updatePalette()
{
    QPalette p = palette();
    if (hideSelection_) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Inactive, QPalette::Text));
    } else {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(p);
}

// ---------------------------------------------------------------------------------
// Events

void RichTextBox::focusInEvent(QFocusEvent *e)
{
    QTextEdit::focusInEvent(e);
    emit GotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent *e)
{
    QTextEdit::focusOutEvent(e);
    emit LostFocus();
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTextEdit::mouseDoubleClickEvent(e);
    emit DblClick();
}

void RichTextBox::emitMouse(QMouseEvent *e, int which)
{
    auto code = [](Qt::MouseButtons b) {
        return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    };
    const Qt::KeyboardModifiers m = e->modifiers();
    const int shift =
        (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const QPointF p = viewport()->mapTo(this, e->position().toPoint());
    const double x = units::pixelsToTwips(p.x());
    const double y = units::pixelsToTwips(p.y());
    if (which == 0)
        emit MouseDown(code(e->button()), shift, x, y);
    else if (which == 1)
        emit MouseMove(code(e->buttons()), shift, x, y);
    else
        emit MouseUp(code(e->button()), shift, x, y);
}

void RichTextBox::mousePressEvent(QMouseEvent *e)
{
    // The mouse places the caret, even where it already was: the edit under way ends.
    endEdit();
    QTextEdit::mousePressEvent(e);
    emitMouse(e, 0);
}

void RichTextBox::keyPressEvent(QKeyEvent *e)
{
    QTextEdit::keyPressEvent(e);
    // The box's own undo and redo keys end the edit as the menu's undo does.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))
        endEdit();
}

void RichTextBox::mouseMoveEvent(QMouseEvent *e)
{
    QTextEdit::mouseMoveEvent(e);
    emitMouse(e, 1);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    QTextEdit::mouseReleaseEvent(e);
    emitMouse(e, 2);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return offersPaste(source) && QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (offersPaste(source))
        QTextEdit::insertFromMimeData(source);
}

} // namespace platform
