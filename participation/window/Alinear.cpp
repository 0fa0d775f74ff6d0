/*
 * Lets the user line up a slip's framed boxes, with a preview of sample shapes that follows the
 * choice. The radio buttons' toggles go to ponVertical and ponHorizontal, which store the mode,
 * recompute the samples and ask for a repaint that ends in dibujaMuestra. The real boxes stay as
 * they are until Command1_Click measures the group, writes the new positions straight into them
 * and raises the caller's changed flag. The dialog borrows both boxes and flag, so they must
 * outlive it.
 */
#include "participation/window/Alinear.h"

#include "participation/window/slip_objects.h"
#include "participation/window/slip_window.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/option_groups.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace participation {

namespace {

// A frame without caption whose contents are drawn by its owner.
class MarcoDibujado : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    std::function<void(QGroupBox &)> dibuja;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        // The base class paints first, so the frame's own border and background lie beneath what
        // dibuja draws.
        QGroupBox::paintEvent(e);
        if (dibuja)
            dibuja(*this);
    }
};

// Keeps fractions of a pixel, so a centred sample is not shifted by rounding. The result is
// relative to Frame1's corner, as the twips are.
QRectF pixeles(const Alinear::Muestra &m)
{
    const double k = 1.0 / platform::units::TwipsPerPixel;
    return QRectF(m.Left * k, m.Top * k, m.Width * k, m.Height * k);
}

} // namespace

