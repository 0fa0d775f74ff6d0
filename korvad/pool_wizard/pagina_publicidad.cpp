#include "korvad/pool_wizard/pagina_publicidad.h"

#include "korvad/pool_wizard/paneles_ayuda.h"
#include "participation/window/slip_objects.h"
#include "platform/typed_input.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace korvad {

namespace {

using platform::units::cmToPixelsRounded;

QLabel *etiqueta(QWidget *parent, const char *nombre, const QString &texto, const QRect &g)
{
    auto *l = new QLabel(texto, parent);
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(g);
    return l;
}

QLineEdit *caja(QWidget *parent, const char *nombre, const QRect &g, int largo = 0,
                const QString &texto = QString())
{
    auto *e = new QLineEdit(texto, parent);
    e->setObjectName(QLatin1String(nombre));
    e->setGeometry(g);
    if (largo > 0)
        platform::limitTyping(e, largo);
    return e;
}

} // namespace

platform::Picture imagenSinLogo()
{
    QImage im(100, 127, QImage::Format_RGB32);
    im.fill(QColor(240, 240, 240));
    QPainter p(&im);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(im.rect().adjusted(0, 0, -1, -1));
    p.drawLine(8, 8, 91, 118);
    p.drawLine(91, 8, 8, 118);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    const QRect caja(4, 48, 92, 30);
    p.fillRect(caja, QColor(240, 240, 240));
    p.drawText(caja, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Sin logotipo"));
    p.end();
    return platform::Picture::fromImage(im);
}

PaginaPublicidad::PaginaPublicidad(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PUBLICIDAD"));
    resize(620, 330);

    Frame4 = new QGroupBox(QStringLiteral("Datos del anunciante"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(8, 4, 470, 236);
    Label4_15 = etiqueta(Frame4, "Label4_15", QStringLiteral("Razón Social:"), {10, 26, 88, 18});
    Razon = caja(Frame4, "Razon", {100, 24, 355, 22});
    Label14 = etiqueta(Frame4, "Label14", QStringLiteral("Dirección:"), {10, 56, 88, 18});
    direccion = caja(Frame4, "direccion", {100, 54, 355, 22}, 0, QStringLiteral("c/"));
    Label15 = etiqueta(Frame4, "Label15", QStringLiteral("Localidad:"), {10, 86, 88, 18});
    localidad = caja(Frame4, "localidad", {100, 84, 210, 22});
    Label18 = etiqueta(Frame4, "Label18", QStringLiteral("C.P.:"), {322, 86, 34, 18});
    cp = caja(Frame4, "cp", {358, 84, 97, 22}, 5);
    Label19 = etiqueta(Frame4, "Label19", QStringLiteral("Provincia:"), {10, 116, 88, 18});
    provincia = caja(Frame4, "provincia", {100, 114, 210, 22});
    Label16 = etiqueta(Frame4, "Label16", QStringLiteral("Teléfono:"), {10, 146, 88, 18});
    telefono = caja(Frame4, "telefono", {100, 144, 130, 22}, 11);
    Label17 = etiqueta(Frame4, "Label17", QStringLiteral("Fax:"), {250, 146, 34, 18});
    fax = caja(Frame4, "fax", {286, 144, 130, 22}, 11);
    const QString tipNop = QStringLiteral(
        "SI lo selecciona, los datos del anunciante no se tendrán en cuenta, excepto el logotipo.");
    Check1 = new QCheckBox(Frame4);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(10, 190, 20, 20);
    Check1->setToolTip(tipNop);
    NOP = etiqueta(Frame4, "NOP", QStringLiteral("NOP"), {32, 191, 40, 18});
    NOP->setToolTip(tipNop);
    Command1_2 = botonAyuda(Frame4, {430, 200});
    Command1_2->setObjectName(QStringLiteral("Command1_2"));

    Label20 = etiqueta(this, "Label20", QStringLiteral("Logotipo:"), {8, 254, 70, 18});
    logo = caja(this, "logo", {80, 252, 398, 22}, 0, QStringLiteral("Ninguno"));
    logo->setToolTip(QStringLiteral(
        "La mejos extensión para los archivos de imagen es la BMP. Ya que no está comprimido."));
    CambiarLogo = new QPushButton(QStringLiteral("Cambiar imagen"), this);
    CambiarLogo->setObjectName(QStringLiteral("CambiarLogo"));
    CambiarLogo->setGeometry(80, 284, 140, 30);
    CambiarLogo->setToolTip(QStringLiteral(
        "Utilizar archivos comprimidos o demasiado grandes ralentizará el proceso de impresión."));
    Command3 = new QPushButton(QStringLiteral("Borrar imagen "), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Command3->setGeometry(230, 284, 140, 30);

    Shape7 = new QFrame(this);
    Shape7->setObjectName(QStringLiteral("Shape7"));
    Shape7->setFrameShape(QFrame::Box);
    Shape7->setLineWidth(1);
    Shape7->setGeometry(cmToPixelsRounded(Shape7Left), cmToPixelsRounded(Shape7Top),
                        cmToPixelsRounded(Shape7Width), cmToPixelsRounded(Shape7Height));
    Image1 = new dalvora::ImageBox(QStringLiteral("Image1"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->Move(13.109f, 0.291f, 2.646f, 3.360f);
    Image1->raise();
    Image2 = new dalvora::ImageBox(QStringLiteral("Image2"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->hide();
    Image2->setPicture(imagenSinLogo());
    Image2->Move(0, 0, 2.646f, 3.360f);
    Image1->setPicture(Image2->picture());

    // The advertiser help panel lies over the frame, in front of everything on the page.
    Picture1_2 = new PanelAyuda(this, {30, 24, 430, 212});
    Picture1_2->setObjectName(QStringLiteral("Picture1_2"));
    Label6_2 = Picture1_2->agregaTexto(textoAyuda(2), {10, 8, 390, 196});
    Label6_2->setObjectName(QStringLiteral("Label6_2"));
}

} // namespace korvad
