/*
 * Measures the captions of a window's labels, buttons and group boxes against the room they have,
 * and looks for words of Qt's English left in them. clippedCaptions walks the visible children,
 * gets a Need from labelNeed, buttonNeed or groupNeed, cuts its room to what the ancestors leave
 * on screen, compares the sizes and then looks for siblings lying on the text. englishCaptions
 * makes the same walk but hands the texts to englishIn. Both return report lines, so an empty list
 * means nothing was found. The measures come from the widgets' present geometry, so the window
 * must be laid out before the call.
 */
#include "support/captions_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {

namespace {

// The text a control shows: its access-key marks taken out ("&&" shows one "&").
QString shownText(const QString &caption)
{
    // "&Abrir" gives "Abrir" and "A && B" gives "A & B": the mark is skipped and the character
    // after it is taken unread. A "&" at the very end marks nothing and stays.
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out.append(caption[i]);
    }
    return out;
}

// Names a control in a report line by its class, its object name and the text in quotes.
QString describe(const QWidget &w, const QString &text)
{
    const QString name = w.objectName().isEmpty() ? QStringLiteral("(sin nombre)") : w.objectName();
    // One arg() call with three strings fills the places in a single pass, so a "%1" inside a
    // caption is not taken for a place.
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w.metaObject()->className()), name, text);
}

// The part of `w` that its ancestors up to the window leave on screen, in w's frame.
QRect unclipped(const QWidget &w)
{
    // Each step adds a widget's position, so `offset` is w's origin in the parent being looked at,
    // and the parent's rectangle moved by -offset is in w's frame. For w at (10, 5) in a 100x50
    // parent that is (-10, -5) at 100x50. The walk stops at the window, so parentWidget() is not
    // null inside the loop.
    QRect r = w.rect();
    QPoint offset;
    for (const QWidget *p = &w; p && !p->isWindow(); p = p->parentWidget()) {
        offset += p->pos();
        r &= p->parentWidget()->rect().translated(-offset);
    }
    return r;
}

// What a caption takes and what it is given, both in the control's own frame. The width is
// compared for every Need, the height only when `wrapped` is set.
struct Need {
    QRect text; // where the text is drawn, in the control's frame
    QRect room; // where it may be drawn
    bool wrapped = false;
    // The stretches of a one-line text between its runs of blanks: a caption that
    // leaves a run of blanks leaves room there for a box the window puts in it.
    QList<QRect> inked;
};

// The parts of `text`, drawn at `drawn` in `fm`, that are not runs of two or more blanks.
QList<QRect> inkedStretches(const QString &text, const QFontMetrics &fm, const QRect &drawn)
{
    // For "ab   cd" the first stretch is characters 0 and 1, the run of three blanks is skipped,
    // and the second starts at character 5, placed by the advance of the five characters before
    // it. A single blank stays inside its stretch.
    QList<QRect> out;
    if (text.contains(u'\n'))
        return {drawn};
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype gap = text.indexOf(QStringLiteral("  "), start);
        if (gap < 0)
            gap = text.size();
        // Text that begins with a run of blanks has its gap at `start`, and no empty stretch is
        // added for it.
        if (gap > start) {
            const int left = fm.horizontalAdvance(text.left(start));
            const int width = fm.horizontalAdvance(text.mid(start, gap - start));
            out.append(QRect(drawn.left() + left, drawn.top(), width, drawn.height()));
        }
        start = gap;
        while (start < text.size() && text[start] == u' ')
            ++start;
    }
    return out;
}

// Text of `size` aligned in `room` as the control draws it.
QRect aligned(QSize size, const QRect &room, Qt::Alignment a)
{
    // The size is kept even when it exceeds the room, which is what lets the caller see an
    // overflow. The fixed direction keeps AlignLeft on the left.
    return QStyle::alignedRect(Qt::LeftToRight, a, size, room);
}

