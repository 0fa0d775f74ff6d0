#include "participation/window/design_pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace participation::design {

namespace {

QImage canvas(int w, int h, const QColor &fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace

platform::Picture placeholderPicture()
{
    QImage img = canvas(167, 183, QColor(236, 255, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 170, 160), 2, Qt::DashLine));
    p.drawRect(QRectF(4, 4, 159, 175));
    // A framed landscape: the usual sign for "a picture goes here".
    p.setPen(QPen(QColor(120, 140, 130), 2));
    p.setBrush(QColor(210, 230, 220));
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
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(90, 110, 100));
    p.drawText(QRectF(0, 128, 167, 40), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Doble click para\nponer una imagen"));
    return platform::Picture::fromImage(img);
}

platform::Picture lotteryPictureHorizontal()
{
    QImage img = canvas(342, 45, QColor(236, 255, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 342, 0);
    g.setColorAt(0, QColor(0, 70, 140));
    g.setColorAt(1, QColor(0, 120, 190));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 2, 340, 41), 8, 8);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(26);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(255, 215, 0));
    p.drawText(QRectF(0, 0, 342, 45), Qt::AlignCenter, QStringLiteral("Lotería Nacional"));
    return platform::Picture::fromImage(img);
}

platform::Picture lotteryPictureVertical()
{
    QImage img = canvas(32, 283, QColor(236, 255, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 90, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 1, 28, 281), 6, 6);
    p.translate(16, 141);
    p.rotate(-90);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(18);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(255, 215, 0));
    p.drawText(QRectF(-141, -16, 283, 32), Qt::AlignCenter, QStringLiteral("Lotería Nacional"));
    return platform::Picture::fromImage(img);
}

platform::Picture slipBackground(int index)
{
    const int h = index == 0 ? 280 : 374;
    QImage img = canvas(794, h, QColor(236, 255, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint guilloche of the kind printed slips carry, darker on the third one.
    const QColor ink = index == 2 ? QColor(180, 215, 195) : QColor(205, 232, 215);
    p.setPen(QPen(ink, 1));
    for (int i = 0; i < 794; i += 12) {
        QPainterPath wave;
        wave.moveTo(i, 0);
        for (int y = 0; y <= h; y += 8)
            wave.lineTo(i + 6 * ((y / 8) % 2 ? 1 : -1), y);
        p.drawPath(wave);
    }
    p.setPen(QPen(QColor(120, 170, 140), 2));
    p.drawRect(QRectF(3, 3, 788, h - 6));
    return platform::Picture::fromImage(img);
}

platform::Picture makerLogo(int width, int height, bool professional)
{
    // DalvoraV4 in greens, Korvad in blues; the same seal and name.
    const QColor dark = professional ? QColor(0, 60, 130) : QColor(0, 100, 60);
    const QColor light = professional ? QColor(40, 120, 200) : QColor(40, 160, 100);
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, dark);
    g.setColorAt(1, light);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, height - 2, height - 2));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(int(height * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, height - 2, height - 2), Qt::AlignCenter,
               professional ? QStringLiteral("K") : QStringLiteral("D"));
    if (width > height + 10) {
        f.setPixelSize(int(height * 0.4));
        p.setFont(f);
        p.setPen(dark);
        p.drawText(QRectF(height + 4, 0, width - height - 4, height), Qt::AlignVCenter | Qt::AlignLeft,
                   professional ? QStringLiteral("KORVAD") : QStringLiteral("DALVORA"));
    }
    return platform::Picture::fromImage(img);
}

} // namespace participation::design
