// The slip as the window's design gives it: the 14 text boxes with their design texts,
// the pictures, the frame lines and shapes. Geometry in twips of the design, kept in
// centimetres.

#include "dalvora/printing/hojas_dalvora.h"
#include "dalvora/window/frmMain.h"
#include "participation/printing/slip_pictures.h"
#include "participation/window/design_pictures.h"

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

// One row per text box: its text as UTF-8, its font, and its frame in twips. The size is a double
// because some rows use half points, such as 8.5 and 14.5.
struct BoxDesign {
    const char *text;
    const char *font;
    const char *family;
    double points;
    bool bold;
    bool italic;
    int left, top, width, height; // twips
};

// A row's position is the box's index, and code elsewhere relies on it: buildSlip gives rows 6, 8
// and 9 their tool tips by number. Reordering the rows would attach those to the wrong boxes.
const BoxDesign boxDesigns[participation::kSlipBoxes] = {
    {"40532", "Times New Roman", "froman", 48, false, true, 7890, 1920, 2505, 1110},
    {"         El portador de la presente participación interesa la cantidad de 5.4 euros en el número "
     "arriba indicado, correspondiente al sorteo de la Lotería Nacional, que se celebrará en Madrid el día "
     "22 de Diciembre de 2003.",
     "Arial", "fswiss", 10, false, false, 6645, 2985, 4965, 960},
    {"Donativo 0.6 €", "Arial", "fswiss", 12, false, false, 6900, 4260, 2040, 285},
    {"Son 6 €", "Arial", "fswiss", 16, true, false, 6645, 4830, 2565, 375},
    {"40532", "Times New Roman", "froman", 24, false, true, 960, 3000, 1245, 615},
    {"Todo talón roto o enmendado será nulo. Caduca a los tres meses.", "Arial", "fswiss", 8.5, false, false,
     6690, 5580, 4830, 255},
    {"Publicidad", "Times New Roman", "froman", 16, false, false, 3540, 4065, 2685, 1770},
    {"Son 6 €", "Arial", "fswiss", 14.5, true, false, 465, 4320, 2220, 375},
    {"Nº xxxxxxxx", "Times New Roman", "froman", 12, false, true, 915, 5415, 1320, 285},
    {"Nº xxxxxxxx", "Times New Roman", "froman", 12, false, true, 10305, 4095, 1305, 255},
    {"NUMERO", "Arial", "fswiss", 16, false, false, 885, 2235, 1395, 375},
    {"22-12-2000", "Arial", "fswiss", 12, false, false, 960, 1365, 1245, 240},
    {"Depositario:", "Arial", "fswiss", 8.5, false, false, 9555, 4785, 2055, 615},
    {"Autorización:", "Arial", "fswiss", 8.5, false, false, 6795, 5250, 4665, 240},
};

// Fills both the panel Shape3 and the background of the text boxes, so a box without a border
// blends into the slip.
constexpr std::uint32_t SlipColour = 0xF5FFEC;

// Each figure is converted on its own before the move. At 1440 twips to the inch, a width of 2505
// becomes about 4.42 cm.
void placeTwips(SlipPlaced &o, int left, int top, int width, int height)
{
    o.Move(cifraDeTwips(left), cifraDeTwips(top), cifraDeTwips(width), cifraDeTwips(height));
}

ShapeObject shape(const char *name, int left, int top, int width, int height)
{
    return shapeDeTwips(name, left, top, width, height);
}

// The colour is converted here, so callers pass the raw number; the width goes through
// unconverted.
LineObject line(const char *name, int x1, int y1, int x2, int y2, std::uint32_t colour, int width)
{
    return lineDeTwips(name, x1, y1, x2, y2, vbColor(colour), width);
}

} // namespace

