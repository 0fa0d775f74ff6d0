/*
 * Builds the advertiser page in three layers: a table of controls handed to build, the logo
 * preview measured in centimetres, and a hidden help panel on top. The table carries the addresses
 * of the page's pointers, so those can be used once build has run. No signal is connected here;
 * the controls are left ready for the code that gives them behaviour. The no-logo picture is drawn
 * in memory, and both image boxes start with it.
 */
#include "korvad/pool_wizard/pagina_publicidad.h"

#include "korvad/pool_wizard/paneles_ayuda.h"
#include "participation/window/control_table.h"
#include "participation/window/slip_objects.h"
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

using namespace participation::controls;

} // namespace

// The 100 x 127 pixels are 2.646 x 3.360 cm at 96 dots per inch (2.646 / 2.54 * 96 = 100), so the
// picture has the same proportions as the preview.
platform::Picture imagenSinLogo()
{
    QImage im(100, 127, QImage::Format_RGB32);
    im.fill(QColor(240, 240, 240));
    QPainter p(&im);
    p.setPen(QColor(150, 150, 150));
    // An outline drawn with a one-pixel pen covers one pixel more than its rectangle; without the
    // -1 the right and bottom sides would fall outside the image.
    p.drawRect(im.rect().adjusted(0, 0, -1, -1));
    p.drawLine(8, 8, 91, 118);
    p.drawLine(91, 8, 8, 118);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    // The band covers y 48 to 78, around the point where the diagonals cross at y 63; filling it
    // first keeps them from running through the words.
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

    // Check1 has no caption of its own and NOP is a separate label, so both rows need the same
    // tip.
    const QString tipNop = QStringLiteral(
        "SI lo selecciona, los datos del anunciante no se tendrán en cuenta, excepto el logotipo.");
    // Rows inside the frame name Frame4 as their parent and count positions from its corner; an
    // empty parent stands for the page. Frame4 comes first, ahead of the rows that refer to it.
    const Control controles[] = {
        {Kind::Group, "Frame4", "", {8, 4, 470, 236}, "Datos del anunciante", {}, &Frame4},
        {Kind::Label, "Label4_15", "Frame4", {10, 26, 88, 18}, "Razón Social:", {}, &Label4_15},
        {Kind::Field, "Razon", "Frame4", {100, 24, 355, 22}, {}, {}, &Razon},
        {Kind::Label, "Label14", "Frame4", {10, 56, 88, 18}, "Dirección:", {}, &Label14},
        {Kind::Field, "direccion", "Frame4", {100, 54, 355, 22}, "c/", {}, &direccion},
        {Kind::Label, "Label15", "Frame4", {10, 86, 88, 18}, "Localidad:", {}, &Label15},
        {Kind::Field, "localidad", "Frame4", {100, 84, 210, 22}, {}, {}, &localidad},
        {Kind::Label, "Label18", "Frame4", {322, 86, 34, 18}, "C.P.:", {}, &Label18},
        {.kind = Kind::Field,
         .name = "cp",
         .parent = "Frame4",
         .at = {358, 84, 97, 22},
         .keep = &cp,
         .limit = 5},
        {Kind::Label, "Label19", "Frame4", {10, 116, 88, 18}, "Provincia:", {}, &Label19},
        {Kind::Field, "provincia", "Frame4", {100, 114, 210, 22}, {}, {}, &provincia},
        {Kind::Label, "Label16", "Frame4", {10, 146, 88, 18}, "Teléfono:", {}, &Label16},
        {.kind = Kind::Field,
         .name = "telefono",
         .parent = "Frame4",
         .at = {100, 144, 130, 22},
         .keep = &telefono,
         .limit = 11},
        {Kind::Label, "Label17", "Frame4", {250, 146, 34, 18}, "Fax:", {}, &Label17},
        {.kind = Kind::Field,
         .name = "fax",
         .parent = "Frame4",
         .at = {286, 144, 130, 22},
         .keep = &fax,
         .limit = 11},
        {Kind::Check, "Check1", "Frame4", {10, 190, 20, 20}, {}, tipNop, &Check1},
        {Kind::Label, "NOP", "Frame4", {32, 191, 40, 18}, "NOP", tipNop, &NOP},
        {.kind = Kind::Made,
         .name = "Command1_2",
         .parent = "Frame4",
         .keep = &Command1_2,
         .make = [](QWidget *p) -> QWidget * {
             return botonAyuda(p, {430, 200});
         }},
        {Kind::Label, "Label20", "", {8, 254, 70, 18}, "Logotipo:", {}, &Label20},
        {Kind::Field,
         "logo",
         "",
         {80, 252, 398, 22},
         "Ninguno",
         "La mejos extensión para los archivos de imagen es la BMP. Ya que no está comprimido.",
         &logo},
        {Kind::Button,
         "CambiarLogo",
         "",
         {80, 284, 140, 30},
         "Cambiar imagen",
         "Utilizar archivos comprimidos o demasiado grandes ralentizará el proceso de impresión.",
         &CambiarLogo},
        {Kind::Button, "Command3", "", {230, 284, 140, 30}, "Borrar imagen ", {}, &Command3},
    };
    // Command3 has no value until build stores the button in it, so setting the icon must wait for
    // this call.
    build(this, controles);
    Command3->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    Shape7 = new QFrame(this);
    Shape7->setObjectName(QStringLiteral("Shape7"));
    Shape7->setFrameShape(QFrame::Box);
    Shape7->setLineWidth(1);
    // The frame leaves 0.12 cm to the left of the preview (13.109 - 12.989) and 0.106 cm above it
    // (0.291 - 0.185); moving one means moving the other.
    Shape7->setGeometry(cmToPixelsRounded(Shape7Left), cmToPixelsRounded(Shape7Top),
                        cmToPixelsRounded(Shape7Width), cmToPixelsRounded(Shape7Height));
    Image1 = new participation::ImageBox(QStringLiteral("Image1"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->Move(13.109f, 0.291f, 2.646f, 3.360f);
    Image1->raise();
    Image2 = new participation::ImageBox(QStringLiteral("Image2"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->hide();
    Image2->setPicture(imagenSinLogo());
    Image2->Move(0, 0, 2.646f, 3.360f);
    // Image2 must hold its picture by now, since the preview takes it from there.
    Image1->setPicture(Image2->picture());

    // The advertiser help panel lies over the frame, in front of everything on the page.
    Picture1_2 = new PanelAyuda(this, {30, 24, 430, 212});
    Picture1_2->setObjectName(QStringLiteral("Picture1_2"));
    // The text ends at 10 + 390 = 400, short of the close button, which starts at 430 - 22 - 2 =
    // 406.
    Label6_2 = Picture1_2->agregaTexto(textoAyuda(2), {10, 8, 390, 196});
    Label6_2->setObjectName(QStringLiteral("Label6_2"));
}

} // namespace korvad