std::optional<Need> labelNeed(const QLabel &l)
{
    // A label without text, or one that shows a picture, has no caption to measure.
    if (l.text().isEmpty() || !l.pixmap().isNull())
        return std::nullopt;
    QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetrics fm(l.font());
    int indent = l.indent();
    // A negative indent is Qt's "choose for me": half the width of an "x" when the label has a
    // frame, otherwise none.
    if (indent < 0)
        indent = l.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (indent > 0) {
        const Qt::Alignment a = l.alignment();
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    const bool rich =
        l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    QSize size;
    if (rich) {
        QTextDocument doc;
        // A text document has a margin of its own by default, which would be counted as text here.
        doc.setDocumentMargin(0);
        doc.setDefaultFont(l.font());
        doc.setHtml(l.text());
        if (l.wordWrap())
            doc.setTextWidth(room.width());
        // Rounded up, so that a fraction of a pixel still counts as a needed pixel.
        size = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    } else {
        // A label reads "&" as an access-key mark only when it has a buddy; without one the
        // character is drawn and must be measured.
        const QString text = l.buddy() ? shownText(l.text()) : l.text();
        if (l.wordWrap()) {
            // The height given is far more than a caption takes, so only the width makes the text
            // wrap.
            size = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text)
                       .size();
        } else {
            int width = 0;
            for (const QString &line : text.split(u'\n'))
                width = std::max(width, fm.horizontalAdvance(line));
            size = QSize(width, fm.height() * int(text.count(u'\n') + 1));
        }
    }
    // The label is measured as if lying down: the room's axes are swapped, the text is centred,
    // and the result is swapped back. In a room 20 wide and 100 high, a 60x14 text lands at (20,
    // 3) lying down, so it is drawn at (3, 20) as 14x60. `wrapped` is true so that the height,
    // which is now the text's length, is compared too.
    if (l.property("verticalText").toBool()) {
        // Drawn upright, from the bottom up: its length runs along the label's height.
        const QRect turned(room.top(), room.left(), room.height(), room.width());
        const QRect d = aligned(size, turned, Qt::AlignCenter);
        const QRect drawn(d.top(), d.left(), d.height(), d.width());
        return Need{drawn, room, true, {drawn}};
    }
    const QRect drawn = aligned(size, room, l.alignment());
    QList<QRect> inked{drawn};
    // Blanks can be located by advances only in plain text on one line; rich or wrapped text
    // counts as one solid rectangle.
    if (!rich && !l.wordWrap())
        inked = inkedStretches(l.buddy() ? shownText(l.text()) : l.text(), fm, drawn);
    return Need{drawn, room, l.wordWrap(), inked};
}

std::optional<Need> buttonNeed(const QAbstractButton &b)
{
    const QString text = shownText(b.text());
    if (text.isEmpty())
        return std::nullopt;
    const QFontMetrics fm(b.font());
    // The option is filled by hand because the buttons' own initStyleOption is protected.
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    QSize size(fm.horizontalAdvance(text), fm.height());
    // The icon and a gap of 4 pixels stand beside the text and take their share of the width.
    if (!b.icon().isNull())
        size.rwidth() += b.iconSize().width() + 4;
    QStyle *style = b.style();
    if (qobject_cast<const QToolButton *>(&b)) {
        // A tool button is laid out by its bar at the size it asks for.
        const auto &t = static_cast<const QToolButton &>(b);
        if (t.toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        const QSize hint = t.sizeHint();
        // Both rectangles are one pixel high, so the comparison is between the width asked for and
        // the width given.
        const QRect drawn(QPoint(0, 0), QSize(hint.width(), 1));
        return Need{drawn, QRect(QPoint(0, 0), QSize(t.width(), 1)), false, {drawn}};
    }
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&b))
        contents = QStyle::SE_RadioButtonContents;
    // For check boxes and radio buttons the style leaves the indicator out of this rectangle, so
    // only the room beside it counts.
    const QRect room = style->subElementRect(contents, &opt, &b);
    const Qt::Alignment a =
        contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    const QRect drawn = aligned(size, room, a);
    QList<QRect> inked{drawn};
    // With an icon the text no longer starts at the left of `drawn`, so the stretches would be
    // misplaced.
    if (b.icon().isNull())
        inked = inkedStretches(text, fm, drawn);
    return Need{drawn, room, false, inked};
}

std::optional<Need> groupNeed(const QGroupBox &g)
{
    if (g.title().isEmpty())
        return std::nullopt;
    // The sub-controls must name the check box when there is one, since the style moves the title
    // to make place for it.
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g.alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g.isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    return Need{label, g.rect(), false, {label}};
}