Alinear::Alinear(std::span<SlipBox *const> boxes, bool &modifica, QWidget *parent)
    : QDialog(parent), boxes_(boxes), modifica_(modifica)
{
    setObjectName(QStringLiteral("Alinear"));
    setWindowTitle(QStringLiteral("Alinear objetos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    twips::clientSize(this, 2805, 3540);
    const QFont fuente = twips::font(QStringLiteral("Arial"), 8.25);
    setFont(fuente);

    auto *marco1 = new MarcoDibujado(this);
    Frame1 = marco1;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::place(Frame1, 345, 0, 2475, 2040);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    twips::place(Frame2, 0, 0, 300, 2400);
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    twips::place(Frame3, 345, 1995, 2475, 405);

    // Shape2 has the highest top (180) and the rightmost edge (1215 + 975 = 2190), Shape3 the
    // lowest bottom (1530 + 450 = 1980) and Shape4 the leftmost edge (75). ponVertical and
    // ponHorizontal take their limits from exactly these shapes, so a new layout must keep those
    // roles or change the limits there.
    Shape1 = {75, 180, 2115, 1800};
    Shape2 = {1215, 180, 975, 300};
    Shape3 = {877, 1530, 510, 450};
    Shape4 = {75, 975, 720, 210};
    // The design layout, which every option works from.
    diseno2_ = Shape2;
    diseno3_ = Shape3;
    diseno4_ = Shape4;
    marco1->dibuja = [this](QGroupBox &m) { dibujaMuestra(m); };

    // The option buttons carry no text: each stands beside the guide it chooses.
    auto opcion = [](const char *name, QWidget *frame, int left, int top) {
        auto *b = new QRadioButton(frame);
        b->setObjectName(QString::fromLatin1(name));
        twips::place(b, left, top, 210, 210);
        return b;
    };
    Option1 = opcion("Option1", Frame2, 45, 120);
    Option4 = opcion("Option4", Frame2, 45, 960);
    Option3 = opcion("Option3", Frame2, 45, 1800);
    Option7 = opcion("Option7", Frame2, 45, 2100);
    Option2 = opcion("Option2", Frame3, 45, 120);
    Option6 = opcion("Option6", Frame3, 1020, 120);
    Option5 = opcion("Option5", Frame3, 1950, 120);
    Option8 = opcion("Option8", Frame3, 2175, 120);
    platform::optionGroup(this, {Option1, Option4, Option3, Option7});
    platform::optionGroup(this, {Option2, Option6, Option5, Option8});
    // Checked before the toggled signals are connected, so neither line reaches a handler; the two
    // calls at the end of the constructor set the first state.
    Option7->setChecked(true);
    Option8->setChecked(true);

    const std::pair<QRadioButton *, std::int16_t> verticales[] = {
        {Option1, 1}, {Option4, 2}, {Option3, 3}, {Option7, 4}};
    for (const auto &[b, m] : verticales)
        connect(b, &QRadioButton::toggled, this, [this, modo = m](bool on) {
            // A change of option toggles two buttons, the one left and the one chosen; only the
            // chosen one may set the mode.
            if (on)
                ponVertical(modo);
        });
    const std::pair<QRadioButton *, std::int16_t> horizontales[] = {
        {Option2, 1}, {Option6, 2}, {Option5, 3}, {Option8, 4}};
    for (const auto &[b, m] : horizontales)
        connect(b, &QRadioButton::toggled, this, [this, modo = m](bool on) {
            if (on)
                ponHorizontal(modo);
        });

    Command2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    twips::place(Command2, 105, 2505, 2595, 435);
    Command1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::place(Command1, 105, 3015, 2595, 435);
    connect(Command2, &QPushButton::clicked, this, &Alinear::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Alinear::Command1_Click);

    ponVertical(4);
    ponHorizontal(4);
}

// Works from the design tops, not the current ones, so successive choices do not add up and mode 4
// restores the layout exactly. Left is not touched, which keeps the horizontal choice intact.
void Alinear::ponVertical(std::int16_t modo)
{
    modoVertical = modo;
    const double T = diseno2_.Top;
    const double B = double(diseno3_.Top + diseno3_.Height);
    for (auto [s, d] : {std::pair{&Shape2, &diseno2_}, {&Shape3, &diseno3_}, {&Shape4, &diseno4_}}) {
        const double h = d->Height;
        switch (modo) {
        case 1:
            s->Top = float(T);
            break;
        case 2:
            // With T = 180 and B = 1980, Shape2 (300 high) goes to 900 - 150 + 180 = 930, which
            // puts its middle at 1080, halfway down the span.
            s->Top = float((B - T) / 2 - h / 2 + T);
            break;
        case 3:
            s->Top = float(B - h);
            break;
        default:
            s->Top = d->Top;
        }
    }
    Frame1->update();
}

// With L = 75 and R = 2190, Shape4 (720 wide) goes to 1057.5 - 360 + 75 = 772.5 for centres and to
// 1470 for rights.
void Alinear::ponHorizontal(std::int16_t modo)
{
    modoHorizontal = modo;
    const double L = diseno4_.Left;
    const double R = double(diseno2_.Left + diseno2_.Width);
    for (auto [s, d] : {std::pair{&Shape2, &diseno2_}, {&Shape3, &diseno3_}, {&Shape4, &diseno4_}}) {
        const double w = d->Width;
        switch (modo) {
        case 1:
            s->Left = float(L);
            break;
        case 2:
            s->Left = float((R - L) / 2 - w / 2 + L);
            break;
        case 3:
            s->Left = float(R - w);
            break;
        default:
            s->Left = d->Left;
        }
    }
    Frame1->update();
}

void Alinear::dibujaMuestra(QGroupBox &marco)
{
    QPainter p(&marco);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double k = 1.0 / platform::units::TwipsPerPixel;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(pixeles(Shape1));

    QPen guia(Qt::black, 1, Qt::DotLine);
    p.setPen(guia);
    for (int y : {195, 1065, 1920}) // Line2, Line3, Line1
        p.drawLine(QPointF(75 * k, y * k), QPointF(2155 * k, y * k));
    guia.setColor(Qt::red);
    p.setPen(guia);
    for (int x : {105, 1125, 2145}) // Line4, Line5, Line6
        p.drawLine(QPointF(x * k, 165 * k), QPointF(x * k, 1965 * k));

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pixeles(Shape2));
    // A circle: the largest one centred in its frame.
    const QRectF r3 = pixeles(Shape3);
    // Shape3 is 510 by 450 twips, so the circle is 450 across and begins 30 twips inside the
    // shape's left edge.
    const double d = std::min(r3.width(), r3.height());
    p.drawEllipse(QRectF(r3.center().x() - d / 2, r3.center().y() - d / 2, d, d));
    p.drawRect(pixeles(Shape4));
}

void Alinear::Command1_Click()
{
    // The group's bounding rectangle, taken before any box moves.
    double menorIzq = 500, menorArriba = 500, mayorDcha = -10, mayorAbajo = -10;
    for (SlipBox *box : boxes_) {
        if (box->BorderStyle() != 1)
            continue;
        if (float(menorIzq) > box->Left())
            menorIzq = box->Left();
        if (float(menorArriba) > box->Top())
            menorArriba = box->Top();
        const double dcha = double(box->Left()) + double(box->Width());
        if (double(float(mayorDcha)) < dcha)
            mayorDcha = dcha;
        const double abajo = double(box->Top()) + double(box->Height());
        if (double(float(mayorAbajo)) < abajo)
            mayorAbajo = abajo;
    }

    // Mode 4 skips the loop, so that direction keeps its positions and does not raise the flag.
    // For tops 10 and 20 with heights 4 and 10 the span is 10 to 30: middles gives 18 and 15, both
    // centred on 20, and bottoms gives 26 and 20.
    if (modoVertical >= 1 && modoVertical <= 3) {
        for (SlipBox *box : boxes_) {
            if (box->BorderStyle() != 1)
                continue;
            const double H = box->Height();
            if (modoVertical == 1)
                box->setTop(float(menorArriba));
            else if (modoVertical == 2)
                box->setTop(float((mayorAbajo - menorArriba) / 2 - H / 2 + menorArriba));
            else
                box->setTop(float(mayorAbajo - H));
            modifica_ = true;
        }
    }
    if (modoHorizontal >= 1 && modoHorizontal <= 3) {
        for (SlipBox *box : boxes_) {
            if (box->BorderStyle() != 1)
                continue;
            const double W = box->Width();
            if (modoHorizontal == 1)
                box->setLeft(float(menorIzq));
            else if (modoHorizontal == 2)
                box->setLeft(float((mayorDcha - menorIzq) / 2 - W / 2 + menorIzq));
            else
                box->setLeft(float(mayorDcha - W));
            modifica_ = true;
        }
    }
    done(QDialog::Accepted);
}

void Alinear::Command2_Click()
{
    done(QDialog::Rejected);
}

// QDialog::done() does not call reject(), so going through the cancel handler cannot loop.
void Alinear::reject()
{
    Command2_Click();
}

void mostrarAlinear(SlipWindow &w)
{
    // The modal result is not needed here: on "&Aceptar" the boxes and the flag have already been
    // written through the references.
    Alinear dialogo(std::span<SlipBox *const>(w.RichTextBox2), w.campos().modifica, &w.slipWindowWidget());
    w.windowDialogs().showModal(dialogo);
}

} // namespace participation
