#include "dalvora/window/frmMain.h"

#include "dalvora/dalvora_app.h"
#include "participation/window/design_pictures.h"
#include "platform/units.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    return screenRect({twipsToCmF(left), twipsToCmF(top), twipsToCmF(width), twipsToCmF(height)});
}

// The height a menu bar takes on `window`, at its font and style, before the real one
// has its menus.
int menuBarHeight(QWidget *window)
{
    QMenuBar probe(window);
    probe.setNativeMenuBar(false);
    probe.addMenu(QStringLiteral("&Archivo"));
    return probe.sizeHint().height();
}

} // namespace

frmMain::frmMain(DalvoraApp &app, QWidget *parent) : QWidget(parent), SlipWindow(app), app_(app)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("DALVORA"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(0x8000000F));
    setPalette(pal);

    // Everything of the design lies on the client area; the slip's graphics are drawn
    // by the window itself under it, which lets them through.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setMouseTracking(true);

    buildSlip();
    buildControls();
    buildHeader();
    // The design's size is the client area's; the menu bar comes on top of it. The
    // size is the window's before Form_Load puts back the one the user left.
    const QSize designed = twipsRect(0, 0, 12472, 9990).size();
    resize(designed.width(), designed.height() + menuBarHeight(this));

    Form_Initialize();
    setUpSurface();
    buildMenus();
}

frmMain::~frmMain()
{
    // The boxes outlive this object's own destructor (QWidget deletes its children
    // later) and report their focus loss on the way out; by then there is no frmMain
    // to hear it.
    for (SlipBox *box : RichTextBox2)
        box->disconnect(this);
}

void frmMain::buildControls()
{
    tbToolBar = new QToolBar(client_);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setGeometry(twipsRect(0, 0, 12472, 480));
    tbToolBar->setIconSize(QSize(24, 24));

    Combo1 = new QComboBox(client_);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("LISTA DE FUENTES"));
    Combo1->setToolTip(QStringLiteral("Seleccione fuente"));
    Combo1->setGeometry(twipsRect(7560, 60, 3000, 345));
    Combo1->setMaxVisibleItems(20);

    Combo2 = new QComboBox(client_);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setEditText(QStringLiteral("TAMAÑO"));
    Combo2->setGeometry(twipsRect(10620, 60, 1230, 345));

    Picture1 = new QWidget(client_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 6600, 12472, 480));
    Toolbar2 = new QToolBar(Picture1);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setGeometry(Picture1->rect());
    Toolbar2->setIconSize(QSize(24, 24));

    Frame3 = new QGroupBox(client_);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(twipsRect(120, 7140, 5400, 540));
    Label2 = new QLabel(QStringLiteral(" Archivo"), Frame3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(90, 150, 5220, 300));

    Frame2 = new QGroupBox(client_);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(5640, 7140, 3600, 540));
    Label4 = new QLabel(QStringLiteral("Coordenadas"), Frame2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twipsRect(90, 150, 3420, 300));

    sbStatusBar = new QStatusBar(client_);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    sbStatusBar->setGeometry(twipsRect(0, 9630, 12472, 360));

    // The grey lid over the whole design surface while a design is being read.
    tapa = new QWidget(client_);
    tapa->setObjectName(QStringLiteral("tapa"));
    tapa->setAutoFillBackground(true);
    QPalette pal = tapa->palette();
    pal.setColor(QPalette::Window, vbColor(0x808080));
    tapa->setPalette(pal);
    tapa->setGeometry(twipsRect(0, 480, 12472, 8850));
    tapa->hide();
}

void frmMain::buildHeader()
{
    auto label = [this](const char *name, const QString &text, QRect r, int pixelSize, bool bold) {
        auto *l = new QLabel(text, client_);
        l->setObjectName(QString::fromLatin1(name));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        l->setFont(f);
        l->setGeometry(r);
        return l;
    };
    Image6 = new ImageBox(QStringLiteral("Image6"), client_);
    Image6->Move(twipsToCmF(120), twipsToCmF(7860), twipsToCmF(720), twipsToCmF(720));
    Image6->setPicture(design::makerLogo(48, 48));
    Image7 = new ImageBox(QStringLiteral("Image7"), client_);
    Image7->Move(twipsToCmF(10200), twipsToCmF(7860), twipsToCmF(2160), twipsToCmF(720));
    Image7->setPicture(design::makerLogo(144, 48));
    Label6 = label("Label6", QStringLiteral("Dalvora Sistemas de Participaciones"),
                   twipsRect(960, 7830, 5000, 300), 15, true);
    Label1 = label("Label1", QStringLiteral("C/ Mayor, 1 - 28013 Madrid"), twipsRect(960, 8130, 5000, 240),
                   12, false);
    Label3 = label("Label3", QStringLiteral("Tel. 910 000 000 - Fax 910 000 001"),
                   twipsRect(960, 8370, 5000, 240), 12, false);
    Label5 = label("Label5", QStringLiteral("www.dalvora.es"), twipsRect(6000, 7830, 4000, 300), 13, true);
    lblVersion =
        label("lblVersion", QStringLiteral("Versión 4.0"), twipsRect(6000, 8130, 4000, 240), 12, false);
    lblDerechos = label("lblDerechos", QStringLiteral("© Dalvora Sistemas. Reservados todos los derechos."),
                        twipsRect(960, 8700, 9000, 240), 11, false);
    Line7 = {QStringLiteral("Line7"),
             twipsToCmF(0),
             twipsToCmF(7740),
             twipsToCmF(12472),
             twipsToCmF(7740),
             vbColor(0x80000014),
             1,
             1,
             true};
    Line8 = {QStringLiteral("Line8"),
             twipsToCmF(0),
             twipsToCmF(7755),
             twipsToCmF(12472),
             twipsToCmF(7755),
             vbColor(0x80000010),
             1,
             1,
             true};
    Line9 = {QStringLiteral("Line9"),
             twipsToCmF(0),
             twipsToCmF(9060),
             twipsToCmF(12472),
             twipsToCmF(9060),
             vbColor(0x80000016),
             1,
             1,
             true};
}

void frmMain::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.translate(client_->pos());
    p.setRenderHint(QPainter::Antialiasing, false);
    const double perTwip = 1.0 / platform::units::TwipsPerPixel;
    drawSlipGraphics(p, perTwip);
    for (const LineObject *l : {&Line7, &Line8, &Line9})
        drawLine(p, *l, perTwip);
}

} // namespace dalvora
