#pragma once
// A paste from a clipboard that holds nothing, by each road a person pastes a text box:
// the paste key, Shift+Insert, the middle button, a drop and the context menu's "Pegar".
// On the desktop an empty clipboard offers data of no format; the offscreen platform
// offers no data at all, so the clipboard is given such data by hand.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace testsupport {

enum class PasteRoad { Keys, ShiftInsert, MiddleButton, Drop, ContextMenu };

// What the desktop's clipboard (and its X11 selection) gives once nothing is copied.
inline void emptyClipboard()
{
    QClipboard *clip = QGuiApplication::clipboard();
    clip->clear();
    const QMimeData *now = clip->mimeData();
    if (!now || !now->formats().isEmpty())
        clip->setMimeData(new QMimeData);
    if (clip->supportsSelection()) {
        clip->clear(QClipboard::Selection);
        clip->setMimeData(new QMimeData, QClipboard::Selection);
    }
}

// The widget that takes the mouse and drops of `box`: a scrolled box's viewport, the
// line edit inside a spin box or an editable combo box.
inline QWidget *mouseTarget(QWidget *box)
{
    if (auto *a = qobject_cast<QAbstractScrollArea *>(box))
        return a->viewport();
    if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        return c->lineEdit();
    if (qobject_cast<QAbstractSpinBox *>(box))
        if (auto *line = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            return line;
    return box;
}

// The right button on `target` at `at` and, in the context menu it opens, "Pegar" chosen
// as a person chooses it, whether the menu offers it or greys it; a menu still open after
// the click is closed. Some menus run their own loop (a spin box's), so the menu is met
// from a timer. Returns whether a menu with "Pegar" showed.
inline bool pasteFromContextMenu(QWidget *target, QPoint at)
{
    bool shown = false;
    bool done = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction *a : menu->actions()) {
            const QString caption = a->text().remove(QLatin1Char('&'));
            if (caption.startsWith(QLatin1String("Pegar")) || caption.startsWith(QLatin1String("Paste"))) {
                shown = true;
                // Down to it and Enter, as a hand on the keys does: Qt 6.8's menus take no
                // click before real mouse moves over them, which the offscreen desktop does not
                // give. A greyed entry is skipped by the keys as it ignores a click.
                for (int i = 0; a->isEnabled() && i < 2 * menu->actions().size() && menu->activeAction() != a;
                     ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                if (a->isEnabled() && menu->activeAction() == a)
                    QTest::keyClick(menu, Qt::Key_Return);
                break;
            }
        }
        if (QApplication::activePopupWidget() == menu)
            menu->close();
        done = true;
    });
    poll.start();
    QTest::mousePress(target, Qt::RightButton, {}, at);
    // The window system turns the right button into a context menu event; QTest's button
    // reaches the widget straight, so the event is sent as the window system sends it.
    if (!done && !QApplication::activePopupWidget()) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &menuEvent);
    }
    const bool met = QTest::qWaitFor([&] { return done; }, 3000);
    poll.stop();
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    return met && shown;
}

// Pastes into `box`, which has the focus, by `road`, what the clipboard holds; a drop
// brings data of no format, as a drag from a program that offers nothing does.
inline void pasteBy(PasteRoad road, QWidget *box)
{
    QWidget *target = mouseTarget(box);
    const QPoint at(target->width() - 4, target->height() / 2);
    switch (road) {
    case PasteRoad::Keys:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteRoad::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteRoad::MiddleButton:
        QTest::mouseClick(target, Qt::MiddleButton, {}, at);
        break;
    case PasteRoad::Drop: {
        QMimeData nothing;
        QDragEnterEvent enter(at, Qt::CopyAction, &nothing, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &nothing, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &nothing, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        break;
    }
    case PasteRoad::ContextMenu:
        QVERIFY2(pasteFromContextMenu(target, at), "no context menu with \"Pegar\" showed");
        break;
    }
}

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::PasteRoad)

namespace testsupport {

// Each road, by the name a table's rows give it.
struct NamedPasteRoad {
    const char *name;
    PasteRoad road;
};
inline constexpr NamedPasteRoad kPasteRoads[] = {{"Ctrl+V", PasteRoad::Keys},
                                                 {"Shift+Insert", PasteRoad::ShiftInsert},
                                                 {"middle button", PasteRoad::MiddleButton},
                                                 {"drop", PasteRoad::Drop}};
// The roads of a one-line field: those of a text box and its context menu's "Pegar".
inline constexpr NamedPasteRoad kLinePasteRoads[] = {{"Ctrl+V", PasteRoad::Keys},
                                                     {"Shift+Insert", PasteRoad::ShiftInsert},
                                                     {"middle button", PasteRoad::MiddleButton},
                                                     {"drop", PasteRoad::Drop},
                                                     {"context menu", PasteRoad::ContextMenu}};

} // namespace testsupport
