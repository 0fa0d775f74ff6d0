#pragma once
// A paste from a clipboard that holds nothing, by each road a person pastes a text box:
// the paste key, Shift+Insert, the middle button and a drop. On the desktop an empty
// clipboard offers data of no format; the offscreen platform offers no data at all, so
// the clipboard is given such data by hand.

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace testsupport {

enum class PasteRoad { Keys, ShiftInsert, MiddleButton, Drop };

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

// The widget that takes the mouse and drops of `box`: a scrolled box's viewport.
inline QWidget *mouseTarget(QWidget *box)
{
    if (auto *a = qobject_cast<QAbstractScrollArea *>(box))
        return a->viewport();
    return box;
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

} // namespace testsupport
