#pragma once
// The pointer as the screen gives it, on a main window's slip: each event goes in at a
// point of the shown window and reaches whatever the window shows there, as a person's
// pointer does (a widget-addressed QTest event would skip that choice). Points are in
// the window's pixels; the keys go to the widget that has the focus.

#include "participation/window/slip_objects.h"
#include "support/test_support.h"

#include <QApplication>
#include <QRect>
#include <QTextCursor>
#include <QWindow>
#include <QtTest>

namespace testsupport {

inline QWindow *screenOf(QWidget &window)
{
    return window.window()->windowHandle();
}

// The window shown and active, so that a click gives the focus as on the desktop.
inline bool shownActive(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window) && testsupport::activate(&window);
}

inline QPoint onWindow(const QWidget &w, QPoint p)
{
    return w.mapTo(w.window(), p);
}

// Where the caret stands before the character at document position `position`.
inline QPoint textPoint(participation::SlipBox &box, int position)
{
    QTextCursor c(box.document());
    c.setPosition(position);
    return onWindow(*box.viewport(), box.cursorRect(c).center());
}

// A box's frame, and the whole of what it draws, in the window's pixels.
inline QRect frameOnWindow(const participation::SlipBox &box)
{
    return QRect(onWindow(box, box.frameOnWidget().topLeft()), box.frameOnWidget().size());
}

inline QRect drawnOnWindow(const participation::SlipBox &box)
{
    return QRect(onWindow(box, QPoint(0, 0)), box.size());
}

inline void clickAt(QWidget &window, QPoint p, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(screenOf(window), Qt::LeftButton, mods, p);
}

inline void doubleClickAt(QWidget &window, QPoint p)
{
    QTest::mouseDClick(screenOf(window), Qt::LeftButton, {}, p);
}

// A right-button drag by `delta`, in two steps, released where the pointer ends.
inline void rightDragAt(QWidget &window, QPoint from, QPoint delta)
{
    QWindow *s = screenOf(window);
    QTest::mousePress(s, Qt::RightButton, {}, from);
    QTest::mouseMove(s, from + delta / 2);
    QTest::mouseMove(s, from + delta);
    QTest::mouseRelease(s, Qt::RightButton, {}, from + delta);
}

// A left-button drag from one point to another, released there.
inline void leftDragAt(QWidget &window, QPoint from, QPoint to)
{
    QWindow *s = screenOf(window);
    QTest::mousePress(s, Qt::LeftButton, {}, from);
    QTest::mouseMove(s, (from + to) / 2);
    QTest::mouseMove(s, to);
    QTest::mouseRelease(s, Qt::LeftButton, {}, to);
}

// Text typed where the focus is; "\n" is the Enter key.
inline void typeKeys(QWidget &window, const QString &text)
{
    for (const QChar c : text) {
        QWidget *f = window.focusWidget() ? window.focusWidget() : &window;
        if (c == u'\n')
            QTest::keyClick(f, Qt::Key_Return);
        else
            QTest::keyClicks(f, QString(c));
    }
}

} // namespace testsupport
