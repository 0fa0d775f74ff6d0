/*
 * Runs the lottery wizard: a dialog where the user marks numbers and stars, picks the game and the
 * draw dates, and edits the advertiser, prices and logo of a composition. construye() makes the
 * controls from tables and wires their signals; Form_Load fills them once, and Form_Activate
 * refreshes them whenever the program shows the window. Grid marks, the chosen game and the logo's
 * name go straight to the shared module, other entries stay in their boxes, and amodifica notes
 * that something changed. The controls have to exist before the price, logo and help objects that
 * work on them.
 */
#include "korvad/lottery_wizard/Form11.h"

#include "korvad/datos_participacion.h"
#include "korvad/korvad_app.h"
#include "korvad/lottery_wizard/ajustes_fechas.h"
#include "korvad/lottery_wizard/rejillas.h"
#include "korvad/lottery_wizard/setin.h"
#include "korvad/main_window_access.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/importes_asistente.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "participation/files/path_helpers.h"
#include "participation/window/control_table.h"
#include "participation/window/error_trap.h"
#include "participation/window/slip_objects.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/option_groups.h"
#include "platform/pictures.h"
#include "platform/rich_text.h"
#include "platform/text_box.h"
#include "platform/typed_input.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QByteArray>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands at global scope, ahead
// of korvad. It registers the drawings under :/asistente that construye() loads.
static void initAsistenteResources()
{
    Q_INIT_RESOURCE(asistente);
}

namespace korvad {

namespace {

namespace nf = platform::numfmt;
using participation::twips::rectTruncated;
using platform::units::twipsToPixelsTruncated;
using platform::units::wholePixelsToTwips;

const QString Ninguno = QStringLiteral("Ninguno");
const QColor Azul(0, 0, 255);
const QColor Gris(128, 128, 128);

// A caption read from bottom to top, as the ticket prints the grid's titles.
class EtiquetaVertical : public QLabel {
public:
    EtiquetaVertical(const QString &text, QWidget *parent) : QLabel(text, parent)
    {
        setProperty("verticalText", true);
    }

protected:
    // QLabel's own painting is not called, so background, ink and font are set here. With the
    // origin moved to the bottom left corner and the axes turned by -90 degrees, x runs upwards;
    // the text rectangle therefore swaps its sides. A label 22 pixels wide and 252 high draws its
    // text in a rectangle of 252 by 22.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// Renders a drawing at exactly the size asked for. The renderer does not keep the drawing's
// proportions by default, so a size of another shape stretches it.
QPixmap svgPixmap(const QString &resource, QSize size)
{
    QPixmap pm(size);
    // A new QPixmap has undefined contents; without this fill they would show wherever the drawing
    // leaves gaps.
    pm.fill(Qt::transparent);
    QSvgRenderer r(resource);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

QString blancos(int n)
{
    return QString(n, u' ');
}

// A "NOP" check box at a point designed in twips, and its caption beside it.
QRect casilla(int left, int top)
{
    // Only the position is converted, at 15 twips a pixel; the size is fixed in pixels.
    // casilla(2550, 4020) gives a box of 18 by 18 at (170, 268).
    return QRect(twipsToPixelsTruncated(left), twipsToPixelsTruncated(top), 18, 18);
}

// Takes the same point as its casilla and starts 19 pixels to the right, one past the box's 18.
// For (2550, 4020) the caption begins at x 189, so moving a check box means changing both calls.
QRect nop(int left, int top)
{
    return QRect(twipsToPixelsTruncated(left) + 19, twipsToPixelsTruncated(top), 30, 18);
}

// The name of element `index` of a control array: "Option2_3".
QByteArray elemento(const char *array, int index)
{
    return QByteArray(array) + '_' + QByteArray::number(index);
}

// An amount typed with "." as the decimal point; nothing when the text is no number.
std::optional<double> importe(const QString &text)
{
    return importes::numeroEstricto(text);
}

// Steps of the date toolbar that fail are passed over and the next one runs.
template <class Step> void pasaPorAlto(Step &&step)
{
    // Only platform::RuntimeError is swallowed; any other exception still reaches the caller. What
    // a step had done before it threw is not undone.
    try {
        step();
    } catch (const platform::RuntimeError &) {
    }
}

} // namespace

Form11::Form11(KorvadServices &app, MainWindowAccess &main, QWidget *parent)
    : QDialog(parent), app_(app), main_(main)
{
    // The resources come first, because construye() draws its icons and logos from them. The
    // constructor puts no composition data in the controls: the owner calls Form_Load for that
    // once it has stored the window.
    initAsistenteResources();
    construye();
}

Form11::~Form11()
{
    // These three objects were given pointers to the controls, so they go while the controls still
    // exist. The controls themselves are deleted later, by QWidget's destructor, when the members
    // of Form11 are already gone.
    Form_Unload();
    logo_.reset();
    paneles_.reset();
    importes_.reset();
    // The handlers reach other controls of the window; none must run while it goes.
    const auto hijos = findChildren<QObject *>();
    // findChildren walks the whole tree, so controls inside the frames are cut off as well.
    // Otherwise a signal sent while they are being deleted could run a lambda on a half-destroyed
    // Form11.
    for (QObject *o : hijos) {
        o->disconnect(this);
        o->removeEventFilter(this);
    }
}

// Each table row describes one control, and `keep` names the member that receives its pointer. A
// frame's row stands ahead of the rows that name it as parent. Signals are connected after the
// table that makes their sender, and logo_, importes_ and paneles_ are created once the controls
// they take exist. A new control therefore belongs in the table of its section, ahead of any code
// that uses its pointer.
void Form11::construye()
{
    using namespace participation::controls;
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto"));
    setFixedWidth(twipsToPixelsTruncated(Anchura));
    // The window's design font; the controls inherit it.
    // 8 points at the 96 dots an inch the design measures in.
    // Where the system lacks it, a face of the same widths stands in.
    QFont fuente;
    fuente.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // 8 * 96 / 72 is 10.67 pixels, rounded to 11. A size in pixels keeps the text in step with the
    // fixed positions of the layout whatever the screen's resolution.
    fuente.setPixelSize(11);
    setFont(fuente);

    // ---- Numbers and stars ----
    const auto vertical = [](const char *text) {
        // Only the pointer is captured, so the text has to outlive the call of build(); the string
        // literals used below do.
        return [text](QWidget *p) -> QWidget * { return new EtiquetaVertical(QString::fromUtf8(text), p); };
    };
    // One name serves twice: as the grid's own name and as the name of its drawing among the
    // resources, so the two must stay equal.
    const auto rejilla = [](const char *name) {
        return [name](QWidget *p) -> QWidget * {
            return new RejillaBoleto(QLatin1String(name),
                                     QStringLiteral(":/asistente/%1.svg").arg(QLatin1String(name)), p);
        };
    };
    const Control numeros[] = {
        {Kind::Frame, "Picture2", "", tw(60, 60, 3450, 3840), {}, {}, &Picture2},
        {.kind = Kind::Made,
         .parent = "Picture2",
         .at = tw(30, 30, 330, 3780),
         .bold = true,
         .ink = Qt::white,
         .paper = QColor(0, 0, 160),
         .make = vertical("P R O N Ó S T  I  C O S ")},
        {.kind = Kind::Made,
         .parent = "Picture2",
         .at = tw(390, 30, 2205, 3780),
         .keep = &GridLp,
         .make = rejilla("GridLp")},
        {.kind = Kind::Made,
         .parent = "Picture2",
         .at = tw(2700, 15, 435, 3780),
         .keep = &EstrellaClave,
         .make = rejilla("EstrellaClave")},
        {.kind = Kind::Made,
         .parent = "Picture2",
         .at = tw(3150, 30, 285, 3780),
         .bold = true,
         .ink = QColor(255, 0, 0),
         .make = vertical("  E S T R E L L A S    O    C L A V E")},
        {Kind::Button, "Command3", "", tw(60, 3960, 480, 360), {}, {}, &Command3, NoAutoDefault},
        {Kind::Label, "", "", tw(600, 4005, 1860, 285), "<-- Borrar pronósticos"},
        {Kind::Check,
         "Check3",
         "",
         casilla(2550, 4020),
         {},
         "SI lo selecciona, los nuevos números introducidos en PRONÓSTICOS no se tendrán en cuenta.",
         &Check3},
        {Kind::Label, "Label3", "", nop(2550, 4020), "NOP", {}, &Label3},
    };
    build(this, numeros);
    connect(GridLp, &RejillaBoleto::MouseDown, this,
            [this](int b, int s, float x, float y) { GridLp_MouseDown(b, s, x, y); });
    connect(EstrellaClave, &RejillaBoleto::MouseDown, this,
            [this](int b, int s, float x, float y) { EstrellaClave_MouseDown(b, s, x, y); });
    Command3->setIcon(QIcon(svgPixmap(QStringLiteral(":/asistente/deshacer.svg"), QSize(16, 16))));
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // ---- Game ----
    // The options, then the families' logos, then their names, each in its table's
    // order: so they stack and take the focus.
    std::array<QByteArray, kLotteryGames> opcionNombres;
    // These arrays own the generated names, so that the pointers placed in `juegos` stay valid
    // until build() reads them. The bytes that elemento() returns would otherwise be gone at the
    // end of the statement.
    std::array<QByteArray, kGameFamilies> nombreNombres;
    std::vector<Control> juegos{
        {Kind::Group, "Frame1", "", tw(3600, 30, 3690, 3330), "Tipo de sorteo", {}, &Frame1}};
    for (const GameOptionRow &o : kGameOptionRows) {
        const int i = optionIndex(o.game);
        opcionNombres[std::size_t(i)] = elemento("Option2", i);
        // Options stand 225 twips apart from 225, so the eighth ends at 2025, and the family names
        // start at 2055. A ninth game would run to 2250 and overlap the first name: a new row in
        // the table also needs room here.
        juegos.push_back({.kind = Kind::Option,
                          .name = opcionNombres[std::size_t(i)].constData(),
                          .parent = "Frame1",
                          .at = tw(105, 225 + i * 225, 3480, 225),
                          .caption = QString::fromUtf8(o.caption),
                          .keep = &Option2[std::size_t(i)],
                          .group = 1});
    }
    // All the logos share one place and start hidden; Option2_Click shows the one of the chosen
    // family.
    for (const GameFamilyRow &r : kGameFamilyRows)
        juegos.push_back({.kind = Kind::Label,
                          .name = r.logo,
                          .parent = "Frame1",
                          .at = tw(2520, 915, 1080, 540),
                          .keep = &logosJuego[std::size_t(familyIndex(r.family))],
                          .flags = Hidden});
    for (const GameFamilyRow &r : kGameFamilyRows) {
        const int k = familyIndex(r.family);
        nombreNombres[std::size_t(k)] = elemento("Label7", k);
        juegos.push_back({.kind = Kind::Label,
                          .name = nombreNombres[std::size_t(k)].constData(),
                          .parent = "Frame1",
                          .at = tw(105, 2055 + k * 285, 3480, 285),
                          .caption = QString::fromUtf8(r.caption),
                          .keep = &Label7[std::size_t(k)],
                          .pixels = 16, // 12 points
                          .bold = true,
                          .align = Qt::AlignCenter,
                          .ink = Gris});
    }
    build(this, juegos);
    for (int i = 0; i < kLotteryGames; ++i)
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // The composition's files store the options whether or not the wizard is
            // on screen: they follow every change.
            // One game at a time: an option set on turns every other one off in the
            // data too, even one the buttons never showed.
            auto &juego = app_.module1().JuegoForm11.Option2;
            if (on)
                juego.fill(false);
            // A change of game reports twice, and the order does not matter. Going from option 0
            // to option 7, the "on" of 7 clears the array and sets entry 7, while the "off" of 0
            // only writes false to entry 0.
            juego[std::size_t(i)] = on;
            if (on)
                Option2_Click(i);
        });
    // Done after build(), because each drawing is rendered at its label's size: 1080 by 540 twips,
    // which is 72 by 36 pixels.
    for (const GameFamilyRow &r : kGameFamilyRows) {
        QLabel *l = logosJuego[std::size_t(familyIndex(r.family))];
        l->setPixmap(
            svgPixmap(QStringLiteral(":/asistente/%1.svg").arg(QLatin1String(r.logoDrawing)), l->size()));
    }

