#pragma once
// How a box of the shown slip is aligned, read as the user reads it: the alignment key
// the toolbar presses once the box is clicked, and where each line of its text stands
// in the box.

#include "participation/window/slip_objects.h"
#include "participation/window/slip_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QList>
#include <QPair>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace testsupport {

// Clicks box `index`, coming from box 13 (or 12 for 13 itself) so that the click
// enters it, and answers the alignment key the toolbar then shows pressed, or the
// pressed keys joined by "+" when there is not exactly one.
inline QString alignmentKeyShown(participation::SlipWindow &w, int index)
{
    for (const int i : {index == 13 ? 12 : 13, index})
        QTest::mouseClick(w.RichTextBox2[std::size_t(i)]->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QStringList down;
    for (const char *key : {"Alinear a la izquierda", "Centrar", "Alinear a la derecha", "Justificar"})
        if (QAction *b = w.Button(QString::fromUtf8(key)); b && b->isChecked())
            down << QString::fromUtf8(key);
    return down.join(u'+');
}

// For every line the box lays out, the room left of its text and right of it, pixels.
inline QList<QPair<qreal, qreal>> lineMargins(platform::RichTextBox &box)
{
    QList<QPair<qreal, qreal>> out;
    QTextDocument &doc = *box.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        doc.documentLayout()->blockBoundingRect(b);
        const QTextLayout *tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            if (line.textLength() == 0)
                continue;
            const QRectF text = line.naturalTextRect();
            out.append({text.left() - line.x(), line.x() + line.width() - text.right()});
        }
    }
    return out;
}

} // namespace testsupport
