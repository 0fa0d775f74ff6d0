/*
 * Keeps a drawing in an off-screen image: Print and Line paint into it at once and log a stroke,
 * while paintEvent only copies it to the screen. The image is as wide as the box plus the spill,
 * and a sibling strip shows the extra columns by painting the same image shifted left. Cls starts
 * a new image, resizing or changing the spill carries the old one over, and event keeps the strip
 * beside the box.
 */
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

// What the box draws past its right edge, beside it on the parent: no ground, and the
// mouse goes through to what lies under it.
class PictureBox::Spill : public QWidget {
public:
    Spill(PictureBox &box, QWidget *parent) : QWidget(parent), box_(box)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // With a box 100 pixels wide, image column 100 lands at the strip's x 0.
        p.drawImage(QPointF(-box_.width(), 0), box_.imagen_);
    }

private:
    PictureBox &box_;
};

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    imagen_ = nuevaImagen(size());
}

PictureBox::~PictureBox()
{
    // The strip is a child of the box's parent, so it does not go with the box; the QPointer is
    // already null if the parent deleted it first.
    delete spillStrip_;
}

QImage PictureBox::nuevaImagen(QSize size) const
{
    // A box without a ground of its own keeps what lies under it visible; what runs past
    // its edge never has one.
    const QSize s = size.expandedTo(QSize(1, 1));
    // RGB32 has no alpha, so it serves only when the ground is opaque and there is no spill to
    // keep see-through.
    QImage im(s.width() + spill_, s.height(),
              back_.alpha() == 255 && spill_ == 0 ? QImage::Format_RGB32
                                                  : QImage::Format_ARGB32_Premultiplied);
    im.setDotsPerMeterX(kPuntosMetro);
    im.setDotsPerMeterY(kPuntosMetro);
    im.fill(spill_ == 0 ? back_ : QColor(Qt::transparent));
    if (spill_ > 0) {
        QPainter p(&im);
        p.fillRect(QRect(QPoint(0, 0), s), back_);
    }
    return im;
}

void PictureBox::repinta()
{
    update();
    if (spillStrip_)
        spillStrip_->update();
}

void PictureBox::Cls()
{
    imagen_ = nuevaImagen(size());
    trazos_.clear();
    x_ = 0;
    y_ = 0;
    repinta();
}

void PictureBox::setRightSpill(int pixels)
{
    spill_ = std::max(0, pixels);
    // Needs the new spill_ already set, since the image width is worked out from it.
    rehaceImagen(size());
    followSpill();
}

void PictureBox::followSpill()
{
    if (spill_ == 0 || !parentWidget()) {
        delete spillStrip_;
        return;
    }
    // Deleting clears the QPointer, so the next test builds a strip under the new parent.
    if (spillStrip_ && spillStrip_->parentWidget() != parentWidget())
        delete spillStrip_;
    if (!spillStrip_)
        spillStrip_ = new Spill(*this, parentWidget());
    spillStrip_->setGeometry(x() + width(), y(), spill_, height());
    spillStrip_->setVisible(!isHidden());
    // Just above the box, so what lies above the box lies above its spill too.
    if (!stacking_) {
        // Restacking sends ZOrderChange to the box, which comes back here through event; the flag
        // stops that from recursing.
        stacking_ = true;
        // The strip goes below the box first, so that the second call moves the box by one place
        // only and leaves its order among its other siblings alone.
        spillStrip_->stackUnder(this);
        stackUnder(spillStrip_);
        stacking_ = false;
    }
    spillStrip_->update();
}

// drawText wants the baseline, hence the ascent added to y_. An empty text draws and logs nothing
// but still moves down a line. The cut at hastaX affects pixels only: the stroke keeps the whole
// text and its full width.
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
        repinta();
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
    // The current position ends at the line's second point, so a following Print starts there.
    x_ = x2;
    y_ = y2;
    repinta();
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
    // The attribute promises Qt that every pixel gets painted, which holds only for a fully opaque
    // ground.
    setAttribute(Qt::WA_OpaquePaintEvent, c.alpha() == 255);
    // The ground is painted into the image, so a new colour also drops the drawing, its strokes
    // and the current position.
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

void PictureBox::rehaceImagen(QSize size)
{
    if (imagen_.size() == size + QSize(spill_, 0))
        return;
    QImage nueva = nuevaImagen(size);
    QPainter p(&nueva);
    // What falls outside a smaller image is lost for good; enlarging the box again does not bring
    // it back.
    p.drawImage(QPointF(0, 0), imagen_);
    p.end();
    imagen_ = nueva;
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    // The drawing stays where it is; a larger box shows background beside it.
    rehaceImagen(event->size());
    QWidget::resizeEvent(event);
}

bool PictureBox::event(QEvent *event)
{
    const bool r = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
        // An existing strip counts too, so that followSpill can still remove it once the spill is
        // 0.
        if (spill_ > 0 || spillStrip_)
            followSpill();
        break;
    default:
        break;
    }
    return r;
}

} // namespace platform