    // ---- Validity dates ----
    const Control fechas[] = {
        {Kind::Label, "", "", tw(3600, 3420, 1800, 270), "Fechas de validez:"},
        {Kind::Check,
         "Check2",
         "",
         casilla(6150, 3420),
         {},
         "SI lo selecciona, los datos de FECHAS DE VALIDEZ no se tendrán en cuenta.",
         &Check2},
        {Kind::Label, "Label2", "", nop(6150, 3420), "NOP", {}, &Label2},
        {Kind::RichText, "Text1", "", tw(3600, 3705, 3690, 900), {}, {}, &Text1},
        {Kind::Button,
         "Command4_0",
         "",
         tw(3600, 4650, 3690, 330),
         "<< Asistente para generar FECHAS DE VALIDEZ",
         {},
         &Command4[0],
         NoAutoDefault},
        {Kind::Button,
         "Command4_1",
         "",
         tw(3600, 5010, 3690, 330),
         "Editar propiedades para el campo FECHAS",
         {},
         &Command4[1],
         NoAutoDefault},
    };
    build(this, fechas);
    for (int i = 0; i < 2; ++i)
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });

    // ---- Advertiser ----
    const Control anunciante[] = {
        {Kind::Group, "Frame4", "", tw(7365, 30, 4050, 2580), "Datos del anunciante", {}, &Frame4},
        {Kind::Label, "", "Frame4", tw(90, 270, 1080, 285), "Razón Social:"},
        {Kind::Field, "Razon", "Frame4", tw(1170, 240, 2790, 300), {}, {}, &Razon},
        {Kind::Label, "", "Frame4", tw(90, 600, 1080, 285), "Dirección:"},
        {Kind::Field, "direccion", "Frame4", tw(1170, 570, 2790, 300), "c/", {}, &direccion},
        {Kind::Label, "", "Frame4", tw(90, 930, 1080, 285), "Localidad:"},
        {Kind::Field, "localidad", "Frame4", tw(1170, 900, 2790, 300), {}, {}, &localidad},
        {Kind::Label, "", "Frame4", tw(90, 1260, 1080, 285), "Teléfono:"},
        {Kind::Field, "telefono", "Frame4", tw(1170, 1230, 1200, 300), {}, {}, &telefono},
        {Kind::Label, "", "Frame4", tw(2445, 1260, 390, 285), "Fax:"},
        {Kind::Field, "fax", "Frame4", tw(2835, 1230, 1125, 300), {}, {}, &fax},
        {Kind::Label, "", "Frame4", tw(90, 1590, 1080, 285), "C.P.:"},
        {Kind::Field, "cp", "Frame4", tw(1170, 1560, 750, 300), {}, {}, &cp},
        {Kind::Label, "", "Frame4", tw(1980, 1590, 855, 285), "Provincia:"},
        {Kind::Field, "provincia", "Frame4", tw(2835, 1560, 1125, 300), {}, {}, &provincia},
        {Kind::Label, "", "Frame4", tw(90, 1920, 1080, 285), "Logotipo:"},
        {Kind::Field, "logo", "Frame4", tw(1170, 1890, 1950, 300), Ninguno,
         "La mejos extensión para los archivos de imagen es la BMP. Ya que no está comprimido.", &logo},
        {Kind::Button, "CambiarLogo", "Frame4", tw(3165, 1875, 795, 330), "Cambiar",
         "Utilizar archivos comprimidos o demasiado grandes ralentizará el proceso de impresión.",
         &CambiarLogo, NoAutoDefault},
        {Kind::Check,
         "Check1",
         "Frame4",
         casilla(1170, 2250),
         {},
         "SI lo selecciona, los datos del anunciante no se tendrán en cuenta, excepto el logotipo.",
         &Check1},
        {Kind::Label, "Label1", "Frame4", nop(1170, 2250), "NOP", {}, &Label1},
    };
    build(this, anunciante);
    // setText from code fires textChanged just as typing does, so filling the wizard raises
    // amodifica too. Form_Load therefore puts the composition's own value back at its end.
    for (QLineEdit *e : {Razon, direccion, localidad, telefono, fax, cp, provincia})
        connect(e, &QLineEdit::textChanged, this, [this] { amodifica = true; });
    connect(Check1, &QCheckBox::toggled, this, [this] { amodifica = true; });

    // ---- Logo ----
    const Control marco[] = {{Kind::Box, "Shape2", "", tw(7365, 2670, 2160, 1380), {}, {}, &Shape2}};
    build(this, marco);
    // Image2 stays hidden and serves as the resting state of the view: Command8_Click copies its
    // picture and its size, about 1.30 by 1.01 cm, into Image1.
    Image2 = new participation::ImageBox(QStringLiteral("Image2"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->Move(0, 0, participation::twipsToCmF(735), participation::twipsToCmF(570));
    Image2->hide();
    Image1 = new participation::ImageBox(QStringLiteral("Image1"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    {
        VistaLogo vista;
        vista.Image1 = Image1;
        vista.Image2 = Image2;
        // The frame is read back from the widget, in whole pixels, and not from the table, so the
        // picture is placed against what is really on screen. 144 pixels are 2160 twips, or 3.81
        // cm. centraVista makes the same conversion, and the two have to agree.
        const QRect m = Shape2->geometry();
        vista.marco = {participation::twipsToCmF(wholePixelsToTwips(m.left())),
                       participation::twipsToCmF(wholePixelsToTwips(m.top())),
                       participation::twipsToCmF(wholePixelsToTwips(m.width())),
                       participation::twipsToCmF(wholePixelsToTwips(m.height()))};
        vista.reposoLeft = 13.758f;
        vista.reposoTop = 4.868f;
        vista.logo = logo;
        logo_ = std::make_unique<LogoAsistente>(app_, vista, main_.datosParticipacion(), amodifica);
    }
    connect(CambiarLogo, &QPushButton::clicked, this, [this] { logo_->CambiarLogo_Click(); });
    // The shared module follows each change of the logo box, whether the user types it or code
    // sets it.
    connect(logo, &QLineEdit::textChanged, this, [this](const QString &t) { app_.module1().LogoForm11 = t; });

    // ---- Results and prices ----
    const Control precios[] = {
        {Kind::Button, "Command8", "", tw(7365, 4080, 2160, 300), "Borrar", {}, &Command8, NoAutoDefault},
        {Kind::Group, "Frame3", "", tw(9585, 2670, 1830, 1710), "Resultados",
         "Información de las participaciones a generar", &Frame3},
        {Kind::Label, "", "Frame3", tw(90, 270, 1650, 255), "Coste del boleto:"},
        {Kind::Label, "CosteTotal", "Frame3", tw(90, 525, 1020, 255), "600", {}, &CosteTotal},
        {Kind::Label, "", "Frame3", tw(1125, 525, 600, 255), "euros"},
        {Kind::Label, "", "Frame3", tw(90, 825, 1650, 255), "Nº de boletos:"},
        {Kind::Label, "boletos", "Frame3", tw(90, 1080, 1650, 255), "3", {}, &boletos},
        {Kind::Label, "", "Frame3", tw(90, 1350, 645, 255), "Sobran:"},
        {Kind::Label, "resto", "Frame3", tw(735, 1350, 1005, 255), "0", {}, &resto},
        {Kind::Label, "", "", tw(7365, 4470, 2400, 270), "Coste del boleto (sin donativo)"},
        {Kind::Field, "Coste", "", tw(9585, 4440, 960, 285), "500",
         "Es el coste de cada participación sin incluir el donativo", &Coste},
        {Kind::Label, "", "", tw(7365, 4785, 900, 270), "Donativo"},
        {Kind::Field, "Donativo", "", tw(9585, 4755, 960, 285), "100",
         "El donativo no se tiene en cuenta en los cálculos", &Donativo},
        {.kind = Kind::Option,
         .name = "Option1_0",
         .at = tw(8265, 4770, 255, 255),
         .keep = &Option1[0],
         .group = 1},
        {Kind::Label, "", "", tw(8520, 4785, 390, 270), "Si"},
        {.kind = Kind::Option,
         .name = "Option1_1",
         .at = tw(8925, 4770, 255, 255),
         .keep = &Option1[1],
         .group = 1},
        {Kind::Label, "", "", tw(9180, 4785, 390, 270), "No"},
    };
    build(this, precios);
    // The set of the two options is made before the total, as the window always made it.
    const Control total[] = {
        {Kind::Label, "", "", tw(7365, 5100, 2160, 270), "Importe total jugado "},
        {Kind::Field, "Total", "", tw(9585, 5070, 960, 285), "1500",
         "La modificación de este valor se tendrá en cuenta aunque se seleccione cancelar en este asistente.",
         &Total},
    };
    build(this, total);
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice toggles both buttons; only the one going on counts, so
            // Option1_Click runs once for it.
            if (on)
                Option1_Click(i);
        });
    for (QLineEdit *e : {Coste, Donativo, Total})
        platform::commaAsDecimalPoint(e);
    {
        // importes_ works on the same widgets as this window, so a price box that is replaced has
        // to be replaced here too.
        ControlesImportes c;
        c.Coste = Coste;
        c.Donativo = Donativo;
        c.Total = Total;
        c.Option1 = Option1;
        c.CosteTotal = CosteTotal;
        c.boletos = boletos;
        c.resto = resto;
        DatosParticipacion &d = main_.datosParticipacion();
        importes_ = std::make_unique<ImportesAsistente>(c, d.Total, d.Donativo, amodifica);
    }
    // Connected only now, when the boxes hold their first texts and importes_ exists. Total_Change
    // uses importes_ without a test, and the starting 500, 100 and 1500 must not count as changes
    // by the user.
    connect(Coste, &QLineEdit::textChanged, this, [this] { Coste_Change(); });
    connect(Donativo, &QLineEdit::textChanged, this, [this] { Donativo_Change(); });
    connect(Total, &QLineEdit::textChanged, this, [this] { Total_Change(); });
    // Total has two handlers: textChanged comes with every keystroke, and editingFinished when
    // Enter is pressed or the focus leaves the box.
    connect(Total, &QLineEdit::editingFinished, this, [this] { Total_LostFocus(); });

    // ---- Depositary, free text, commands and the date panel below what the closed height shows ----
    const Control abajo[] = {
        {Kind::Group, "Frame5", "", tw(60, 4380, 1740, 1425), "Depositario", {}, &Frame5},
        {Kind::Text, "depositario", "Frame5", tw(90, 255, 1560, 1080), "No hay depositario\n",
         "Puede poner las líneas que le interesen", &depositario},
        {Kind::Group, "Frame6", "", tw(1860, 4380, 1680, 1425), "Libre elección", {}, &Frame6},
        {Kind::Field, "Autorizacion", "Frame6", tw(90, 255, 1500, 300), {}, {}, &Autorizacion},
        {Kind::Button, "Command7", "", tw(3600, 5400, 1815, 405), "Abrir archiv&o",
         "Cargar un archivo existente", &Command7, NoAutoDefault},
        {Kind::Button, "cAMBIARmODELO", "", tw(5475, 5400, 1815, 405), "Cargar &modelo",
         "El cambio de modelo hace que la imagen actual no se tenga en cuenta. No obstante la podremos "
         "ver en la previsualización para que podamos volver a capturarla.",
         &cAMBIARmODELO, NoAutoDefault},
        {Kind::Button, "Command6", "", tw(7365, 5400, 1950, 405), "&Cancelar", {}, &Command6, NoAutoDefault},
        {Kind::Button, "Aceptar", "", tw(9465, 5400, 1950, 405), "&Aceptar", {}, &Aceptar, NoAutoDefault},
        {Kind::Group, "Frame2", "", tw(60, 5880, 11355, 2670), "Fecha", {}, &Frame2},
    };
    build(this, abajo);
    connect(depositario, &QPlainTextEdit::textChanged, this, [this] { amodifica = true; });
    // A command's key (Alt and its letter) clicks its button only a moment later, on the
    // button's own timer: a wizard closed in the meantime neither opens nor applies
    // anything with it.
    auto siAbierto = [this](void (Form11::*orden)()) {
        // Visibility is tested when the click arrives, not when the command is connected, and one
        // wrapper serves all four commands.
        return [this, orden] {
            if (isVisible())
                (this->*orden)();
        };
    };
    connect(Command6, &QPushButton::clicked, this, siAbierto(&Form11::Command6_Click));
    connect(Command7, &QPushButton::clicked, this, siAbierto(&Form11::Command7_Click));
    connect(cAMBIARmODELO, &QPushButton::clicked, this, siAbierto(&Form11::cAMBIARmODELO_Click));
    connect(Aceptar, &QPushButton::clicked, this, siAbierto(&Form11::Aceptar_Click));
    // Frame2 comes from the table above, so the toolbar and the calendar cannot be made any
    // earlier.
    Toolbar1 = new QToolBar(Frame2);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setGeometry(rectTruncated(120, 300, 3000, 750));
    const struct {
        const char *key, *caption, *icon;
    } botones[3] = {{"Deshacer", "Deshacer", "deshacer.svg"},
                    {"Refresh", "Nuevo", "nuevo.svg"},
                    {"info", "Ayuda", "ayuda.svg"}};
    for (const auto &b : botones) {
        QAction *a = Toolbar1->addAction(
            QIcon(svgPixmap(QStringLiteral(":/asistente/") + QLatin1String(b.icon), QSize(16, 16))),
            QString::fromUtf8(b.caption));
        // Toolbar1_ButtonClick and botonToolbar go by this key and not by the caption: the button
        // that reads "Nuevo" has the key "Refresh". The lambda keeps its own copy of it.
        const QString key = QLatin1String(b.key);
        a->setObjectName(key);
        // An action with an empty tool tip shows its text instead, so "Nuevo" and "Ayuda" still
        // have one.
        a->setToolTip(key == QLatin1String("Deshacer") ? key : QString());
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    MonthView1 = new QCalendarWidget(Frame2);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setGeometry(rectTruncated(3240, 225, 4200, 2400));
    MonthView1->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate d) { MonthView1_DateClick(d); });
    // Text2 is where the date text is put together: Form_Load, the calendar and "Nuevo" compose it
    // there and then copy it into Text1 as RTF.
    const Control ocultos[] = {
        {Kind::RichText, "Text2", "Frame2", tw(7200, 300, 3600, 600), {}, {}, &Text2, Hidden},
        // Work boxes of the apply step.
        {Kind::RichText, "RTF1", "", {}, {}, {}, &RTF1, Hidden},
        {Kind::RichText, "RTF2", "", {}, {}, {}, &RTF2, Hidden},
        {Kind::RichText, "RichTextBox1", "", {}, {}, {}, &RichTextBox1, Hidden},
    };
    build(this, ocultos);

    // ---- Help ----
    const QChar comillas(u'"');
    const QString textos[6] = {
        QStringLiteral("     El campo FECHAS DE VALIDEZ se puede llenar de forma automática pulsando  en  ") +
            comillas + QStringLiteral(" <<  Asistente  para  generar  FECHAS  DE  VALIDEZ ") + comillas +
            QStringLiteral(
                "  y siguiendo  las  instrucciones  que  se detallan en la ayuda en linea o si  lo  "
                "prefiere,  puede  introducir  directamente  lo  que  usted  desee  como  en "
                "cualquier otro campo."),
        QStringLiteral(
            "Para marcar un número, sitúe el cursor del ratón encima del número deseado y haga clic "
            "con el botón izquierdo del ratón."),
        QStringLiteral(
            "    En este apartado podemos incluir los datos de nuestro anunciante. Si activamos la "
            "casilla NOP, los datos que introduzcamos no se tendrán en cuenta. Se mantendrán los "
            "datos que teníamos al entrar en el asistente. Lo  que  sí  se  tendrá  en cuenta es el "
            "logotipo seleccionado, ya que el cambio del mismo en las participaciones es de caracter "
            "inmediato.") +
            blancos(60) + QStringLiteral("ATENCIÓN") + blancos(57) +
            QStringLiteral(
                "Es  conveniente  que  las  imágenes no sean archivos muy grandes o  comprimidos  "
                "(como los JPEG),  ya  que  este tipo de archivos ralentizan mucho la impresión. La "
                "mejor extensión para los archivos  de  imagen es BMP (Bitmap de Windows)."),
        QStringLiteral(
            "Para quitar la selección de un número, haga lo mismo que para marcarlo sobre el número "
            "ya marcado."),
        QString(),
        QStringLiteral(
            "     Si  lo  prefiere,  puede  seleccionar  la  fechas de sorteo de una forma cómoda  "
            "mediante  el  calendario.  Lo  único  que  debe  hacer  es selec- cionar el día fijado "
            "para el sorteo y automáticamente el asistente gestiona- rá y determinará el TIPO DE "
            "SORTEO.") +
            blancos(186) + QStringLiteral("Con este botón podrá deshacer la última modificación.") +
            blancos(149) + QStringLiteral("Con este botón borramos todo el contenido del campo FECHAS."),
    };
    paneles_ = std::make_unique<PanelesAyuda>();
    const QRect paneles[4] = {rectTruncated(3600, 2430, 3690, 2940), rectTruncated(60, 60, 3450, 2400),
                              rectTruncated(7365, 30, 4050, 3780), rectTruncated(6960, 5880, 4455, 2670)};
    // Gives the panel of each text: text 0 goes to panel 0, texts 1 and 3 share panel 1, text 2
    // goes to panel 2 and text 5 to panel 3. Text 4 is empty, and its -1 makes the loop below pass
    // over it.
    const int panelDeTexto[6] = {0, 1, 2, 1, -1, 3};
    for (int i = 0; i < 4; ++i) {
        // Created after the wizard's other controls, the panels stack above the ones they cover.
        auto *p = new PanelAyuda(this, paneles[i]);
        p->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        p->Command2->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Picture1[i] = p;
        Command2[i] = p->Command2;
    }
    // The next free height in each panel. In panel 1, a first text 50 pixels high is placed at 24
    // and moves the mark from 4 to 62 (4 + 50 + 8), so the second text starts at 82.
    int siguienteY[4] = {4, 4, 4, 4};
    for (int i = 0; i < 6; ++i) {
        if (panelDeTexto[i] < 0)
            continue;
        PanelAyuda *p = Picture1[panelDeTexto[i]];
        const int ancho = p->width() - 34;
        QLabel *l = p->agregaTexto(textos[i], QRect());
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        // The help text is a tenth smaller than the label's font: 11 pixels give lround(9.9) = 10.
        // The lower limit of 1 is there because QFont does not accept a pixel size of 0.
        QFont f = l->font();
        // The window's font is set in pixels, and then the point size is -1.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 0.9);
        else
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * 0.9))));
        l->setFont(f);
        // The height depends on the font, so it is measured after setFont and for the very width
        // the label is then given.
        const int alto = l->heightForWidth(ancho);
        l->setGeometry(6, siguienteY[panelDeTexto[i]] + 20, ancho, alto);
        siguienteY[panelDeTexto[i]] += alto + 8;
        paneles_->ponTexto(i, l);
        Label6[i] = l;
    }
    const QPoint ayudas[3] = {QPoint(twipsToPixelsTruncated(5775), twipsToPixelsTruncated(3390)),
                              QPoint(twipsToPixelsTruncated(2220), twipsToPixelsTruncated(3990)),
                              QPoint(twipsToPixelsTruncated(3000), twipsToPixelsTruncated(2220))};
    for (int i = 0; i < 3; ++i) {
        // The third button is a child of Frame4, so its point counts from the frame's corner; the
        // other two count from the window's.
        QToolButton *b = botonAyuda(i == 2 ? static_cast<QWidget *>(Frame4) : this, ayudas[i]);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i] = b;
        paneles_->pon(i, b, Picture1[i]);
    }
    // The date panel's help has no button of its own: the toolbar opens it.
    paneles_->Picture1[3] = Picture1[3];
    PanelesAyuda *ayuda = paneles_.get();
    // The receiver is the object in paneles_ and not this window, so both connections end when the
    // destructor resets it.
    connect(Picture1[3]->Command2, &QToolButton::clicked, ayuda, [ayuda] { ayuda->Command2_Click(3); });
    connect(Picture1[3], &PanelAyuda::pulsado, ayuda, [ayuda] { ayuda->Picture1_Click(3); });
}

