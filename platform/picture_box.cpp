#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace platform {

namespace {

// 96 dots an inch, in dots a metre.
constexpr int kPuntosMetro = 3780;

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    imagen_ = nuevaImagen(size());
}

QImage PictureBox::nuevaImagen(QSize size) const
{
    // A box without a ground of its own keeps what lies under it visible.
    QImage im(size.expandedTo(QSize(1, 1)),
              back_.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    im.setDotsPerMeterX(kPuntosMetro);
    im.setDotsPerMeterY(kPuntosMetro);
    im.fill(back_);
    return im;
}

void PictureBox::Cls()
{
    imagen_ = nuevaImagen(size());
    trazos_.clear();
    x_ = 0;
    y_ = 0;
    update();
}

void PictureBox::Print(const QString &texto, double hastaX)
{
    const QFontMetricsF fm(font(), &imagen_);
    if (!texto.isEmpty()) {
        QPainter p(&imagen_);
        p.setFont(font());
        p.setPen(fore_);
        if (hastaX >= 0)
            p.setClipRect(QRectF(0, 0, std::max(0.0, hastaX), imagen_.height()));
        p.drawText(QPointF(x_, y_ + fm.ascent()), texto);
        trazos_.append({true, QPointF(x_, y_), QPointF(x_ + fm.horizontalAdvance(texto), y_), texto, font()});
        update();
    }
    x_ = 0;
    y_ += fm.height();
}

void PictureBox::Line(double x1, double y1, double x2, double y2)
{
    QPainter p(&imagen_);
    p.setPen(QPen(fore_, 1));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    trazos_.append({false, QPointF(x1, y1), QPointF(x2, y2), QString(), QFont()});
    x_ = x2;
    y_ = y2;
    update();
}

double PictureBox::TextWidth(const QString &texto) const
{
    return QFontMetricsF(font(), &imagen_).horizontalAdvance(texto);
}

double PictureBox::TextHeight(const QString &texto) const
{
    (void)texto;
    return QFontMetricsF(font(), &imagen_).height();
}

void PictureBox::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void PictureBox::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void PictureBox::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void PictureBox::setBackColor(const QColor &c)
{
    back_ = c;
    setAttribute(Qt::WA_OpaquePaintEvent, c.alpha() == 255);
    Cls();
}

QStringList PictureBox::textos() const
{
    QStringList r;
    for (const Trazo &t : trazos_)
        if (t.esTexto)
            r.append(t.texto);
    return r;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), back_);
    p.drawImage(QPointF(0, 0), imagen_);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    // The drawing stays where it is; a larger box shows background beside it.
    if (imagen_.size() != event->size()) {
        QImage nueva = nuevaImagen(event->size());
        QPainter p(&nueva);
        p.drawImage(QPointF(0, 0), imagen_);
        p.end();
        imagen_ = nueva;
    }
    QWidget::resizeEvent(event);
}

} // namespace platform