// Words of Qt's dialogs in English that Spanish never writes: the texts of Qt's file,
// print and page set-up dialogs, less the words their Spanish shares and those the
// programs' own Spanish uses ("&Ok", the "Shift" key).
const QStringList &englishWords()
{
    // Entries must be lower-case runs of unaccented letters, because englishIn compares such runs.
    static const QStringList words =
        QStringLiteral(
            "abort about advanced already another anyway apply automatic back banner be big billing binding "
            "bookmarks bottom by cancel change characters choose classified close collate commas computer "
            "confidential conflicts copies copy correct could create current custom cut date day defaults "
            "delete detail details directories directory discard double drive duplex end even exists export "
            "fewer file filename files find first fit fix folder form forward found from given go grayscale "
            "greater height help hidden hide hold hyphen ignore immediately inches indefinitely invalid job "
            "kind landscape last layout left list location long look margin margins marks millimeters mode "
            "modified my name new next night none note numbers odd off one order orientation out output "
            "overwrite page pages paper parent paste per pica places points portrait preview previous print "
            "printer printing prints priority program properties protected range ranges recent redo remove "
            "rename replace reset restore retry reverse right save scheduled second secret select selection "
            "separated set settings setup sheet short shortcut show side sidebar sided size small some "
            "specific specify standard start sure than them there this those time together top try turn two "
            "type unclassified undo unknown up used uses using value verify view was weekend width writable "
            "write yes zoom")
            .split(u' ');
    return words;
}

} // namespace

QStringList englishIn(const QString &text)
{
    QStringList found;
    QString plain = text;
    // Marks go first, or "Sa&ve" would be read as "Sa" and "ve". An accented letter also ends a
    // run: "página" gives "p" and "gina".
    plain.remove(u'&');
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (auto it = word.globalMatch(plain); it.hasNext();) {
        const QString w = it.next().captured().toLower();
        if (englishWords().contains(w))
            found.append(w);
    }
    return found;
}

QStringList englishCaptions(QWidget &window)
{
    QStringList out;
    auto look = [&out](const QWidget &w, const QString &text) {
        const QStringList words = englishIn(text);
        if (!words.isEmpty())
            out.append(describe(w, text) + QStringLiteral(": ") + words.join(u' '));
    };
    look(window, window.windowTitle());
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // isVisibleTo leaves out pages and controls hidden within the window; a child that is a
        // window itself, such as a dialog, is not part of this one.
        if (!w->isVisibleTo(&window) || w->isWindow())
            continue;
        look(*w, w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            look(*w, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            look(*w, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            look(*w, g->title());
    }
    return out;
}

QStringList clippedCaptions(QWidget &window)
{
    QStringList out;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || w->isWindow())
            continue;
        std::optional<Need> need;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            need = labelNeed(*l);
            text = l->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            need = buttonNeed(*b);
            text = b->text();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            need = groupNeed(*g);
            text = g->title();
        }
        if (!need)
            continue;
        const QRect onScreen = unclipped(*w);
        if (onScreen.isEmpty())
            continue; // outside its parent altogether, as a page not shown
        // With 100 pixels of room of which a parent shows 70, a text of 80 is reported. For
        // wrapped text one pixel of height is forgiven: 41 in a room of 40 passes, 42 does not.
        const QRect room = need->room & onScreen;
        // A wrapped text may lose a pixel of its last line's gap below the descenders.
        if (need->text.width() > room.width() || (need->wrapped && need->text.height() > room.height() + 1)) {
            out.append(describe(*w, text) + QStringLiteral(": necesita %1x%2 px, tiene %3x%4")
                                                .arg(need->text.width())
                                                .arg(need->text.height())
                                                .arg(room.width())
                                                .arg(room.height()));
            // A caption already reported is not tested for covering, so a control gives at most
            // one line.
            continue;
        }
        // A control of the same parent on the text: stacked above, it hides part of
        // it; below, it draws its own frame and face through it.
        // The text's run across the control's whole height: the line box it stands in.
        QList<QRect> drawn;
        for (const QRect &stretch : need->inked) {
            // Moved into the parent's frame, the one the siblings' geometry() uses.
            QRect d = stretch.translated(w->pos());
            d.setTop(w->y() + room.top());
            d.setBottom(w->y() + room.bottom());
            drawn.append(d);
        }
        // Only direct children of the same parent are compared. Those that let the mouse through
        // are passed over as overlays, and the first one found on the text ends the search.
        for (QObject *sibling : w->parentWidget()->children()) {
            auto *other = qobject_cast<QWidget *>(sibling);
            if (!other || other == w || other->isWindow() || !other->isVisibleTo(&window) ||
                other->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            if (std::any_of(drawn.cbegin(), drawn.cend(),
                            [other](const QRect &d) { return other->geometry().intersects(d); })) {
                out.append(describe(*w, text) + QStringLiteral(": tapado por ") + describe(*other, {}));
                break;
            }
        }
    }
    return out;
}

void grabForLooking(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("SUITE_GRABS");
    if (folder.isEmpty())
        return;
    // Makes the missing parent folders too.
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace testsupport