int Form11::alturaTwips() const
{
    // Command4_Click compares this result exactly with AlturaAbierta, so that height has to be a
    // whole number of pixels. At 15 twips a pixel, 9000 twips become 600 pixels and come back as
    // 9000; 9010 would also come back as 9000 and never match.
    return wholePixelsToTwips(height());
}

void Form11::colocaAltura(int twips)
{
    // Changes the height and then moves the window, so that its bottom stays MargenInferior twips
    // above the screen's lower edge and it grows upwards. The horizontal position is kept.
    setFixedHeight(twipsToPixelsTruncated(twips));
    const QSize pantalla = app_.workstation().screenSize();
    move(x(), twipsToPixelsTruncated(wholePixelsToTwips(pantalla.height()) - twips - MargenInferior));
}

QString Form11::textoDepositario() const
{
    // QPlainTextEdit parts its lines with a bare line feed, while the slip's text uses carriage
    // return and line feed. Without the conversion, rellenaCampos would find a text of several
    // lines different each time and fill the box again.
    QString t = depositario->toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

// ---------------------------------------------------------------------------------
// Opening, activation, cancel and unload

void Form11::Form_Load()
{
    // Every step is trapped on its own: a failing step is logged and shown in the
    // error agent, and the opening goes on with the next one, so the window never
    // opens half filled without a word.
    const QString cuando = QStringLiteral("..¿Cuando? Al cargar el asistente de lotería.");
    auto paso = [&](auto &&step) { participation::trapError(app_.helpers(), cuando, step); };
    DatosParticipacion &d = main_.datosParticipacion();
    d.TIPOAS = false;

    // Setting the date from code sends no `clicked`, so opening the wizard adds no date to the
    // field and picks no game.
    paso([&] { MonthView1->setSelectedDate(QDate::currentDate()); });
    paso([&] {
        const QSize pantalla = app_.workstation().screenSize();
        // Opens at the closed height and at the vertical place colocaAltura would give it, but
        // also centred across the screen, which colocaAltura leaves alone.
        setFixedHeight(twipsToPixelsTruncated(AlturaCerrada));
        move(twipsToPixelsTruncated((wholePixelsToTwips(pantalla.width()) - Anchura) / 2),
             twipsToPixelsTruncated(wholePixelsToTwips(pantalla.height()) - AlturaCerrada - MargenInferior));
    });
    paso([&] {
        Check1->setChecked(false);
        Check2->setChecked(false);
        Check3->setChecked(false);
    });
    // Has to come before the next step, which composes the heading from Header and Enter1.
    paso([&] { leeAjustesFechas(); });
    paso([&] {
        // Enter1 decides whether the heading stands on a line of its own. "Nuevo" composes the
        // same text, so a change here belongs there too.
        Text2->setText(Enter1 ? Header + QChar(13) : Header);
        Text1->setTextRTF(Text2->TextRTF());
    });
    logo_->LogoCambiado = false;
    // Over a composition the window already holds the wizard shows that composition:
    // reading the basic model would throw away the file's slip, its name and its
    // changes. The model begins a composition only where there is none.
    if (!app_.module1().ComposicionAbierta)
        pasoModeloBasico();
    // The game of the composition now on the window (the model's, the one read before
    // the load, or none after a reset).
    paso([&] { aplicaJuego(); });

    rellenaCampos(true);
    // Stays last: filling the boxes has run their change handlers, and recalcula sets amodifica
    // even when nobody typed. From here on only later changes add to the composition's own state.
    amodifica = d.modifica;
}

void Form11::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The desktop's own showing (a restore from the task bar) is no activation.
    if (!event->spontaneous())
        Form_Activate();
}