// Builds the widgets first and then hands their state to documento, so anything the document must
// hold has to be placed before ataCajas. Each call creates new pictures and boxes, so a second
// call would stack another set over the first.
void frmMain::buildSlip()
{
    // Shapes: shadow, panel, the two bars of the advertiser column and the rubber band.
    Shape4 = shape("Shape4", 170, 990, 11775, 5520);
    Shape4.BorderStyle = 0;
    Shape4.FillStyle = 0;
    Shape4.FillColor = vbColor(0x80000015);
    // Shape3's top is also the zero of the Y readout while a box or picture is dragged, so moving
    // the panel shifts the figures shown.
    Shape3 = shape("Shape3", Shape3LeftTwips, Shape3TopTwips, 11880, 5610);
    Shape3.FillStyle = 0;
    Shape3.FillColor = vbColor(SlipColour);
    Shape1 = shape("Shape1", 3435, 794, 75, 5612);
    Shape1.BorderStyle = 0;
    Shape1.FillStyle = 0;
    Shape1.FillColor = vbColor(0xC4E976);
    // The print command passes this bar's left edge to valoresTirada, so its position matters
    // beyond the screen.
    Shape2 = shape("Shape2", 6265, 794, 75, 5612);
    Shape2.BorderStyle = 0;
    Shape2.FillStyle = 0;
    Shape2.FillColor = vbColor(0xC4E976);
    // The band starts hidden and is not copied to documento below, unlike the other four shapes.
    Shape5 = shape("Shape5", 195, 975, 315, 210);
    Shape5.BorderStyle = 3;
    Shape5.Visible = false;

    Line1 = line("Line1", 6540, 4695, 9270, 4695, 0x80000008, 1);
    Line2 = line("Line2", 3390, 794, 3390, 6406, 0x4000, 3);
    Line3 = line("Line3", 62, 5953, 11906, 5953, 0xFF0000, 5);
    Line4 = line("Line4", 570, 795, 570, 6390, 0xFF0000, 5);
    Line5 = line("Line5", 57, 1077, 11906, 1077, 0xFF0000, 5);
    Line6 = line("Line6", 11625, 795, 11625, 6390, 0xFF0000, 5);

    // Pictures. The hidden ones are stock that other procedures copy from.
    const platform::Picture placeholder = design::placeholderPicture();
    // Every picture starts with the placeholder; Image2, Image3 and the Papeleta backgrounds have
    // it replaced right after creation.
    auto image = [&](const QString &name, int left, int top, int width, int height, bool visible) {
        auto *img = new ImageBox(name, client_);
        placeTwips(*img, left, top, width, height);
        img->setPicture(placeholder);
        img->setVisible(visible);
        return img;
    };
    Image1[0] = image(QStringLiteral("Image1_0"), 3630, 1215, 2505, 2745, true);
    Image1[1] = image(QStringLiteral("Image1_1"), 2220, 4755, 2505, 1230, true);
    for (ImageBox *img : Image1)
        img->setToolTip(QStringLiteral(" Haga doble click para variar la imagen del anunciante.."));
    Image2 = image(QStringLiteral("Image2"), 6576, 1247, 5131, 680, true);
    Image2->setPicture(design::lotteryPictureHorizontal());
    Image3 = image(QStringLiteral("Image3"), 2778, 1446, 480, 4252, true);
    Image3->setPicture(design::lotteryPictureVertical());
    Image4[0] = image(QStringLiteral("Image4_0"), 3630, 1200, 2505, 1875, false);
    Image4[1] = image(QStringLiteral("Image4_1"), 2220, 3675, 2505, 1095, false);
    // The Image5 pair has exactly the frames of the Image1 pair, while Image4 shares only their
    // left edges and widths.
    Image5[0] = image(QStringLiteral("Image5_0"), 3630, 1215, 2505, 2745, false);
    Image5[1] = image(QStringLiteral("Image5_1"), 2220, 4755, 2505, 1230, false);
    ImageSecur = image(QStringLiteral("ImageSecur"), -540, 8175, 2505, 2745, false);
    // Hidden on screen, yet piezasFoto reads the picture and frame of the first three for
    // printing. PapeletaTwips and slipBackground must follow the same order.
    for (std::size_t i = 0; i < Papeleta.size(); ++i) {
        const std::array<int, 4> &t = PapeletaTwips[i];
        Papeleta[i] = image(QStringLiteral("Papeleta_%1").arg(i), t[0], t[1], t[2], t[3], false);
        Papeleta[i]->setPicture(design::slipBackground(int(i)));
    }

    // The text boxes lie above everything else of the slip.
    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        const BoxDesign &d = boxDesigns[i];
        // The index given to the box must equal its slot in RichTextBox2, because the drag code
        // finds boxes again through Index().
        auto *box = new SlipBox(i, client_);
        placeTwips(*box, d.left, d.top, d.width, d.height);
        // Border style 0 means not selected; the mouse code marks the boxes of a group with style
        // 1.
        box->setBorderStyle(0);
        box->setBackColor(vbColor(SlipColour));
        box->setTextRTF(designRtf(QString::fromUtf8(d.text), QString::fromLatin1(d.font), d.family, d.points,
                                  d.bold, d.italic));
        RichTextBox2[i] = box;
    }
    RichTextBox2[6]->setToolTip(QStringLiteral("Aquí van los datos del anunciante.."));
    RichTextBox2[8]->setToolTip(QStringLiteral("Se genera con la impresión.."));
    RichTextBox2[9]->setToolTip(QStringLiteral("Se genera con la impresión.."));

    // The design as built is the document's: its boxes, pictures, shapes and lines.
    ataCajas();
    // Of the pictures, just Image1, Image2 and Image3 are tied to the document here; the hidden
    // ones are not.
    for (int k = 0; k < 2; ++k)
        ata(*Image1[k], documento.Image1[k]);
    ata(*Image2, documento.Image2);
    ata(*Image3, documento.Image3);
    documento.Shape1 = Shape1.rect();
    documento.Shape2 = Shape2.rect();
    documento.Shape3 = Shape3.rect();
    documento.Shape4 = Shape4.rect();
    // Slot 0 holds Line1, slot 1 Line2 and so on; muestraFiguras must list them in the same order.
    const std::array<const LineObject *, 6> lineas{&Line1, &Line2, &Line3, &Line4, &Line5, &Line6};
    for (std::size_t i = 0; i < lineas.size(); ++i)
        documento.Line[i] = lineas[i]->linea();
}

