/*
 * Paints the picture placeholder and the slip backgrounds into images in memory and hands them
 * over as platform pictures. Every call draws a new image, so a caller that wants one shared
 * picture must keep the result.
 */
#include "participation/printing/slip_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace participation::design {

platform::Picture placeholderPicture()
{
    QImage img(167, 183, QImage::Format_RGB32);
    img.fill(QColor(236, 255, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 170, 160), 2, Qt::DashLine));
    p.drawRect(QRectF(4, 4, 159, 175));
    // A framed landscape: the usual sign for "a picture goes here".
    p.setPen(QPen(QColor(120, 140, 130), 2));
    p.setBrush(QColor(210, 230, 220));
    // Centred across the image, (167 - 91) / 2 = 38; the hills and the sun are placed relative to
    // this frame and move with it.
    const QRectF frame(38, 50, 91, 70);
    p.drawRect(frame);
    QPainterPath hills;
    hills.moveTo(frame.left(), frame.bottom());
    hills.lineTo(frame.left() + 30, frame.top() + 35);
    hills.lineTo(frame.left() + 50, frame.top() + 52);
    hills.lineTo(frame.left() + 68, frame.top() + 28);
    hills.lineTo(frame.right(), frame.bottom());
    hills.closeSubpath();
    p.setBrush(QColor(140, 180, 150));
    p.drawPath(hills);
    p.setBrush(QColor(240, 200, 90));
    p.drawEllipse(QPointF(frame.left() + 22, frame.top() + 16), 7, 7);
    QFont f(QStringLiteral("Arial"));
    // Sized in pixels, so the caption does not depend on the image's resolution.
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(90, 110, 100));
    p.drawText(QRectF(0, 128, 167, 40), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Doble click para\nponer una imagen"));
    return platform::Picture::fromImage(img);
}

platform::Picture slipBackground(int index)
{
    // Any index other than 0 gets the taller picture.
    const int h = index == 0 ? 280 : 374;
    QImage img(794, h, QImage::Format_RGB32);
    img.fill(QColor(236, 255, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint guilloche of the kind printed slips carry, darker on the third one.
    const QColor ink = index == 2 ? QColor(180, 215, 195) : QColor(205, 232, 215);
    p.setPen(QPen(ink, 1));
    for (int i = 0; i < 794; i += 12) {
        QPainterPath wave;
        wave.moveTo(i, 0);
        // The x position swings between i - 6 and i + 6 every 8 pixels, so neighbouring lines run
        // parallel, 12 pixels apart. With a height of 374 the last point lies at 368.
        for (int y = 0; y <= h; y += 8)
            wave.lineTo(i + 6 * ((y / 8) % 2 ? 1 : -1), y);
        p.drawPath(wave);
    }
    p.setPen(QPen(QColor(120, 170, 140), 2));
    p.drawRect(QRectF(3, 3, 788, h - 6));
    return platform::Picture::fromImage(img);
}

} // namespace participation::design
