#include "korvad/window/frmMain.h"

#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_app.h"
#include "korvad/lottery_wizard/Form11.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmSplash.h"
#include "participation/window/helper_windows.h"
#include "participation/window/startup_windows.h"
#include "participation/window/twips.h"
#include "platform/number_format.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QToolBar>
#include <cmath>

namespace korvad {

namespace {

using participation::twips::px;
using platform::units::twipsToInchCm;

// The window's centimetre, in which the pictures and the file's figures are kept.
constexpr double T = TwipsPorCmVentana;

// A figure of the design in twips, as the boxes, shapes and lines keep it: in the
// centimetres of 567 twips the surface's mouse handlers use.
using participation::cifraDeTwips;

struct BoxDesign {
    int left, top, width, height;
    const char *text;
    const char *font;
    double size;
    bool bold, italic;
};

// The slip's boxes as the window's design gives them (twips, points).
const BoxDesign kBoxes[participation::kSlipBoxes] = {
    {6600, 3150, 4875, 540, "FECHAS", "Arial", 9, false, true},
    {6555, 2580, 4965, 540,
     "         El portador de la presente participación interesa la cantidad de 500 pesetas en  la "
     "cobinación indicada.",
     "Arial", 10, false, false},
    {6907, 4260, 2040, 255, "Donativo 100 Ptas.", "Arial", 12, false, false},
    {6645, 4830, 2565, 375, "Son 600 Ptas.", "Arial", 16, true, false},
    {577, 2805, 2130, 495, "", "Arial", 9, false, true},
    {6690, 5580, 4830, 255, "Todo talón roto o enmendado será nulo. Caduca a los tres meses.", "Arial", 8.5,
     false, false},
    {3540, 4065, 2685, 1770, "Publicidad", "Times New Roman", 16, false, false},
    {532, 4320, 2220, 375, "Son 600 Ptas.", "Arial", 14.5, true, false},
    {960, 5415, 1320, 285, "Nº xxxxxxxx", "Times New Roman", 12, false, true},
    {9975, 3930, 1305, 255, "Nº xxxxxxxx", "Times New Roman", 12, false, true},
    {7470, 2040, 3450, 375, "", "Arial", 12, true, false},
    {600, 1365, 2085, 1020, "FECHAS", "Arial", 9, false, false},
    {9435, 4695, 2055, 615, "Depositario:", "Arial", 8.5, false, false},
    {6195, 7875, 4665, 240, "Caja de libre elección", "Arial", 8.5, false, false},
};

const QString kInitSituation = QStringLiteral("..¿Cuando? Durante la inicialización del código base.");

// The design gives twips; the slip's objects keep centimetres.
participation::ShapeObject shape(const char *name, double l, double t, double w, double h, int fillStyle,
                                 QColor fill, int borderStyle, bool visible = true)
{
    participation::ShapeObject s = participation::shapeDeTwips(name, l, t, w, h);
    s.FillStyle = fillStyle;
    s.FillColor = fill;
    s.BorderStyle = borderStyle;
    s.Visible = visible;
    return s;
}

participation::LineObject line(const char *name, double x1, double y1, double x2, double y2, QColor colour)
{
    return participation::lineDeTwips(name, x1, y1, x2, y2, colour);
}

} // namespace

PizarrasJornada frmMain::pizarrasJornada()
{
    PizarrasJornada p;
    p.MATRIZ_AP = MATRIZ_AP;
    p.BOLETO_AP = BOLETO_AP;
    p.MATRIZ_RES = MATRIZ_RES;
    p.BOLETO_RES = BOLETO_RES;
    p.Matriz_Plq = Matriz_Plq;
    p.Boleto_Plq = Boleto_Plq;
    p.Boleto_eq = Boleto_eq;
    p.RichTextBox2_0 = RichTextBox2[0];
    p.RichTextBox2_11 = RichTextBox2[11];
    p.seleccionado = &datos.seleccionado;
    p.anchoCm = [this](platform::PictureBox &caja) { return double(marcoDe(&caja).Width); };
    p.ponAnchoCm = [this](platform::PictureBox &caja, double cm) {
        MarcoCm m = marcoDe(&caja);
        m.Width = float(cm);
        colocaMarco(&caja, m);
    };
    return p;
}

QRect frmMain::pixelsOf(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

platform::Picture frmMain::placeholder()
{
    QImage image(200, 150, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 199, 149);
    p.drawLine(0, 0, 199, 149);
    p.drawLine(0, 149, 199, 0);
    p.end();
    return platform::Picture::fromImage(image);
}

frmMain::frmMain(KorvadApp &app, QWidget *parent) : QWidget(parent), SlipWindow(app), app_(app)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Korvad v4.0"));
    resize(px(12400),
           px(8400));                    // its normal size; a resize would end the maximized state
    setWindowState(Qt::WindowMaximized); // the window is designed to open maximized
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setMouseTracking(true);
    buildSlip();
    buildSurface();
    ataDocumento();
    ordenaCapas();
    Form_Initialize();
    Form_Load();
}

frmMain::~frmMain()
{
    // The boxes outlive this object's own destructor and report their focus loss on
    // the way out; by then there is no window to hear it.
    disconnectSlipEditing();
    for (participation::SlipBox *box : RichTextBox2)
        if (box)
            box->disconnect(this);
    // The pictures outlive this part of the window while it is destroyed.
    for (participation::ImageBox *img : {Image1, Image2, Image3})
        disconnect(img, &participation::ImageBox::DblClick, this, nullptr);
    // Nor does the surface hear their mouse any more.
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Image2, Image3, MATRIZ_AP, Matriz_Plq,
                                                       Boleto_Plq, MATRIZ_RES, BOLETO_AP, BOLETO_RES})
        if (w)
            w->removeEventFilter(this);
    if (tbToolBar)
        tbToolBar->disconnect(this);
}

