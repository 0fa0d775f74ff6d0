#pragma once
// What a box of the slip shows of the lines it runs past its frame, read from grabs: the
// box's own drawing (a grab of the box alone, which has no ground past its frame) set
// beside a grab of the whole shown window, pixel by pixel, so a neighbour painted over
// the lines counts them as hidden.

#include "participation/window/slip_objects.h"
#include "platform/printer.h"
#include "support/box_frame_roads.h"
#include "support/box_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace testsupport {

// The dark pixels `box` draws inside `onWin` (window pixels), and how many of them the
// shown window does not show dark, the caret's aside.
struct BoxInk {
    int drawn = 0;
    int hidden = 0;
};

inline BoxInk inkShown(QWidget &window, participation::SlipBox &box, const QRect &onWin)
{
    const QImage own = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = onWindow(box, QPoint(0, 0));
    const QRect area = onWin.intersected(QRect(at, own.size())).intersected(shown.rect());
    // The caret of the box being edited inverts what lies under it: it is no ink.
    QRegion carets;
    for (participation::SlipBox *b : window.findChildren<participation::SlipBox *>())
        if (b->hasFocus()) {
            const QRect c = b->cursorRect();
            carets += QRect(onWindow(*b->viewport(), c.topLeft()), c.size()).adjusted(-1, 0, 1, 0);
        }
    BoxInk ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = own.pixel(x - at.x(), y - at.y());
            if (qAlpha(p) < 250 || qGray(p) > 96 || carets.contains(QPoint(x, y)))
                continue;
            ++ink.drawn;
            if (qGray(shown.pixel(x, y)) > 128)
                ++ink.hidden;
        }
    return ink;
}

// The lines of `box` that run past its frame over `neighbour`'s frame, each with the
// part of it over that frame, in the window's pixels.
struct LineOver {
    ShownLine line;
    QRect overNeighbour;
};

inline QList<LineOver> linesOver(participation::SlipBox &box, const participation::SlipBox &neighbour)
{
    QList<LineOver> out;
    const QRect frame = frameOnWindow(box);
    for (const ShownLine &l : shownLines(box)) {
        const QRect r = l.rect.toAlignedRect();
        const QRect onWin(onWindow(*box.viewport(), r.topLeft()), r.size());
        const QRect over = onWin.intersected(frameOnWindow(neighbour));
        if (onWin.bottom() > frame.bottom() && !l.text.trimmed().isEmpty() && over.height() >= 4)
            out.append({l, over});
    }
    return out;
}

// Every pixel the glyphs of `box`'s lines past its frame ink over `neighbour`'s frame
// shows dark on the window; `when` names the step. The answer is what fails, or empty.
inline QString overflowInkShown(QWidget &window, participation::SlipBox &box,
                                const participation::SlipBox &neighbour, const QString &when)
{
    const QList<LineOver> over = linesOver(box, neighbour);
    if (over.isEmpty())
        return when + QStringLiteral(": no line over the neighbour");
    for (const LineOver &o : over) {
        const BoxInk ink = inkShown(window, box, o.overNeighbour);
        if (ink.drawn < 10 || ink.hidden != 0)
            return QStringLiteral("%1: \"%2\" over %3 shows %4 of its %5 dark pixels")
                .arg(when, o.line.text, neighbour.objectName())
                .arg(ink.drawn - ink.hidden)
                .arg(ink.drawn);
    }
    return {};
}

