// The design surface's common ground: the group marks of the boxes (BorderStyle 1 in
// the group, 0 out, which the alignment dialog reads), the rubber band drawn either
// way with its strict containment, and the position readout measured from the slip
// outline's top.

#include "participation/window/slip_window.h"
#include "platform/number_format.h"
#include "platform/units.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <utility>

namespace participation {

namespace {

constexpr std::uint32_t Blue = 0xFF0000;

// Draws the rubber band above the boxes it crosses; the mouse goes through it.
class BandOverlay : public QWidget {
public:
    BandOverlay(const ShapeObject &band, QWidget *parent) : QWidget(parent), band_(band)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!band_.Visible)
            return;
        QPainter p(this);
        drawShape(p, band_, 1.0 / platform::units::TwipsPerPixel);
    }

private:
    const ShapeObject &band_;
};

} // namespace

QWidget *createBandOverlay(const ShapeObject &band, QWidget *surface)
{
    return new BandOverlay(band, surface);
}

namespace {

// The free surface is the client area wherever no control lies; its events come up to
// the window from it (a bare widget lets them through) and are measured from its
// corner, in cm.
class FreeSurfaceMouse : public QObject {
public:
    FreeSurfaceMouse(SlipWindow &window, QWidget &client)
        : QObject(&window.slipWindowWidget()), window_(window), client_(client)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (watched != parent() ||
            (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
            return false;
        auto &me = *static_cast<QMouseEvent *>(e);
        const QPointF p = me.position() - QPointF(client_.pos());
        const int shift = SlipWindow::shiftState(me.modifiers());
        const float X = float(platform::units::pixelsToCm(p.x()));
        const float Y = float(platform::units::pixelsToCm(p.y()));
        if (t == QEvent::MouseButtonPress) {
            // Presses that a control let through (a label) are not on the free surface.
            if (!client_.rect().contains(p.toPoint()) || client_.childAt(p.toPoint())) {
                me.ignore();
                return true;
            }
            window_.Form_MouseDown(SlipWindow::buttonState(me.button()), shift, X, Y);
        } else if (t == QEvent::MouseMove) {
            window_.Form_MouseMove(SlipWindow::buttonState(me.buttons()), shift, X, Y);
        } else {
            window_.Form_MouseUp(SlipWindow::buttonState(me.button()), shift, X, Y);
        }
        return true;
    }

private:
    SlipWindow &window_;
    QWidget &client_;
};

} // namespace

void SlipWindow::connectSurfaceMouse(QWidget &client)
{
    QWidget &window = slipWindowWidget();
    window.setMouseTracking(true);
    window.installEventFilter(new FreeSurfaceMouse(*this, client));
    for (SlipBox *box : RichTextBox2) {
        const int i = box->Index();
        box->viewport()->setMouseTracking(true);
        // The box reports the pointer from its widget's corner; the handlers take it from
        // its frame's, which a line running out on the left puts further right.
        const auto fromFrame = [box](double x) {
            return float(x - platform::units::pixelsToTwips(box->frameOnWidget().left()));
        };
        QObject::connect(box, &platform::RichTextBox::MouseDown, &window,
                         [this, i, fromFrame](int b, int s, double x, double y) {
                             RichTextBox2_MouseDown(i, b, s, fromFrame(x), float(y));
                         });
        QObject::connect(box, &platform::RichTextBox::MouseMove, &window,
                         [this, i, fromFrame](int b, int s, double x, double y) {
                             RichTextBox2_MouseMove(i, b, s, fromFrame(x), float(y));
                         });
        QObject::connect(box, &platform::RichTextBox::MouseUp, &window,
                         [this, i, fromFrame](int b, int s, double x, double y) {
                             RichTextBox2_MouseUp(i, b, s, fromFrame(x), float(y));
                         });
    }
}

void SlipWindow::moveTo(SlipPlaced &o, float left, float top)
{
    o.Move(left, top, o.Width(), o.Height());
}

std::optional<SlipWindow::PictureMouse> SlipWindow::pictureMouse(const QEvent &e)
{
    const QEvent::Type t = e.type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return std::nullopt;
    const auto &me = static_cast<const QMouseEvent &>(e);
    return PictureMouse{t,
                        float(platform::units::pixelsToTwips(me.position().x())),
                        float(platform::units::pixelsToTwips(me.position().y())),
                        shiftState(me.modifiers()),
                        buttonState(me.button()),
                        buttonState(me.buttons())};
}

int SlipWindow::buttonState(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int SlipWindow::shiftState(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

void SlipWindow::clearGroup()
{
    for (SlipBox *box : RichTextBox2)
        if (box->BorderStyle() == 1)
            box->setBorderStyle(0);
}

void SlipWindow::toggleMark(SlipBox &box)
{
    box.setBorderStyle(box.BorderStyle() == 1 ? 0 : 1);
}

void SlipWindow::startBand(float X, float Y)
{
    if (bandOverlay_) {
        bandOverlay_->setGeometry(bandOverlay_->parentWidget()->rect());
        bandOverlay_->raise();
        bandOverlay_->show();
    }
    ShapeObject &band = selectionBand();
    band.Left = X;
    band.Top = Y;
    AnclaX = X;
    AnclaY = Y;
    band.Width = 0;
    band.Height = 0;
    band.Visible = true;
    surfaceChanged();
}

void SlipWindow::surfaceChanged()
{
    slipWindowWidget().update();
    if (bandOverlay_)
        bandOverlay_->update();
}

void SlipWindow::makeBandOverlay(QWidget &client)
{
    bandOverlay_ = createBandOverlay(selectionBand(), &client);
    bandOverlay_->setObjectName(QStringLiteral("Shape5"));
    bandOverlay_->setGeometry(client.rect());
    bandOverlay_->hide();
}

void SlipWindow::followBand(float X, float Y)
{
    ShapeObject &band = selectionBand();
    if (X - AnclaX < 0) {
        band.Left = X;
        band.Width = AnclaX - X;
    } else {
        band.Left = AnclaX;
        band.Width = X - AnclaX;
    }
    if (Y - AnclaY < 0) {
        band.Top = Y;
        band.Height = AnclaY - Y;
    } else {
        band.Top = AnclaY;
        band.Height = Y - AnclaY;
    }
    surfaceChanged();
}

void SlipWindow::closeBand(float X, float Y)
{
    if (bandOverlay_)
        bandOverlay_->hide();
    selectionBand().Visible = false;
    surfaceChanged();
    float x2 = X, y2 = Y;
    if (x2 < AnclaX)
        std::swap(AnclaX, x2);
    if (y2 < AnclaY)
        std::swap(AnclaY, y2);
    // Strictly inside: a box on the band's edge, or sticking out of it, stays out.
    for (SlipBox *box : RichTextBox2)
        if (box->Left() > AnclaX && box->Left() + box->Width() < x2 && box->Top() > AnclaY &&
            box->Top() + box->Height() < y2)
            box->setBorderStyle(1);
}

QString SlipWindow::readoutNumber(double value) const
{
    return platform::numfmt::format(value, u"###0.00", decimalSeparator());
}

QString SlipWindow::positionReadout(double X, double Y) const
{
    return QStringLiteral("Posición X: ") + readoutNumber(X) + QStringLiteral("   Posición Y: ") +
           readoutNumber(Y - double(slipOutline().Top));
}

void SlipWindow::showReadout(const QString &caption, std::optional<bool> blue)
{
    if (blue) {
        QPalette pal = Label4->palette();
        pal.setColor(QPalette::WindowText, *blue ? vbColor(Blue) : vbColor(0));
        Label4->setPalette(pal);
    }
    Label4->setText(caption);
}

} // namespace participation
