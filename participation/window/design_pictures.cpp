/*
 * Paints the window pictures at run time with gradients, rounded shapes and text, so no image data
 * is needed. Each function draws on a fresh image and returns it wrapped as a platform::Picture;
 * nothing is cached or shared between calls.
 */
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
    // A new QImage holds undefined pixels, so it has to be filled. The format has no alpha: the
    // fill colour stays visible outside the rounded corners.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace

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
    // The origin moves to the middle before the turn, so the text rectangle can be centred on it.
    // After -90 degrees the x axis points up: the 283 runs along the picture's height and the
    // lettering reads from bottom to top.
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

platform::Picture makerLogo(int width, int height, bool professional)
{
    // DalvoraV4 in greens, Korvad in blues; the same seal and name.
    const QColor dark = professional ? QColor(0, 60, 130) : QColor(0, 100, 60);
    const QColor light = professional ? QColor(40, 120, 200) : QColor(40, 160, 100);
    // Has an alpha channel, unlike the lottery pictures, so whatever lies behind shows around the
    // seal.
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, dark);
    g.setColorAt(1, light);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    // Both sides come from the height, which makes a circle at the left edge whatever the width.
    p.drawEllipse(QRectF(1, 1, height - 2, height - 2));
    QFont f(QStringLiteral("Times New Roman"));
    // Sizes are cut to whole pixels: a height of 43 gives 30 here and 17 for the name.
    f.setPixelSize(int(height * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, height - 2, height - 2), Qt::AlignCenter,
               professional ? QStringLiteral("K") : QStringLiteral("D"));
    // The name needs room beside the seal. At height 50 a width of 60 shows the seal alone; 61
    // also draws the name, in the 7 pixels left after the gap.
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
