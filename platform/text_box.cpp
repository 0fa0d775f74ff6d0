#include "platform/text_box.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

namespace platform {

bool offersPaste(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

PlainTextBox::PlainTextBox(QWidget *parent) : QPlainTextEdit(parent) {}

PlainTextBox::PlainTextBox(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent) {}

bool PlainTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return offersPaste(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    if (offersPaste(source))
        QPlainTextEdit::insertFromMimeData(source);
}

namespace {

// The line edit a key sent to `target` edits: the field itself, or the one inside a spin
// box or an editable combo box, which hand it their keys straight (no filter sees them
// there). Null when there is none or it takes no typing.
QLineEdit *editedLine(QObject *target)
{
    QLineEdit *line = qobject_cast<QLineEdit *>(target);
    if (!line) {
        if (auto *combo = qobject_cast<QComboBox *>(target))
            line = combo->lineEdit();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(target))
            line = spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    }
    return line && !line->isReadOnly() ? line : nullptr;
}

bool offersText(const QMimeData *source)
{
    return source && !source->text().isEmpty();
}

bool clipboardOffersText(QClipboard::Mode mode)
{
    const QClipboard *clip = QGuiApplication::clipboard();
    return offersText(clip->mimeData(mode));
}

// What the paste keys read: the clipboard, or on X11 with Ctrl+Shift+Insert the selection,
// as the line edit itself reads them.
QClipboard::Mode modeOfPasteKey(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        QGuiApplication::clipboard()->supportsSelection())
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

// Whether the middle button pastes a text there: only where the desktop keeps a selection
// and it holds one. The line edit moves its caret on the press, losing the selection, and
// pastes on the release; elsewhere the press alone would lose the selection.
bool middleButtonPastes()
{
    return QGuiApplication::clipboard()->supportsSelection() && clipboardOffersText(QClipboard::Selection);
}

const char kGuardName[] = "platform::OneLineFieldGuard";

class OneLineFieldGuard : public QObject {
public:
    explicit OneLineFieldGuard(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(kGuardName));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Paste) && editedLine(watched) &&
                !clipboardOffersText(modeOfPasteKey(key))) {
                key->accept();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
                qobject_cast<QLineEdit *>(watched) && editedLine(watched) && !middleButtonPastes()) {
                event->accept();
                return true;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (qobject_cast<QLineEdit *>(watched) && editedLine(watched) &&
                !offersText(static_cast<QDropEvent *>(event)->mimeData())) {
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void guardOneLineFields(QCoreApplication &app)
{
    if (app.findChild<QObject *>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new OneLineFieldGuard(&app));
}

} // namespace platform