// The reverse of the end of buildSlip: takes the frames and lines from documento back to the
// window's objects.
void frmMain::muestraFiguras()
{
    const std::array<ShapeObject *, 4> formas{&Shape1, &Shape2, &Shape3, &Shape4};
    const std::array<const MarcoCm *, 4> marcos{&documento.Shape1, &documento.Shape2, &documento.Shape3,
                                                &documento.Shape4};
    // Shapes and frames are paired by position, so both lists must change together.
    for (std::size_t i = 0; i < formas.size(); ++i)
        formas[i]->setRect(*marcos[i]);
    const std::array<LineObject *, 6> lineas{&Line1, &Line2, &Line3, &Line4, &Line5, &Line6};
    for (std::size_t i = 0; i < lineas.size(); ++i)
        lineas[i]->setLinea(documento.Line[i]);
    // Shapes and lines are painted, not widgets, so new figures need a repaint to appear.
    update();
}

// devicePerTwip is the scale of the target: at 96 dots per inch it is 96/1440, so the panel's
// 11880 twips come to 792 dots.
void frmMain::drawSlipGraphics(QPainter &painter, double devicePerTwip) const
{
    // Painted from back to front: the shadow Shape4 has to come before the panel that partly
    // covers it, and the bars after the panel.
    for (const ShapeObject *s : {&Shape4, &Shape3, &Shape1, &Shape2})
        drawShape(painter, *s, devicePerTwip);
    for (const LineObject *l : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6})
        drawLine(painter, *l, devicePerTwip);
    // Last, so that the rubber band lies over the other shapes and the lines.
    drawShape(painter, Shape5, devicePerTwip);
}

} // namespace dalvora