void frmMain::buildSlip()
{
    // Shapes and lines are painted by the window, back to front as the design lays them.
    const QColor grey(0xC0, 0xC0, 0xC0), pale(0xFC, 0xFE, 0xE9), lightBlue(0xC0, 0xC0, 0xFF);
    shapes = {shape("Shape6", 5760, 6915, 150, 1050, 0, grey, 0),
              shape("Shape7", 210, 7800, 5685, 165, 0, grey, 0),
              shape("Shape8", 105, 6765, 5685, 1065, 0, pale, 1),
              shape("Shape4", 170, 794, 12076, 5783, 0, grey, 0),
              shape("Shape3", 30, 780, 11910, 5610, 1, QColor(0xE0, 0xE0, 0xE0), 1),
              shape("Shape1", 3435, 794, 75, 5612, 0, grey, 0),
              shape("Shape2", 6265, 5897, 75, 5612, 0, Qt::white, 0, false),
              shape("Shape5", 195, 975, 315, 210, 1, Qt::black, 3, false)};
    lines = {
        line("Line8", 390, 7500, 1560, 7500, lightBlue),  line("Line7", 390, 7095, 1524, 7095, Qt::blue),
        line("Line1", 6540, 4695, 9270, 4695, Qt::black), line("Line2", 3390, 794, 3390, 6406, Qt::black),
        line("Line3", 30, 5955, 11936, 5955, lightBlue),  line("Line4", 570, 795, 570, 6390, lightBlue),
        line("Line5", 0, 1077, 11906, 1077, lightBlue),   line("Line6", 11625, 795, 11625, 6390, lightBlue),
        line("Line9", 60, 4740, 11880, 4740, Qt::blue)};
    // The slip face is opaque in the window background colour, as the boxes are, so
    // the slip reads as one sheet; its fill shows the grid.
    Shape3().BackStyle = 1;
    Shape3().BackColor = participation::vbColor(0x80000005u);

    auto label = [this](const char *name, const QString &text, int l, int t, int w, int h) {
        auto *lab = new QLabel(text, client_);
        lab->setObjectName(QString::fromLatin1(name));
        lab->setGeometry(pixelsOf(l, t, w, h));
        lab->setWordWrap(true);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return lab;
    };
    Label6 = label(
        "Label6",
        QStringLiteral("   Si no queremos imprimir la imagen del anunciante, lo único que hay que hacer "
                       "es sacarla del boleto."),
        // Each note ends where the next begins; their two lines fit.
        6165, 6585, 5580, 390);
    Label3 = label(
        "Label3",
        QStringLiteral("   Las imágenes propias que identifican el sorteo siempre serán impresas, estén "
                       "donde estén."),
        6165, 6975, 5580, 435);
    Label5 =
        label("Label5",
              QStringLiteral("   Las cajas de texto que no queramos imprimir, las podemos sacar fuera del "
                             "boleto; excepto las de numeración, las cuales, siempre se imprimen."),
              6165, 7410, 5580, 420);
    Label1[0] = label("Label1_0", QStringLiteral("Línea de referencia para impresoras INKJECT"), 1725, 6990,
                      3915, 210);
    Label1[1] =
        label("Label1_1", QStringLiteral("Línea de referencia para impresoras LÁSER"), 1740, 7395, 3915, 210);
    for (QLabel *l : Label1) {
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, pale);
        l->setPalette(pal);
    }

    // The pictures keep their place in the window's centimetres, which the logo's
    // fitting and the size dialog read and set.
    auto image = [this](const char *name, int l, int t, int w, int h) {
        auto *img = new participation::ImageBox(QString::fromLatin1(name), client_);
        img->Move(participation::Cifra::deTwips(l, T), participation::Cifra::deTwips(t, T),
                  participation::Cifra::deTwips(w, T), participation::Cifra::deTwips(h, T));
        img->setStretch(true);
        return img;
    };
    const QString moveHint =
        QStringLiteral("Botón Izq.[Dbl. clic: cambiar tamaño] - Botón Dch.[Mantener pulsado: mover]");
    Image4 = image("Image4", 3630, 1200, 2505, 1875);
    Image4->setPicture(placeholder());
    Image4->hide();
    Image5 = image("Image5", 3630, 1215, 2505, 2745);
    Image5->setPicture(placeholder());
    Image5->hide();
    Image1 = image("Image1", logoTwips_.x(), logoTwips_.y(), logoTwips_.width(), logoTwips_.height());
    Image1->setPicture(placeholder());
    Image1->setToolTip(QStringLiteral(" Haga doble click para variar la imagen del anunciante.."));
    Image2 = image("Image2", 6510, 1215, 5130, 675);
    Image2->setToolTip(moveHint);
    Image3 = image("Image3", 2775, 1605, 480, 3780);
    Image3->setToolTip(moveHint);
    connect(Image1, &participation::ImageBox::DblClick, this, [this] { Image1_DblClick(0); });
    connect(Image2, &participation::ImageBox::DblClick, this, &frmMain::Image2_DblClick);
    connect(Image3, &participation::ImageBox::DblClick, this, &frmMain::Image3_DblClick);

    std::size_t bloques = 0;
    auto block = [this, &bloques](const char *name, int l, int t, int w, int h) {
        auto *b = new platform::PictureBox(client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(pixelsOf(l, t, w, h));
        // The window measures the block at its pixels; the figures written for it
        // unmoved are those of its twips.
        const QRect g = b->geometry();
        const double tw = platform::units::TwipsPerPixel;
        auto cifra = [&](int pixels, int twips) {
            return participation::Cifra::conMm(float(pixels * tw / T),
                                               float(platform::units::twipsToMm(twips)));
        };
        bloques_.at(bloques++) = {
            b, {cifra(g.x(), l), cifra(g.y(), t), cifra(g.width(), w), cifra(g.height(), h)}};
        // No ground of its own: the paper shows under a grid whatever lies there (a
        // box's text, the logo), and so does the screen.
        b->setBackColor(Qt::transparent);
        b->setForeColor(participation::vbColor(0x80000008u));
        return b;
    };
    MATRIZ_AP = block("MATRIZ_AP", 735, 1545, 850, 3146);
    MATRIZ_RES = block("MATRIZ_RES", 1665, 1545, 709, 3146);
    BOLETO_AP = block("BOLETO_AP", 3690, 1575, 850, 3146);
    BOLETO_RES = block("BOLETO_RES", 4680, 1590, 709, 3146);
    Matriz_Plq = block("Matriz_Plq", 1395, 2145, 1305, 3146);
    Boleto_Plq = block("Boleto_Plq", 5565, 1740, 1305, 3146);
    Boleto_eq = block("Boleto_eq", 4065, 1110, 2295, 3146);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    for (platform::PictureBox *b : {MATRIZ_AP, BOLETO_AP, MATRIZ_RES, BOLETO_RES, Boleto_eq})
        b->setFont(arial);
    // A long away team runs on past the ticket's edge, over the slip, as the paper
    // carries it.
    BOLETO_AP->setRightSpill(px(12400) - BOLETO_AP->geometry().right());

    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        const BoxDesign &d = kBoxes[i];
        auto *box = new participation::SlipBox(i, client_);
        box->Move(cifraDeTwips(d.left), cifraDeTwips(d.top), cifraDeTwips(d.width), cifraDeTwips(d.height));
        QFont f(QString::fromLatin1(d.font));
        f.setPointSizeF(d.size);
        f.setBold(d.bold);
        f.setItalic(d.italic);
        box->setFont(f);
        box->setCurrentFont(f);
        box->setText(QString::fromUtf8(d.text));
        box->selectAll();
        box->setSelFontName(f.family());
        box->setSelFontSize(d.size);
        box->setSelBold(d.bold);
        box->setSelItalic(d.italic);
        box->setSelStart(0);
        // Out of the group: the mark is the box's border, which only a group shows.
        box->setBorderStyle(0);
        RichTextBox2[i] = box;
    }
    RichTextBox2[6]->setToolTip(QStringLiteral("Aquí van los datos del anunciante.."));
    RichTextBox2[8]->setToolTip(QStringLiteral("Se genera con la impresión.."));
    RichTextBox2[9]->setToolTip(QStringLiteral("Se genera con la impresión.."));

    Label2 = new QLabel(QStringLiteral(" Archivo"), client_);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(px(60), px(60), px(5000), px(300));
    Combo1 = new QComboBox(client_);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true); // it shows the box's font even when the system lacks it
    Combo1->setGeometry(px(5400), px(30), px(3000), px(330));
    Combo2 = new QComboBox(client_);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setGeometry(px(8500), px(30), px(900), px(330));

    Frame1 = new QFrame(client_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    Frame1->setGeometry(0, 0, width(), height());
    Label7 = new QLabel(Frame1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(0, height() / 2 - 20, width(), 40);
}

void frmMain::ordenaCapas()
{
    // The pictures lie under everything, the boxes above them; the pools grids above
    // the boxes, which would otherwise hide them (the grids have no ground, so a box's
    // text under one still shows, as it prints); the tool strips above the slip, so a
    // picture dragged up goes under them; the cover, when it covers, above it all.
    for (platform::PictureBox *b :
         {MATRIZ_AP, MATRIZ_RES, BOLETO_AP, BOLETO_RES, Matriz_Plq, Boleto_Plq, Boleto_eq})
        b->raise();
    Toolbar1->raise();
    tbToolBar->raise();
    Frame1->raise();
}

void frmMain::paintEvent(QPaintEvent *)
{
    // Under the client area, which lets them through; the band is drawn above the
    // boxes by its own overlay.
    QPainter p(this);
    p.translate(client_->pos());
    const double devicePerTwip = 1.0 / platform::units::TwipsPerPixel;
    for (const participation::ShapeObject &s : shapes)
        if (s.Name != QStringLiteral("Shape5"))
            participation::drawShape(p, s, devicePerTwip);
    for (const participation::LineObject &l : lines)
        participation::drawLine(p, l, devicePerTwip);
}

void frmMain::setLabel7Caption(const QString &caption)
{
    Label7->setText(caption);
    // A cover with nothing to say stays out of the way: the slip shows under the
    // chooser, and a chooser closed without a choice leaves the slip to work on.
    Frame1->setVisible(!caption.isEmpty());
}

void frmMain::uncoverSlip()
{
    Frame1->move(px(-500 * TwipsPorCmVentana), Frame1->y());
    Frame1->repaint();
}

void frmMain::setLabel2Caption(const QString &caption)
{
    Label2->setText(caption);
}

QString frmMain::slipBoxText(int index) const
{
    return RichTextBox2[std::size_t(index)]->Text();
}

void frmMain::Image5ComoLogo()
{
    // Each figure goes with the one its file or twips gave it.
    const participation::MarcoCm &logo = Image1->geometryCm();
    Image5->setWidth(logo.Width);
    Image5->setHeight(logo.Height);
    Image5->setLeft(logo.Left);
    Image5->setTop(logo.Top);
}

void frmMain::ponImagenesJuego(const QString &nombre)
{
    Image2->setPicture(imagenSistema(nombre));
    Image3->setPicture(imagenSistema(nombre + QStringLiteral("90")));
}

void frmMain::quitaLogoDelSlip()
{
    Image1->hide();
    Image1->setPicture(Image5->picture());
    const participation::MarcoCm &marco = Image5->geometryCm();
    Image1->Move(Image1->geometryCm().Left, Image1->geometryCm().Top, marco.Width, marco.Height);
    Image1->show();
}

void frmMain::fillFontLists()
{
    // The lists are filled once for the run: a wizard's repeated call finds them full.
    if (fontListsFilled_)
        return;
    participation::StartupWindows &progress = app_.startupWindows();
    const QStringList families = QFontDatabase::families();
    progress.setProgressMaximum(int(families.size()));
    progress.moveMarkerDown(300);
    progress.setStatus(QStringLiteral("Cargando fuentes del sistema"));
    if (app_.isFrmSplashLoaded())
        app_.frmSplashForm().repaint();
    Combo1->addItems(families);
    progress.setProgressValue(int(families.size()) - 1);
    for (int size = 6; size <= 100; ++size)
        Combo2->addItem(QString::number(size));
    fontListsFilled_ = true;
}

void frmMain::Form_Initialize()
{
    // The default slip's formats are no edit of the user's, also when a wizard's load
    // starts the slip afresh on the shown window.
    const ProgramWrite escritura(*this);
    participation::HelperWindows &host = app_.helpers();
    DatosParticipacion &d = datos;
    // Each step is trapped on its own: the user may repeat it, go on or leave.
    auto step = [&](auto &&body) {
        return participation::trapRetry(host, kInitSituation, body) != participation::TrapOutcome::Cancelled;
    };
    if (!step([&] { d.erroneo = false; }))
        return;
    if (!step([&] {
            CajaJustificada.fill(false);
            CajaJustificada[1] = true;
        }))
        return;
    for (int i = 0; i <= 11; ++i)
        if (i != 1 && !step([&] { RichTextBox2[i]->setSelAlignment(platform::RichTextBox::rtfCenter); }))
            return;
    if (!step([&] {
            contadorImpresion = 1;
            d.NumeJor.clear();
            d.proporcion = true;
            d.concero = true;
            modoGrupo = false;
            modoLinea = false;
            for (const char *key : {"Añadir", "Linea"})
                if (QAction *b = Button(QString::fromUtf8(key)))
                    b->setChecked(false);
        }))
        return;
    if (!step([&] { d.filtro = d.TIPOAS ? FiltroQuinielas : FiltroLoteria; }))
        return;
    if (!step([&] {
            MATRIZ_AP->hide();
            BOLETO_AP->hide();
            MATRIZ_RES->hide();
            BOLETO_RES->hide();
            // The blocks of the columns and the teams too: left standing blank they
            // would cover the logo of a lottery slip; the grid drawing shows what it
            // draws.
            Matriz_Plq->hide();
            Boleto_Plq->hide();
            Boleto_eq->hide();
        }))
        return;
    if (!step([&] { fillFontLists(); }))
        return;
    if (!step([&] { Combo1->setEditText(RichTextBox2[0]->SelFontName().value_or(QString())); }))
        return;
    if (!step([&] {
            const auto size = RichTextBox2[0]->SelFontSize();
            Combo2->setEditText(size ? platform::numfmt::toText(*size) : QString());
        }))
        return;
    if (!step([&] {
            d.ficheroLOT = QStringLiteral("Nuevo");
            Label2->setText(QStringLiteral("Archivo: [") + d.ficheroLOT + QLatin1Char(']'));
        }))
        return;
    if (!step([&] {
            d.ficheroIMG = QStringLiteral("Ninguno");
            Image1->setPicture(Image5->picture());
            Image2->setPicture(platform::Picture());
            Image3->setPicture(platform::Picture());
            // The game goes with its pictures: the lottery wizard shows none now.
            app_.module1().JuegoForm11 = {};
        }))
        return;
    if (!step([&] {
            const QRect g = static_cast<QWidget *>(Image1)->geometry();
            const bool atDesign =
                g == pixelsOf(logoTwips_.x(), logoTwips_.y(), logoTwips_.width(), logoTwips_.height());
            if (!atDesign)
                logoTwips_ = QRect(int(g.x() * platform::units::TwipsPerPixel),
                                   int(g.y() * platform::units::TwipsPerPixel),
                                   int(g.width() * platform::units::TwipsPerPixel),
                                   int(g.height() * platform::units::TwipsPerPixel));
            d.Form_Initialize(twipsToInchCm(logoTwips_.x()), twipsToInchCm(logoTwips_.width()),
                              twipsToInchCm(logoTwips_.height()));
        }))
        return;
    if (!step([&] {
            CajaArrastrada = 100;
            LimiteDerecho = 21;
            LimiteInferior = 14;
            LimiteIzquierdo = 1;
            LimiteSuperior = 1;
        }))
        return;
    if (!step([&] {
            d.DONATIVOS = true;
            if (app_.isForm11Loaded())
                app_.form11Form().amodifica = false;
            d.modifica = false;
        }))
        return;
    step([&] {
        host.log(QString());
        host.log(QString(100, QLatin1Char('-')));
        host.log(QStringLiteral("------------------>> SISTEMA Korvad INICIALIZADO // ARCHIVO:") +
                 d.ficheroLOT + QStringLiteral(" <<------------------"));
        host.log(QStringLiteral("PROCESO DE EJECUCIÓN"));
        host.log(QString());
    });
}

} // namespace korvad