// Lines typed with Enter at the end of `up` until two of them run over `low`'s frame,
// then a click (`click`, at a window point of the box's frame alone) into `low` and back
// into `up`: after every step the typed lines show over `low` as the page prints them.
// Each click's grab is left in the temp folder as `<shot>_<box index>.png`.
inline void overflowStaysShown(QWidget &w, participation::SlipBox &up, participation::SlipBox &low,
                               const std::function<void(participation::SlipBox &, QPoint)> &click,
                               const QString &shot)
{
    clickAt(w, textPoint(up, 1));
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&up));
    QTest::keyClick(&up, Qt::Key_End, Qt::ControlModifier);
    for (int i = 2; i < 16 && linesOver(up, low).size() < 2; ++i)
        typeKeys(w, QStringLiteral("\nlinea%1").arg(i));
    QVERIFY2(linesOver(up, low).size() >= 2,
             qPrintable(QString(up.Text()).replace(QStringLiteral("\r\n"), QStringLiteral("|"))));
    QString fault = overflowInkShown(w, up, low, QStringLiteral("typed"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (participation::SlipBox *clicked : {&low, &up}) {
        const QPoint p = textPoint(*clicked, 1);
        QVERIFY(frameOnWindow(*clicked).contains(p));
        QVERIFY(!frameOnWindow(clicked == &up ? low : up).contains(p));
        click(*clicked, p);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        w.grab().save(QDir::tempPath() + QStringLiteral("/%1_%2.png").arg(shot).arg(clicked->Index()));
        fault = overflowInkShown(w, up, low, QStringLiteral("after a click into ") + clicked->objectName());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// The caret of `box`, which has the focus, shows where it stands over `neighbour`'s
// frame: it inverts what lies under it, so where the neighbour's own drawing (a grab of
// it alone) is light, the shown window is dark in most of the caret's rows. The answer
// is what fails, or empty.
inline QString caretShown(QWidget &window, participation::SlipBox &box, participation::SlipBox &neighbour)
{
    const QRect c = box.cursorRect();
    const QRect caret =
        QRect(onWindow(*box.viewport(), c.topLeft()), c.size()).intersected(frameOnWindow(neighbour));
    if (!box.hasFocus() || caret.height() < 4)
        return QStringLiteral("no caret of %1 over %2").arg(box.objectName(), neighbour.objectName());
    const QImage own = neighbour.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = onWindow(neighbour, QPoint(0, 0));
    int rows = 0, dark = 0;
    for (int y = caret.top(); y <= caret.bottom(); ++y) {
        bool room = false, inked = false;
        for (int x = caret.left(); x <= caret.right(); ++x) {
            const QRgb p = own.pixel(x - at.x(), y - at.y());
            if (qGray(p) <= 160)
                continue; // the neighbour's own ink, which the caret turns light
            room = true;
            inked = inked || qGray(shown.pixel(x, y)) <= 96;
        }
        rows += room;
        dark += room && inked;
    }
    if (rows < 4 || dark * 4 < rows * 3)
        return QStringLiteral("the caret of %1 over %2 shows in %3 of %4 rows")
            .arg(box.objectName(), neighbour.objectName())
            .arg(dark)
            .arg(rows);
    return {};
}

// Every line of `box` past its frame over `neighbour` is printed at the height below the
// box's first printed line that the window shows it at, within 3 pixels. `runs` are the
// printed text runs of the slip, the first slip's first. The answer is what fails, or
// empty.
inline QString overflowPrintedAsShown(participation::SlipBox &box, const participation::SlipBox &neighbour,
                                      const QList<platform::PrintCall> &runs)
{
    const auto printed = [&](const QString &text) {
        return std::find_if(runs.cbegin(), runs.cend(),
                            [&](const platform::PrintCall &c) { return c.text == text; });
    };
    const QList<ShownLine> lines = shownLines(box);
    const auto anchor = std::find_if(lines.cbegin(), lines.cend(),
                                     [&](const ShownLine &l) { return printed(l.text) != runs.cend(); });
    const QList<LineOver> over = linesOver(box, neighbour);
    if (anchor == lines.cend() || over.isEmpty())
        return QStringLiteral("no line of the box printed, or none over the neighbour");
    const double anchorY = printed(anchor->text)->at.y();
    for (const LineOver &o : over) {
        const auto it = printed(o.line.text);
        if (it == runs.cend())
            return QStringLiteral("\"%1\" not printed").arg(o.line.text);
        const double printedBelow = it->at.y() - anchorY;
        const double shownBelow = (o.line.rect.top() - anchor->rect.top()) * 15;
        if (qAbs(printedBelow - shownBelow) > 45)
            return QStringLiteral("\"%1\": %2 twips below \"%3\" on paper, %4 shown")
                .arg(o.line.text)
                .arg(printedBelow)
                .arg(anchor->text)
                .arg(shownBelow);
    }
    return {};
}

} // namespace testsupport
