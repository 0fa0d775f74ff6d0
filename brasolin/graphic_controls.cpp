#include "brasolin/graphic_controls.h"

#include "platform/units.h"

#include <QPainter>
#include <cmath>

namespace brasolin {

namespace {

constexpr double TwipsPorCm = platform::units::TwipsPerInchCm;

double cmPixelsF(double cm)
{
    return platform::units::twipsToPixels(cm * TwipsPorCm);
}

} // namespace

double twipsCm(double twips)
{
    return twips / TwipsPorCm;
}

int cmPixels(double cm)
{
    return int(std::lround(cmPixelsF(cm)));
}

double pixelsCm(double pixels)
{
    return twipsCm(platform::units::pixelsToTwips(pixels));
}

namespace {

// The painter's coordinates are pixels; the controls think in centimetres.
QPointF px(double xCm, double yCm)
{
    return {cmPixelsF(xCm), cmPixelsF(yCm)};
}

QRectF pxRect(const QRectF &cm)
{
    return {px(cm.left(), cm.top()), px(cm.right(), cm.bottom())};
}

} // namespace

GraphicControl::GraphicControl(PictureBox *container) : container_(container)
{
    container_->controls_.append(this);
}

GraphicControl::~GraphicControl()
{
    container_->controls_.removeOne(this);
}

void GraphicControl::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void GraphicControl::changed() const
{
    container_->update();
}

ShapeControl::ShapeControl(PictureBox *container) : GraphicControl(container) {}

void ShapeControl::move(double left, double top, double width, double height)
{
    rect_ = QRectF(left, top, width, height);
    changed();
}

void ShapeControl::setBorderColor(const QColor &color)
{
    color_ = color;
    changed();
}

void ShapeControl::paint(QPainter &painter) const
{
    painter.setPen(QPen(color_, 1));
    painter.setBrush(Qt::NoBrush);
    // The border lies inside the rectangle, as the old shapes drew it.
    painter.drawRect(pxRect(rect_).adjusted(0.5, 0.5, -0.5, -0.5));
}

LineControl::LineControl(PictureBox *container) : GraphicControl(container) {}

void LineControl::setEnds(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

void LineControl::paint(QPainter &painter) const
{
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(px(x1_, y1_), px(x2_, y2_));
}

ImageControl::ImageControl(PictureBox *container) : GraphicControl(container) {}

void ImageControl::move(double left, double top, double width, double height)
{
    rect_ = QRectF(left, top, width, height);
    changed();
}

void ImageControl::setStretch(bool stretch)
{
    stretch_ = stretch;
    changed();
}

void ImageControl::setPicture(const platform::Picture &picture)
{
    picture_ = picture;
    if (!stretch_ && !picture_.isNull()) {
        const QSizeF natural = picture_.naturalSizeTwips();
        rect_.setSize({twipsCm(natural.width()), twipsCm(natural.height())});
    }
    changed();
}

void ImageControl::paint(QPainter &painter) const
{
    if (picture_.isNull())
        return;
    picture_.draw(painter, pxRect(rect_));
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::moveCm(double left, double top, double width, double height)
{
    placeCm(this, left, top, width, height);
}

void PictureBox::placeCm(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(cmPixels(left), cmPixels(top), cmPixels(width), cmPixels(height));
}

double PictureBox::ScaleWidth() const
{
    return pixelsCm(width());
}

double PictureBox::ScaleHeight() const
{
    return pixelsCm(height());
}

void PictureBox::setBackColor(const QColor &color)
{
    back_ = color;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    border_ = style;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    for (const GraphicControl *c : controls_)
        if (c->Visible())
            c->paint(painter);
    if (border_ != 0) {
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace brasolin
