#include "brasolin/vp.h"

#include "platform/units.h"

#include <QPushButton>
#include <QScrollBar>

namespace brasolin {

const QString &vp::caption()
{
    static const QString c = QStringLiteral("Vista preliminar");
    return c;
}

vp::vp(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption());
    const int side = cmPixels(twipsCm(5953));
    setFixedSize(side + 37, side + 70);

    Picture1 = new PictureBox(this);
    Picture1->setGeometry(10, 10, side, side);
    Picture2 = new PictureBox(Picture1);
    Picture2->setBackColor(palette().color(QPalette::Window));
    Picture2->moveCm(twipsCm(300), twipsCm(300), twipsCm(12474), twipsCm(17575));

    // A sheet of tickets: two columns, rows of stamps down the page.
    const double w = twipsCm(12474);
    for (int i = 0; i < 5; ++i)
        Line1[i] = new LineControl(Picture2);
    Line1[0]->setEnds(w / 2, 0, w / 2, twipsCm(17575));
    for (int i = 1; i < 5; ++i) {
        const double y = twipsCm(2267.72 * i);
        Line1[i]->setEnds(0, y, w, y);
    }

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(10, 10 + side, side, 17);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(10 + side, 10, 17, side);

    boton = new QPushButton(QStringLiteral("&Cerrar"), this);
    boton->setGeometry(side + 27 - 120, side + 36, 120, 26);
    boton->setAutoDefault(false);
    connect(boton, &QPushButton::clicked, this, [this] { boton_Click(); });
}

void vp::boton_Click()
{
    reject();
}

} // namespace brasolin
