/*
 * Links clicks on the ticket pictures to boxes and paints their crosses. A press is emitted in
 * twips, the unit the hit tests take; the cross functions return strokes that traza stores and
 * paintEvent redraws each time.
 */
#include "korvad/lottery_wizard/rejillas.h"

#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace korvad {

namespace rejilla {

namespace {

// Strict on all four sides: a click on a margin line is outside.
bool dentro(float w, float h, float x, float y)
{
    return x > MargenIzquierdo && x < w - MargenIzquierdo && y > MargenSuperior && y < h - MargenSuperior;
}

std::vector<QLine> cruz(int left, int top, int right)
{
    return {QLine(left, top, right, top + AltoCruz), QLine(right, top, left, top + AltoCruz)};
}

} // namespace

int numeroEn(float w, float h, float x, float y)
{
    // This also protects the divisions below: a point can only be inside when w exceeds 106 and h
    // exceeds 96, so no box size is zero.
    if (!dentro(w, h, x, y))
        return 0;
    const float ancho = (w - 2 * MargenIzquierdo) / 6;
    const float alto = (h - 2 * MargenSuperior) / 10;
    // The strict margins keep both within the grid; the clamp only guards the last
    // float step of a position a hair inside the far margin.
    const int c = std::min(5, int(std::floor((x - MargenIzquierdo) / ancho)));
    const int r = std::min(9, int(std::floor((y - MargenSuperior) / alto)));
    // Column 0, row 0 would be number 0, and column 5 below row 4 would be 55 to 59.
    if ((c == 0 && r == 0) || (c == 5 && r > 4))
        return 0;
    return 10 * c + r;
}

int casillaEstrellaEn(float w, float h, float x, float y)
{
    // Failure is -1 here because 0 is a real box.
    if (!dentro(w, h, x, y))
        return -1;
    const float alto = (h - 2 * MargenSuperior) / 10;
    return std::min(9, int(std::floor((y - MargenSuperior) / alto)));
}

std::vector<QLine> cruzNumero(int n)
{
    // Undoes 10 * c + r: 23 gives column 2, row 3, so its cross starts at 53 + 716 = 769 across
    // and 48 + 1116 = 1164 down.
    const int c = n / 10;
    const int r = n - 10 * c;
    const int left = int(MargenIzquierdo) + PasoColumna * c;
    return cruz(left, int(MargenSuperior) + PasoFila * r, left + AnchoCruz);
}

std::vector<QLine> cruzEstrella(int r)
{
    return cruz(int(MargenIzquierdo), int(MargenSuperior) + PasoFila * r, DerechaEstrella);
}

} // namespace rejilla

RejillaBoleto::RejillaBoleto(const QString &name, const QString &picture, QWidget *parent)
    : QWidget(parent), fondo_(std::make_unique<QSvgRenderer>(picture))
{
    setObjectName(name);
}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr needs to delete it.
RejillaBoleto::~RejillaBoleto() = default;

float RejillaBoleto::anchoInterior() const
{
    return float(width() * platform::units::TwipsPerPixel);
}

float RejillaBoleto::altoInterior() const
{
    return float(height() * platform::units::TwipsPerPixel);
}

void RejillaBoleto::limpiaTrazos()
{
    trazos_.clear();
    update();
}

void RejillaBoleto::traza(const std::vector<QLine> &lineas)
{
    // Strokes add to those already held, so a cross disappears only through limpiaTrazos.
    trazos_.insert(trazos_.end(), lineas.begin(), lineas.end());
    update();
}

void RejillaBoleto::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fondo_->render(&p, QRectF(rect()));
    // Scaled only after the background, which is fitted to the box in pixels; the strokes are in
    // twips, and the pen's width ends up as 2 pixels.
    p.scale(1.0 / platform::units::TwipsPerPixel, 1.0 / platform::units::TwipsPerPixel);
    p.setPen(QPen(palette().color(QPalette::WindowText), 2 * platform::units::TwipsPerPixel));
    for (const QLine &l : trazos_)
        p.drawLine(l);
}

void RejillaBoleto::mousePressEvent(QMouseEvent *event)
{
    int button = 0;
    if (event->button() == Qt::LeftButton)
        button = 1;
    else if (event->button() == Qt::RightButton)
        button = 2;
    else if (event->button() == Qt::MiddleButton)
        button = 4;
    // The modifiers combine as bits: Shift with Control gives 3.
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPointF at = event->position() * platform::units::TwipsPerPixel;
    emit MouseDown(button, shift, float(at.x()), float(at.y()));
}

} // namespace korvad
