#pragma once
// The lines a rich text box's layout holds, as the slip layout and the text composers
// read them: for every paragraph, where each of its lines starts and how many
// characters it takes. A paragraph with no lines is one the box does not show.

#include "platform/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace testsupport {

using BoxLines = QList<QList<QPair<int, int>>>;

inline BoxLines boxLines(QTextDocument &doc)
{
    BoxLines out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        doc.documentLayout()->blockBoundingRect(b);
        QList<QPair<int, int>> lines;
        const QTextLayout *tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i)
            lines.append({tl->lineAt(i).textStart(), tl->lineAt(i).textLength()});
        out.append(lines);
    }
    return out;
}

inline BoxLines boxLines(platform::RichTextBox &box)
{
    return boxLines(*box.document());
}

// One line of a shown box: its text and its rectangle in the box widget's pixels.
struct ShownLine {
    QString text;
    QRectF rect;
};

inline QList<ShownLine> shownLines(platform::RichTextBox &box)
{
    QList<ShownLine> out;
    QTextDocument &doc = *box.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF block = doc.documentLayout()->blockBoundingRect(b);
        const QTextLayout *tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i) {
            const QTextLine l = tl->lineAt(i);
            out.append({b.text().mid(l.textStart(), l.textLength()),
                        l.naturalTextRect().translated(block.topLeft())});
        }
    }
    return out;
}

// True when every paragraph of the box has at least one line.
inline bool everyParagraphLaidOut(platform::RichTextBox &box)
{
    for (const auto &paragraph : boxLines(box))
        if (paragraph.isEmpty())
            return false;
    return true;
}

} // namespace testsupport