// Copies the slip's numbers and stars into the working marks. Clicks on the grids change only that
// copy, so showing the wizard again starts from the slip and drops marks that were never taken
// over. Numbers count from 1, as on the grid; stars count from 0. Each copy is made before its
// grid is painted, because PINTALOS and PINTA_CLAVE draw from the working marks.
void Form11::Form_Activate()
{
    Module1 &m = app_.module1();
    for (int i = 1; i <= 54; ++i)
        m.NumerosMarcados[i] = m.NumerosBoleto[i];
    PINTALOS();
    for (int i = 0; i <= 10; ++i)
        m.EstrellasMarcadas[i] = m.EstrellasBoleto[i];
    PINTA_CLAVE();
    const DatosParticipacion &d = main_.datosParticipacion();
    logo->setText(d.ficheroIMG);
    if (d.ficheroIMG != Ninguno)
        muestraLogoEnVista(d.ficheroIMG);
    CargaDatosBoleto();
}

void Form11::CargaDatosBoleto()
{
    // With false, the date field is read from the slip, and the view keeps its picture when the
    // composition has no usable logo.
    rellenaCampos(false);
}

void Form11::rellenaCampos(bool apertura)
{
    // On opening the validity-date field keeps the heading just composed, and the
    // logo is looked at before its box is filled.
    const QString cuando = apertura ? QStringLiteral("..¿Cuando? Al cargar el asistente de lotería.")
                                    : QStringLiteral("..¿Cuando? Al mostrar el asistente de lotería.");
    auto paso = [&](auto &&step) { participation::trapError(app_.helpers(), cuando, step); };
    const DatosParticipacion &d = main_.datosParticipacion();
    // Each group of fields is a step of its own: one that fails is reported, and the ones after it
    // still run.
    paso([&] {
        Razon->setText(d.anunciante.Razon);
        direccion->setText(d.anunciante.direccion);
        cp->setText(d.anunciante.cp);
        telefono->setText(d.anunciante.tel);
        fax->setText(d.anunciante.fax);
        localidad->setText(d.anunciante.poblacion);
    });
    paso([&] {
        // The slip's text boxes are reached by number: 13 feeds the free text, 11 the validity
        // dates and 12 the depositary.
        Autorizacion->setText(main_.slipBoxText(13));
        provincia->setText(d.anunciante.provincia);
    });
    if (!apertura)
        paso([&] { Text1->setText(main_.slipBoxText(11)); });
    // A box that changes here runs its handler while the others may still hold old values, so the
    // count of slips can be wrong for a moment. The step below that works from d.Total settles it.
    paso([&] {
        Coste->setText(nf::toText(d.Coste));
        importes_->rellenaTotal(d.Total);
        Donativo->setText(nf::toText(d.Donativo));
    });
    // Option 0 is "Si" and option 1 is "No". It comes after the amounts are filled, because
    // choosing an option can change the donation box.
    paso([&] { seleccionaOption1(d.DONATIVOS ? 0 : 1); });
    paso([&] {
        const QString t = main_.slipBoxText(12);
        // setPlainText sends textChanged even for an equal text, and that would raise amodifica;
        // it also loses the cursor's place. So the box is filled only when the text differs.
        if (textoDepositario() != t)
            depositario->setPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
    paso([&] {
        const double p = nf::val(Coste->text());
        // A cost of 0 would divide by zero, so both labels then keep what they show. With a cost
        // of 500 and a total of 1600, 3.2 is cut to 3 slips and 100 is left over.
        if (p != 0) {
            const double n = nf::fix(d.Total / p);
            boletos->setText(nf::toText(n));
            resto->setText(nf::format(d.Total - n * p, u"0.####"));
        }
    });
    paso([&] {
        // A logo is shown only when the composition names one and `erroneo` is not set. Opening
        // without one puts the view at rest; a later refresh leaves the view as it is and changes
        // just the name.
        const bool conLogo = d.ficheroIMG != Ninguno && !d.erroneo;
        if (apertura) {
            muestraLogoEnVista(conLogo ? d.ficheroIMG : Ninguno);
            logo->setText(d.ficheroIMG);
        } else {
            logo->setText(d.ficheroIMG);
            if (conLogo)
                muestraLogoEnVista(d.ficheroIMG);
        }
    });
}

void Form11::seleccionaOption1(int index)
{
    // Selecting the option from code counts as a click on it. Selected already, it is
    // no change of the option, but the fields still follow it: "No" with a donation
    // typed since would otherwise show that donation.
    if (Option1[index]->isChecked())
        aplicaDonativo(index);
    else
        Option1[index]->setChecked(true);
}

void Form11::Form_Unload()
{
    // Clears only the working marks; the slip's own numbers and stars stay. The destructor calls
    // it too, so no marks of a closed wizard remain in the shared module.
    Module1 &m = app_.module1();
    m.NumerosMarcados.fill(false);
    m.EstrellasMarcadas.fill(false);
}

void Form11::Command6_Click()
{
    // Calls the base class by name: reject() below is overridden to come here, and a plain
    // reject() would call itself without end.
    QDialog::reject();
}

void Form11::reject()
{
    // Escape and the window's close box reach QDialog through reject(), so they take the same path
    // as "&Cancelar".
    Command6_Click();
}

// ---------------------------------------------------------------------------------
// Grids

void Form11::GridLp_MouseDown(int, int, float X, float Y)
{
    // numeroEn gives 0 for a point that belongs to no number, and that click is dropped. The mouse
    // button is not looked at, so any of them sets or removes the mark.
    const int n = rejilla::numeroEn(GridLp->anchoInterior(), GridLp->altoInterior(), X, Y);
    if (n == 0)
        return;
    Module1 &m = app_.module1();
    m.NumerosMarcados[n] = !m.NumerosMarcados[n];
    PINTALOS();
}

void Form11::EstrellaClave_MouseDown(int, int, float X, float Y)
{
    const int r =
        rejilla::casillaEstrellaEn(EstrellaClave->anchoInterior(), EstrellaClave->altoInterior(), X, Y);
    // Here a negative value means no square, since 0 is the first valid one; the numbers grid can
    // use 0 for that because it counts from 1.
    if (r < 0)
        return;
    Module1 &m = app_.module1();
    m.EstrellasMarcadas[r] = !m.EstrellasMarcadas[r];
    PINTA_CLAVE();
}

void Form11::PINTALOS()
{
    // The crosses are drawn anew from the marks each time. Without clearing first, the cross of a
    // number just unmarked would stay on the grid.
    GridLp->limpiaTrazos();
    const Module1 &m = app_.module1();
    for (int n = 1; n <= 54; ++n)
        if (m.NumerosMarcados[n])
            GridLp->traza(rejilla::cruzNumero(n));
}

void Form11::PINTA_CLAVE()
{
    // Follows PINTALOS, with the squares counted from 0 to 9.
    EstrellaClave->limpiaTrazos();
    const Module1 &m = app_.module1();
    for (int r = 0; r <= 9; ++r)
        if (m.EstrellasMarcadas[r])
            EstrellaClave->traza(rejilla::cruzEstrella(r));
}

void Form11::Command3_Click()
{
    Module1 &m = app_.module1();
    // Both sets of marks are cleared, and each grid is repainted after its own. The slip's numbers
    // are not touched here.
    for (int n = 1; n <= 54; ++n)
        m.NumerosMarcados[n] = false;
    PINTALOS();
    m.EstrellasMarcadas.fill(false);
    PINTA_CLAVE();
}

// ---------------------------------------------------------------------------------
// Game and draw dates

void Form11::Option2_Click(int Index)
{
    // The game's family: its name in Label7 and its logo.
    const int juego = familyIndex(familyOf(LotteryGame(Index)));
    // Several options can share a family. Option 5, "Miércoles", belongs to Bonoloto, family 1:
    // Label7[1] turns blue, its logo is shown, and the other names go grey and their logos hide.
    for (int k = 0; k < kGameFamilies; ++k) {
        QPalette pal = Label7[k]->palette();
        pal.setColor(QPalette::WindowText, k == juego ? Azul : Gris);
        Label7[k]->setPalette(pal);
    }
    for (int k = 0; k < kGameFamilies; ++k)
        logosJuego[k]->setVisible(k == juego);
}

void Form11::MonthView1_DateClick(const QDate &DateClicked)
{
    // Kept for "Deshacer", which goes back one step only: the next date clicked replaces it. Text1
    // is also copied into Text2, so anything typed by hand stays ahead of the new date.
    FechasAnteriores = Text1->TextRTF();
    Text2->setTextRTF(Text1->TextRTF());
    // Qt counts Monday 1 to Sunday 7; the draws go by Sunday 1 to Saturday 7.
    const int diaSemana = DateClicked.dayOfWeek() % 7 + 1;
    using enum LotteryGame;
    // Indexed by the converted weekday. Qt's 7 for Sunday becomes 7 % 7 + 1 = 1 and picks Gordo;
    // its 5 for Friday becomes 6 and picks BonolotoFriday. Entry 0 is only there to let the index
    // start at 1.
    static constexpr LotteryGame opcion[8] = {
        PrimitivaThursdaySaturday, // no weekday
        Gordo,                     // Sunday
        BonolotoMonday,            // Monday
        BonolotoTuesday,           // Tuesday
        BonolotoWednesday,         // Wednesday
        PrimitivaThursdaySaturday, // Thursday
        BonolotoFriday,            // Friday
        PrimitivaThursdaySaturday, // Saturday
    };
    int i = optionIndex(opcion[diaSemana]);
    // Friday belongs to two games. The table proposes Bono-Loto, but a user who has already chosen
    // Euromillones keeps it; on the other days the table decides alone.
    if (diaSemana == 6 && Option2[optionIndex(Euromillones)]->isChecked())
        i = optionIndex(Euromillones);
    // Checking the button runs its toggled handler, which stores the game and updates the family's
    // name and logo. If it is checked already, nothing fires, and nothing needs to change.
    Option2[i]->setChecked(true);
    // The date is written with leading zeros, so the fifth of March begins 05/03/, between the
    // user's PrevText and PostText. Enter2 then adds a carriage return, which puts the next date
    // on a new line.
    Text2->setText(Text2->Text() + PrevText + DateClicked.toString(QStringLiteral("dd/MM/yyyy")) + PostText);
    if (Enter2)
        Text2->setText(Text2->Text() + QChar(13));
    Text1->setTextRTF(Text2->TextRTF());
}

void Form11::aplicaJuego()
{
    // A copy, because setChecked below runs the toggled handler, which clears and rewrites the
    // module's array while this loop is reading. If entries 0 and 3 are both set, both buttons are
    // checked in turn and option 3 remains.
    const std::array<bool, kLotteryGames> juego = app_.module1().JuegoForm11.Option2;
    bool alguna = false;
    for (int i = 0; i < kLotteryGames; ++i)
        if (juego[std::size_t(i)]) {
            Option2[i]->setChecked(true);
            alguna = true;
        }
    if (alguna)
        return;
    // No game is stored, so all the buttons have to be off. Qt does not let setChecked(false)
    // clear the checked button of an exclusive group, hence the helper.
    for (QRadioButton *o : Option2)
        platform::setOptionOff(o);
}

QToolButton *Form11::botonToolbar(const QString &key) const
{
    // Searches by the key kept as the action's object name and returns nullptr when there is no
    // such key; callers have to test for it.
    for (QAction *a : Toolbar1->actions())
        if (a->objectName() == key)
            return qobject_cast<QToolButton *>(Toolbar1->widgetForAction(a));
    return nullptr;
}

void Form11::Toolbar1_ButtonClick(const QString &Key)
{
    // Puts back the field as it was before the last date clicked. "Nuevo" does not touch that
    // copy: after dates A and B and then "Nuevo", "Deshacer" brings back the text with A. The game
    // chosen by the click is not restored.
    if (Key == QLatin1String("Deshacer")) {
        // Before any date click there is nothing to go back to: the field stays.
        if (!FechasAnteriores.isEmpty())
            pasaPorAlto([&] { Text1->setTextRTF(FechasAnteriores); });
    } else if (Key == QLatin1String("Refresh")) {
        // Each part runs under its own pasaPorAlto, so a failure in the text does not keep the
        // game from being reset.
        pasaPorAlto([&] { Text2->setText(Enter1 ? Header + QChar(13) : Header); });
        pasaPorAlto([&] { Text1->setTextRTF(Text2->TextRTF()); });
        // A family that "Nuevo" keeps (Euromillones) keeps its choice, logo and name.
        pasaPorAlto([&] {
            // keptOnNuevo is read from the family's row, for the options as well, so a new game
            // follows its family without a change here.
            for (const GameFamilyRow &r : kGameFamilyRows)
                if (!r.keptOnNuevo)
                    logosJuego[std::size_t(familyIndex(r.family))]->hide();
            for (const GameOptionRow &o : kGameOptionRows)
                if (!familyRow(o.family).keptOnNuevo)
                    platform::setOptionOff(Option2[std::size_t(optionIndex(o.game))]);
        });
        pasaPorAlto([&] {
            for (const GameFamilyRow &r : kGameFamilyRows) {
                if (r.keptOnNuevo)
                    continue;
                QLabel *l = Label7[std::size_t(familyIndex(r.family))];
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, Gris);
                l->setPalette(pal);
            }
        });
    } else if (Key == QLatin1String("info")) {
        // Panel 3 explains the date area; its number follows those of the three help buttons.
        pasaPorAlto([&] { Command1_Click(3); });
    }
}

// ---------------------------------------------------------------------------------
// Validity dates

void Form11::leeAjustesFechas()
{
    // Copies the settings into members, which the heading and each clicked date then use. Text
    // already in the date field is not rewritten when they change.
    const AjustesFechas a = AjustesFechas::lee(app_.settings());
    Header = a.Header;
    PrevText = a.PrevText;
    PostText = a.PostText;
    Enter1 = a.Enter1;
    Enter2 = a.Enter2;
}

void Form11::Command4_Click(int Index)
{
    if (Index == 0) {
        // The real height tells whether the date area is open, so there is no separate flag to
        // keep in step. The button's arrows are changed together with the height.
        if (alturaTwips() != AlturaAbierta) {
            colocaAltura(AlturaAbierta);
            Command4[0]->setText(QStringLiteral(">> Asistente para generar FECHAS DE VALIDEZ"));
        } else {
            colocaAltura(AlturaCerrada);
            Command4[0]->setText(QStringLiteral("<< Asistente para generar FECHAS DE VALIDEZ"));
        }
    } else {
        {
            // The inner block ends the life of the settings window before the values are read
            // again; showModal comes back only once it has been closed.
            setin ventana(app_, this);
            app_.dialogs().showModal(ventana);
        }
        participation::trapError(app_.helpers(),
                                 QStringLiteral("..¿Cuando? Al leer las propiedades del campo FECHAS."),
                                 [&] { leeAjustesFechas(); });
    }
}

// ---------------------------------------------------------------------------------
// Prices and logo

void Form11::recalcula()
{
    // A half-typed amount gives no number, and the labels that depend on it keep their last
    // values. A cost of 0 is passed over as well, since it divides the total.
    const std::optional<double> p = importe(Coste->text());
    if (p && *p != 0) {
        // The donation counts only in the cost shown: 500 and 100 give 600. The number of slips
        // below divides by the cost alone, so a donation that cannot be read does not hold it up.
        if (const auto d = importe(Donativo->text()))
            CosteTotal->setText(nf::toText(*p + *d));
        if (const auto t = importe(Total->text())) {
            // 1700 / 500 is 3.4, cut to 3 slips, and 1700 - 3 * 500 leaves 200. The remainder is
            // shown with up to four decimals. rellenaCampos has the same sum but starts from the
            // composition's stored total, so both have to change together.
            const double n = nf::fix(*t / *p);
            boletos->setText(nf::toText(n));
            resto->setText(nf::format(*t - n * *p, u"0.####"));
        }
    }
    // Set for every change, even when the text is no valid amount.
    amodifica = true;
}

void Form11::Coste_Change()
{
    recalcula();
}

void Form11::Donativo_Change()
{
    recalcula();
}

void Form11::Option1_Click(int Index)
{
    importes_->Option1_Click(Index);
}

void Form11::aplicaDonativo(int Index)
{
    // The option's effect on the boxes without counting as a click: the donation box
    // changing still counts, through its own handler.
    const bool antes = amodifica;
    // Option1_Click may raise amodifica by itself, so the flag is worked out again afterwards: it
    // stays true if it was true before, and otherwise becomes true only if the donation's text is
    // different.
    const QString donativo = Donativo->text();
    importes_->Option1_Click(Index);
    amodifica = antes || Donativo->text() != donativo;
}

void Form11::Total_Change()
{
    importes_->Total_Change();
}

void Form11::Total_LostFocus()
{
    importes_->Total_LostFocus();
}

void Form11::muestraLogoEnVista(const QString &path)
{
    // The agent backs the picture up and shows it fitted; what it makes of the path
    // is not kept.
    QString copia = path;
    if (copia == Ninguno)
        logo_->alReposo();
    else
        logo_->CopiaSeguridadImagen(copia);
}

void Form11::centraVista()
{
    const QRect m = Shape2->geometry();
    using platform::units::twipsToCm;
    const double left = twipsToCm(wholePixelsToTwips(m.left())), top = twipsToCm(wholePixelsToTwips(m.top()));
    const double width = twipsToCm(wholePixelsToTwips(m.width())),
                 height = twipsToCm(wholePixelsToTwips(m.height()));
    // Half of the free space goes to each side: in a frame 3.81 cm wide, a picture of 1.30 cm
    // starts about 1.26 cm in. A picture wider than the frame gives a negative half and sticks out
    // equally on both sides.
    Image1->setLeft(float(left + (width - double(Image1->Width())) / 2));
    Image1->setTop(float(top + (height - double(Image1->Height())) / 2));
}

void Form11::Command8_Click()
{
    // Hidden while picture, size and place change one after another, and shown again at the end.
    Image1->hide();
    // The logo leaves the composition at once, here and through quitaLogoDelSlip, without waiting
    // for "&Aceptar"; closing the wizard with "&Cancelar" does not bring it back.
    main_.datosParticipacion().ficheroIMG = Ninguno;
    Image1->setPicture(Image2->picture());
    Image1->setWidth(Image2->Width());
    Image1->setHeight(Image2->Height());
    // Comes after the width and height are set, because centraVista works from Image1's current
    // size.
    centraVista();
    logo->setText(Ninguno);
    logo_->LogoCambiado = true;
    main_.quitaLogoDelSlip();
    Image1->show();
}

// ---------------------------------------------------------------------------------
// Help panels

void Form11::Command1_Click(int Index)
{
    // Indexes 0 to 2 belong to the help buttons; 3 comes from the toolbar's "Ayuda". All the panel
    // handlers below pass their index on unchanged, so paneles_ alone decides what opens or
    // closes.
    paneles_->Command1_Click(Index);
}

void Form11::Command2_Click(int Index)
{
    paneles_->Command2_Click(Index);
}

void Form11::Label6_Click(int Index)
{
    paneles_->Label6_Click(Index);
}

void Form11::Picture1_Click(int Index)
{
    paneles_->Picture1_Click(Index);
}

// ---------------------------------------------------------------------------------

QString Form11::COGENOMBRE(const QString &path)
{
    return participation::COGENOMBRE(path);
}

QString Form11::COGEruta(const QString &path)
{
    return participation::COGEruta(path);
}

void mostrarForm11(KorvadApp &app)
{
    // The window is not unloaded afterwards. Form_Load runs only when form11Form() has to create
    // it; showing a window that is still loaded goes through showEvent to Form_Activate, which
    // reads the composition again.
    app.dialogs().showModal(app.form11Form());
}

} // namespace korvad
