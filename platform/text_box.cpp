#include "platform/text_box.h"

#include <QMimeData>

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

} // namespace platform
