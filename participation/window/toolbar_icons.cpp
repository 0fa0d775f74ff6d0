// The pictures of the main toolbars' buttons, drawn at 16 x 16, or the style's own
// for the file commands.

#include "participation/window/toolbar_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace participation {

namespace {

// The pictures of the buttons, drawn at 16 x 16.
QIcon drawnIcon(const QString &key)
{
    QPixmap pm(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(32, 32, 32);
    p.setPen(QPen(ink, 1.5));
    // Draws in whatever pen is current, so a caller wanting another colour sets the pen first. The
    // size is in pixels, which keeps the letter fitted to the picture whatever the screen's
    // resolution.
    auto letter = [&](const QString &text, bool bold, bool italic, bool underline) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(14);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    };
    auto lines = [&](int align) { // 0 left, 1 centre, 2 right, 3 justified
        p.setPen(QPen(ink, 1.2));
        for (int i = 0; i < 5; ++i) {
            // The integer division widens every second gap: the five rows fall at y = 3, 5, 8, 10
            // and 13.
            const int y = 3 + i * 2 + (i > 0 ? i : 0) / 2;
            // Rows 0, 2 and 4 are 12 wide and the others 8, unless justified. A short row
            // therefore starts at x = 2 on the left, 4 centred and 6 on the right.
            const int w = (align == 3 || i % 2 == 0) ? 12 : 8;
            int x = 2;
            if (align == 1)
                x = 2 + (12 - w) / 2;
            else if (align == 2)
                x = 14 - w;
            p.drawLine(QPointF(x, y + 0.5), QPointF(x + w, y + 0.5));
        }
    };
    // A key that matches no branch draws nothing, and the result is a fully transparent picture
    // rather than a null icon.
    if (key == QStringLiteral("Negrita"))
        letter(QStringLiteral("N"), true, false, false);
    else if (key == QStringLiteral("Cursiva"))
        letter(QStringLiteral("K"), false, true, false);
    else if (key == QStringLiteral("Subrayado"))
        letter(QStringLiteral("S"), false, false, true);
    else if (key == QStringLiteral("Alinear a la izquierda"))
        lines(0);
    else if (key == QStringLiteral("Centrar"))
        lines(1);
    else if (key == QStringLiteral("Alinear a la derecha"))
        lines(2);
    else if (key == QStringLiteral("Justificar"))
        lines(3);
    else if (key == QStringLiteral("Imprimir")) {
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    } else if (key == QStringLiteral("Modo automático")) {
        p.setBrush(QColor(40, 120, 200));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        // Changed only after the disc is drawn, so its rim stays in ink and just the letter comes
        // out white.
        p.setPen(Qt::white);
        letter(QStringLiteral("A"), true, false, false);
    } else if (key == QStringLiteral("Añadir")) {
        p.drawRect(QRectF(1.5, 1.5, 7, 7));
        p.drawRect(QRectF(7.5, 7.5, 7, 7));
    } else if (key == QStringLiteral("Aling")) {
        p.drawLine(QPointF(2, 1), QPointF(2, 15));
        p.fillRect(QRectF(3, 3, 10, 3), ink);
        p.fillRect(QRectF(3, 9, 6, 3), ink);
    } else if (key == QStringLiteral("Editar")) {
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
        p.drawLine(QPointF(2, 14), QPointF(5, 14));
    } else if (key == QStringLiteral("tamagno")) {
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(4, 12), QPointF(12, 4));
        // This stroke and the next meet at (12, 4), the end of the diagonal, and make its
        // arrowhead.
        p.drawLine(QPointF(8, 4), QPointF(12, 4));
        p.drawLine(QPointF(12, 4), QPointF(12, 8));
    } else if (key == QStringLiteral("insertar")) {
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        QPainterPath hill;
        hill.moveTo(2, 13);
        hill.lineTo(6, 7);
        hill.lineTo(9, 11);
        hill.lineTo(11, 9);
        hill.lineTo(14, 13);
        // Filling closes the open path from its last point back to the first, which gives the hill
        // its base.
        p.fillPath(hill, QColor(60, 140, 60));
    } else if (key == QStringLiteral("Linea")) {
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    } else if (key == QStringLiteral("Calculadora")) {
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.drawRect(QRectF(4.5, 3.5, 7, 3));
        // Two rows of three keys, with left edges at x = 4.5, 7 and 9.5 and tops at y = 8.5 and
        // 11.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRectF(4.5 + c * 2.5, 8.5 + r * 2.5, 1.5, 1.5), ink);
    } else if (key == QStringLiteral("Tcolor")) {
        letter(QStringLiteral("A"), true, false, false);
        // Painted after the letter, so the bar covers whatever part of it reaches below y = 13.
        p.fillRect(QRectF(2, 13, 12, 3), QColor(220, 0, 0));
    } else if (key == QStringLiteral("CUADRO")) {
        p.setPen(QPen(ink, 1));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        // The inner lines lie at one and two thirds of the 13-wide frame, about 5.83 and 10.17.
        for (int k = 1; k < 3; ++k) {
            p.drawLine(QPointF(1.5 + k * 13.0 / 3, 1.5), QPointF(1.5 + k * 13.0 / 3, 14.5));
            p.drawLine(QPointF(1.5, 1.5 + k * 13.0 / 3), QPointF(14.5, 1.5 + k * 13.0 / 3));
        }
    } else if (key == QStringLiteral("ENTRAR")) {
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock: the
        // arc starts at 60 degrees and sweeps 300, leaving the stretch from 0 to 60 open.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 300 * 16);
        p.drawLine(QPointF(8, 1), QPointF(8, 7));
    } else if (key == QStringLiteral("MEQ")) {
        p.setBrush(QColor(40, 120, 200));
        p.drawEllipse(QRectF(1.5, 3.5, 6, 6));
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(QRectF(8.5, 3.5, 6, 6));
        p.drawLine(QPointF(2, 13), QPointF(14, 13));
    }
    // Ends the painting before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

} // namespace

// The file commands take their picture from the style in force at the time of the call; an icon
// already handed out is not exchanged if the style changes later.
QIcon toolbarIcon(const QString &key)
{
    QStyle *style = QApplication::style();
    if (key == QStringLiteral("Nuevo"))
        return style->standardIcon(QStyle::SP_FileIcon);
    if (key == QStringLiteral("Abrir"))
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (key == QStringLiteral("Guardar"))
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    return drawnIcon(key);
}

} // namespace participation
