#include "brasolin/cpag.h"

#include "brasolin/Principal.h"
#include "brasolin/measures.h"
#include "brasolin/vp.h"
#include "platform/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brasolin {

namespace {

double C(double pixels)
{
    return pixelsCm(pixels);
}

} // namespace

const QString &cpag::caption()
{
    static const QString c = QStringLiteral("Configurar página");
    return c;
}

cpag::cpag(Principal &principal, platform::Dialogs &dialogs, QChar decimal, QWidget *parent)
    : QDialog(parent), principal_(principal), dialogs_(dialogs), decimal_(decimal)
{
    buildWindow();
    Form_Load();
}

void cpag::buildWindow()
{
    setWindowTitle(caption());
    setFixedSize(570, 460);

    // The sheet with two columns of two stamps, the boxes where their measures fall.
    Picture1 = new PictureBox(this);
    Picture1->setGeometry(10, 10, 360, 440);
    Shape2 = new ShapeControl(Picture1);
    Shape2->move(C(20), C(20), C(320), C(400));
    Shape3 = new ShapeControl(Picture1);
    Shape3->move(C(26), C(26), C(308), C(388));
    Shape3->setBorderColor(Qt::lightGray);
    const int colLeft[2] = {70, 210};
    const int rowTop[2] = {86, 246};
    for (int i = 0; i < 4; ++i) {
        const int x = colLeft[i % 2];
        const int y = rowTop[i / 2];
        Shape1[i] = new ShapeControl(Picture1);
        Shape1[i]->move(C(x), C(y), C(100), C(124));
        LSello[i] = new QLabel(QStringLiteral("Sello"), Picture1);
        LSello[i]->setGeometry(x + 1, y + 52, 98, 20);
        LSello[i]->setAlignment(Qt::AlignCenter);
    }
    // Dimension lines: left margin, top margin, spacing between the rows.
    auto *izq = new LineControl(Picture1);
    izq->setEnds(C(20), C(146), C(70), C(146));
    auto *sup = new LineControl(Picture1);
    sup->setEnds(C(150), C(20), C(150), C(86));
    auto *inter = new LineControl(Picture1);
    inter->setEnds(C(150), C(210), C(150), C(246));

    auto box = [this](int x, int y) {
        auto *e = new QLineEdit(Picture1);
        e->setGeometry(x, y, 44, 22);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    Label3 = new QLabel(QStringLiteral("Offset"), Picture1);
    Label3->setGeometry(30, 28, 80, 18);
    OfX = box(30, 48);
    OfX->setToolTip(QStringLiteral("X"));
    OfY = box(78, 48);
    OfY->setToolTip(QStringLiteral("Y"));
    Text1[2] = box(156, 56);
    Text1[1] = box(24, 118);
    Text1[0] = box(156, 217);
    Text1[0]->setToolTip(QStringLiteral("Separación de la impresión entre billetes"));
    Label2 = new QLabel(QStringLiteral("0"), Picture1);
    Label2->setGeometry(172, 138, 36, 20);
    Label2->setAlignment(Qt::AlignCenter);
    for (QLineEdit *t : Text1)
        connect(t, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    Label1 = new QLabel(QStringLiteral("Medidas en milímetros"), this);
    Label1->setGeometry(384, 14, 176, 20);
    Label4 = new QLabel(
        QStringLiteral("   El offset indica la zona de la hoja donde no puede llegar el   cabezal   de  "
                       "  impresión.      Desplaza     la     impresión    de izquierda-derecha y de "
                       "arriba-abajo."),
        this);
    Label4->setGeometry(384, 44, 176, 150);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QStringList captions = {QStringLiteral("&Cancelar"), QStringLiteral("&Aceptar"),
                                  QStringLiteral("&Vista preliminar")};
    const int tops[3] = {376, 342, 416};
    for (int i = 0; i < 3; ++i) {
        boton[i] = new QPushButton(captions[i], this);
        boton[i]->setGeometry(384, tops[i], 176, 28);
        boton[i]->setAutoDefault(false);
        connect(boton[i], &QPushButton::clicked, this, [this, i] { boton_Click(i); });
    }
    boton[1]->setDefault(true);
}

void cpag::Form_Load()
{
    Text1[0]->setText(numberText(principal_.Inter, decimal_));
    Text1[1]->setText(numberText(principal_.Izq, decimal_));
    Text1[2]->setText(numberText(principal_.Sup, decimal_));
    OfX->setText(numberText(principal_.OfX, decimal_));
    OfY->setText(numberText(principal_.OfY, decimal_));
}

void cpag::Text1_Change()
{
    Label2->setText(Text1[1]->text());
}

void cpag::boton_Click(int Index)
{
    if (Index == 2) {
        vp preview(this);
        dialogs_.showModal(preview);
        return;
    }
    if (Index != 1) {
        reject();
        return;
    }
    // Every value must be a number before any is stored: the print run reads them all.
    const std::pair<QLineEdit *, Measure> boxes[] = {{Text1[1], Measure::LeftMargin},
                                                     {Text1[2], Measure::TopMargin},
                                                     {Text1[0], Measure::Spacing},
                                                     {OfX, Measure::OffsetX},
                                                     {OfY, Measure::OffsetY}};
    double values[5];
    for (int i = 0; i < 5; ++i) {
        const auto value = acceptedValue(boxes[i].second, boxes[i].first->text());
        if (!value) {
            dialogs_.msgBox(refusalMessage(boxes[i].second), platform::vb::vbExclamation, refusalTitle());
            boxes[i].first->setFocus();
            boxes[i].first->selectAll();
            return;
        }
        values[i] = *value;
    }
    principal_.Izq = values[0];
    principal_.Sup = values[1];
    principal_.Inter = values[2];
    principal_.OfX = values[3];
    principal_.OfY = values[4];
    accept();
}

} // namespace brasolin
