#pragma once
// How a box of the slip is aligned, read as the user reads it: the alignment key the
// toolbar presses once the box is clicked, where each line of its text stands in the
// shown box, and where each printed line stands in the box on the recording printer.

#include "participation/window/slip_objects.h"
#include "participation/window/slip_window.h"
#include "platform/printer.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPair>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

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

// The runs of text printed inside box `index` on the first slip of page 1, each with
// the room left of it and right of it in the box's frame, twips; a run wider than the
// box has less than none on both sides. The slip is found by its rule line, the first
// thick line of the page, and the box's frame is the window's from there.
inline QList<QPair<double, double>> printedMargins(const platform::RecordingBackend &r,
                                                   participation::SlipWindow &w, int index)
{
    using platform::PrintCall;
    using platform::units::cmToTwips;
    QList<QPair<double, double>> out;
    const QList<PrintCall> lineas = r.callsOf(PrintCall::Line);
    const auto regla = std::find_if(lineas.begin(), lineas.end(),
                                    [](const PrintCall &c) { return c.page == 1 && c.width == 2; });
    if (regla == lineas.end())
        return out;
    const participation::LineaCm linea = w.Line1Cm();
    const QPointF desde = regla->at - QPointF(cmToTwips(linea.X1), cmToTwips(linea.Y1));
    const participation::SlipBox &box = *w.RichTextBox2[std::size_t(index)];
    const QRectF marco(cmToTwips(box.Left()) + desde.x(), cmToTwips(box.Top()) + desde.y(),
                       cmToTwips(box.Width()), cmToTwips(box.Height()));
    for (const PrintCall &c : r.callsOf(PrintCall::Glyphs)) {
        if (c.page != 1 || c.positions.isEmpty() || c.positions.size() != c.text.size() ||
            !box.Text().contains(c.text.trimmed()))
            continue;
        QFont f(c.fontName);
        f.setPixelSize(qRound(c.fontSize * 20)); // a pixel a twip
        f.setBold(c.bold);
        f.setItalic(c.italic);
        const double inicio = c.positions.first().x();
        const double fin = c.positions.last().x() + QFontMetricsF(f).horizontalAdvance(c.text.back());
        const double y = c.positions.first().y();
        const bool dentro = inicio >= marco.left() - 20 || fin > marco.right();
        if (y >= marco.top() - 1 && y < marco.bottom() && inicio < marco.right() && dentro)
            out.append({inicio - marco.left(), marco.right() - fin});
    }
    return out;
}

} // namespace testsupport
