/*
 * Runs the dialog that asks how a run of participations is to be printed. The constructor turns a
 * table of controls into widgets and loads the print offsets from the parameters file; propose()
 * then fills the boxes from a proposed run and must come before the dialog is shown. While the
 * dialog is open the change handlers keep the boxes whole, in range and consistent with each
 * other, measured against propuesta_. Accepting, also through the test-sheet button, checks the
 * range and the base, and only then puts the values and the numbered run into respuesta_, saves
 * the offsets and closes. Cancelling leaves no run but keeps the values typed, if they can be
 * read.
 */
#include "participation/window/Imprimir.h"

#include "participation/printing/numeracion.h"
#include "participation/printing/params_dat.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "participation/window/localizar.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

namespace participation {

namespace nf = platform::numfmt;

namespace {

// The "0" pattern of the boxes: a number rounded to a whole one, any other text as it
// is (also a number too large to be read).
QString formatoEntero(const QString &text)
{
    // The boxes' change handlers call this on text that is still being typed, so a text the
    // formatter refuses has to come back unchanged instead of raising out of a Qt slot.
    try {
        return nf::format(QStringView(text), u"0");
    } catch (const platform::RuntimeError &) {
        return text;
    }
}

// QLineEdit::setText moves the cursor to the end and drops the undo history even when the text is
// the same, so a box that already reads right is left alone.
void setIfDifferent(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

// Draws a sheet as n outlined slips, filled row by row, and returns it hidden; the parent owns it.
// The column count must divide n: 8 slips in 2 columns give 4 rows, while 7 in 2 would give 3 and
// put the last slip below the frame.
QFrame *pageFrame(QWidget *parent, const QString &name, int n, int columns, double width, double height)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    twips::place(f, 150, 300, width, height);
    // The slips are drawn on whole pixels of the frame so that they come out evenly spaced.
    const int rows = n / columns;
    // Taken from the frame's size in pixels, so the frame must be placed first. The division
    // leaves a margin of 5 at the sides and 10 above and below: a frame 100 wide with 2 columns
    // gives w = 45, with slips at x = 5 and x = 50, each 43 wide.
    const int w = (f->width() - 10) / columns;
    const int h = (f->height() - 20) / rows;
    for (int i = 0; i < n; ++i) {
        auto *r = new QFrame(f);
        r->setFrameShape(QFrame::Box);
        r->setGeometry(5 + (i % columns) * w, 10 + (i / columns) * h, w - 2, h - 2);
    }
    // Several of these frames can share one spot, so each stays hidden until the layout of the run
    // or the paper of the printer picks one.
    f->hide();
    return f;
}

double Imprimir::Val(const QString &text)
{
    return valorCaja(text);
}

// Writes a number with a blank in the place of the sign: 5 gives " 5", 0 gives " 0" and -5 gives
// "-5". The boxes and captions filled through it therefore start with a blank unless the value is
// negative.
QString Imprimir::conBlanco(double value)
{
    const QString t = nf::toText(value);
    return value < 0 ? t : QStringLiteral(" ") + t;
}

namespace {

using controls::Hidden;
using controls::Kind;
using controls::NoAutoDefault;
using controls::Wraps;

using twips::rect;

} // namespace

// Makes a table entry that carries a factory instead of a ready widget, so the frame is created
// only when the table is built. The lambda copies the pointer nombre and not its characters, so
// the name must outlive the table; a string literal does.
controls::Control ImprimirConfig::hojas(const char *nombre, const char *padre, int n, int columnas, int ancho,
                                        int alto)
{
    return {.kind = Kind::Made, .name = nombre, .parent = padre, .make = [=](QWidget *parent) {
                return pageFrame(parent, QLatin1String(nombre), n, columnas, ancho, alto);
            }};
}

// Describes the window of this program as data. Imprimir::build() finds each control again by the
// name given here, so a name changed on one side only leaves a null pointer on the other.
// Positions and sizes are in twips and are turned into pixels as the table is made.
ImprimirConfig ImprimirConfig::participaciones()
{
    ImprimirConfig c;
    c.tamano = QSize(twips::px(9600), twips::px(7050));
    // A group and the controls inside it are tied by this string alone, so both sides use the same
    // constant.
    const char *const F3 = "Frame3", *const F10 = "Frame10", *const F4 = "Frame4", *const F7 = "Frame7",
                      *const F2 = "Frame2", *const F1 = "Frame1";
    // Its buttons take Enter only as the dialog's default, never by holding the focus.
    const auto boton = [](const char *nombre, const char *padre, QRect at, const char *texto) {
        return controls::Control{Kind::Button, nombre, padre, at, texto, {}, {}, NoAutoDefault};
    };
    // The entries lpi, pi, lfi and pf lie on the same row of Frame3 as Label2, Desde, Label3 and
    // Hasta, which is why they start Hidden; muestraHojas() swaps the two sets. Frame5, Frame6,
    // Frame8 and Frame9 likewise share one corner of Frame4, and at most one of them is shown at a
    // time.
    c.controles = {
        {Kind::Group, F3, "", rect(150, 150, 6000, 2850), "RANGO DE IMPRESION"},
        {.kind = Kind::Option,
         .name = "Option2_0",
         .parent = F3,
         .at = rect(150, 300, 5700, 330),
         .caption = "Todo",
         .group = 1},
        {.kind = Kind::Option,
         .name = "Option2_1",
         .parent = F3,
         .at = rect(150, 660, 5700, 330),
         .caption = "Imprimir bloque de participaciones",
         .group = 1},
        {.kind = Kind::Option,
         .name = "selnumpart",
         .parent = F3,
         .at = rect(150, 1020, 5700, 330),
         .caption = "Selección por número de particiación",
         .group = 1},
        {Kind::Label, "Label2", F3, rect(150, 1440, 1650, 330), "Desde la hoja nº"},
        {Kind::Field, "Desde", F3, rect(1800, 1440, 1050, 330), "1"},
        {Kind::Label, "Label3", F3, rect(3000, 1440, 1200, 330), "hasta la nº"},
        {Kind::Field, "Hasta", F3, rect(4200, 1440, 1050, 330), "maxpart"},
        {Kind::Label, "lpi", F3, rect(150, 1440, 2100, 330), "Participación inicial:", {}, {}, Hidden},
        {Kind::Field, "pi", F3, rect(2250, 1440, 900, 330), "1", {}, {}, Hidden},
        {Kind::Label, "lfi", F3, rect(3225, 1440, 1800, 330), "Participación final:", {}, {}, Hidden},
        {Kind::Field, "pf", F3, rect(5025, 1440, 900, 330), "1", {}, {}, Hidden},
        boton("Command5", F3, rect(150, 1890, 2700, 390), "Localizar participación"),
        boton("Command4", F3, rect(150, 2340, 5700, 390),
              "¿Cómo localizar una hoja según el número de participación?"),
        {Kind::Label, "label13", "", rect(150, 3150, 2250, 330), "Base de la numeración:"},
        {Kind::Field, "BASE", "", rect(2400, 3150, 1350, 330), "1"},
        {Kind::Check, "conceros", "", rect(150, 3540, 6000, 330),
         "Añadir un cero a la izquierda de la numeración"},
        {Kind::Check, "corre", "", rect(150, 3900, 6000, 330), "Numeración correlativa"},
        {Kind::Check, "fondo", "", rect(150, 4260, 6000, 330),
         "Incluir fondo para envío por correo electrónico"},
        {Kind::Group, F10, "", rect(150, 4680, 6000, 1500), "HOJA DE PRUEBA"},
        {Kind::Label, "Label14", F10, rect(150, 330, 1800, 330), "Hoja seleccionada:"},
        {Kind::Field, "prueba", F10, rect(1950, 330, 1050, 330), "1"},
        boton("Command2", F10, rect(3150, 300, 2700, 390), "PRUEBA DE PÁGINA 1"),
        boton("Command3", F10, rect(150, 840, 5700, 390), "Capturar la última participación"),
        {Kind::Group, F4, "", rect(6300, 150, 3150, 2400), "Part. por página"},
        ImprimirConfig::hojas("Frame5", F4, 3, 1, 1350, 1950),
        ImprimirConfig::hojas("Frame6", F4, 4, 1, 1350, 1950),
        ImprimirConfig::hojas("Frame8", F4, 8, 2, 2850, 1950),
        ImprimirConfig::hojas("Frame9", F4, 6, 2, 2850, 1950),
        {Kind::Group, F7, "", rect(6300, 2625, 3150, 750), "DISPOSITIVO SELECCIONADO"},
        {Kind::Label, "Label10", F7, rect(150, 300, 2850, 330)},
        {Kind::Group, F2, "", rect(6300, 3450, 3150, 900)},
        {Kind::Label, "Label9", F2, rect(150, 75, 2850, 300), "Offset (mm) [x,y]"},
        {Kind::Field, "offset", F2, rect(150, 420, 750, 330), QString::fromLatin1(ParamsDat::OffsetDefecto)},
        {Kind::Spin, "UpDown1", F2, rect(900, 420, 600, 330)},
        {Kind::Field, "OFFSETY", F2, rect(1650, 420, 750, 330),
         QString::fromLatin1(ParamsDat::OffsetYDefecto)},
        {Kind::Spin, "UpDown2", F2, rect(2400, 420, 600, 330)},
        {Kind::Group, F1, "", rect(6300, 4425, 3150, 1200), "DATOS DE CLIENTE"},
        {Kind::Label, "Label8", F1, rect(150, 300, 2250, 330), "Dinero a jugar (en euros):"},
        {Kind::Label, "Label7", F1, rect(2400, 300, 675, 330)},
        // Two lines: the caption is wider than the room the amount leaves it.
        {Kind::Label,
         "Label1",
         F1,
         rect(150, 690, 2250, 450),
         "Coste de la participación (en euros):",
         {},
         {},
         Wraps},
        {Kind::Label, "Label6", F1, rect(2400, 690, 675, 450)},
        boton("Aceptar", "", rect(6300, 6300, 1500, 450), "Aceptar"),
        boton("Cancelar", "", rect(7950, 6300, 1500, 450), "Cancelar"),
    };
    // The same limits bound the spin controls and the offsets accepted from a file that is read
    // line by line.
    c.offsetMinimo = -int(ParamsDat::LimiteMm);
    c.offsetMaximo = int(ParamsDat::LimiteMm);
    return c;
}

Imprimir::Imprimir(VentanaImpresion ventana, QWidget *parent)
    : Imprimir(std::move(ventana), ImprimirConfig::participaciones(), parent)
{
}

// build() has to run before Form_Load(), which writes into the boxes and spin controls. By then
// the signals are connected, so loading can already run the change handlers, with propuesta_ still
// at its default.
Imprimir::Imprimir(VentanaImpresion ventana, ImprimirConfig configuracion, QWidget *parent)
    : QDialog(parent), main_(std::move(ventana)), configuracion_(std::move(configuracion))
{
    setObjectName(QStringLiteral("Imprimir"));
    setWindowTitle(QStringLiteral("Parámetros de impresión"));
    if (configuracion_.tamanoFijo)
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    build();
    Form_Load();
}

// The boxes' change handlers must not run on a window being destroyed.
Imprimir::~Imprimir()
{
    // The child widgets are deleted by the base class, after this body has run and the members of
    // Imprimir are gone. Disconnecting by receiver also removes the lambdas tied to the two
    // options, since they were connected with this as their context. The six controls are used
    // without a null test, so a control table has to name them.
    for (QObject *o :
         std::initializer_list<QObject *>{BASE, prueba, UpDown1, UpDown2, Option2[0], Option2[1]})
        o->disconnect(this);
}

// Works in a fixed order: size, widgets, pointers to them, starting state, and the connections
// last, so that setting the starting state runs none of this dialog's handlers.
void Imprimir::build()
{
    const ImprimirConfig &c = configuracion_;
    if (c.tamanoFijo)
        setFixedSize(c.tamano);
    else
        resize(c.tamano);

    controls::build(this, c.controles);
    // The search goes through all levels of children. A name that the table lacks, or one of
    // another widget type, gives null after the cast. Controls that a configuration may leave out,
    // such as selnumpart, corre, fondo or Command1, are tested before use; the others are not.
    const auto de = [this](const char *nombre) { return findChild<QWidget *>(QLatin1String(nombre)); };
    Frame3 = qobject_cast<QGroupBox *>(de("Frame3"));
    Option2[0] = qobject_cast<QRadioButton *>(de("Option2_0"));
    Option2[1] = qobject_cast<QRadioButton *>(de("Option2_1"));
    Label4 = qobject_cast<QLabel *>(de("Label4"));
    Label12 = qobject_cast<QLabel *>(de("Label12"));
    selnumpart = qobject_cast<QRadioButton *>(de("selnumpart"));
    Label2 = qobject_cast<QLabel *>(de("Label2"));
    Desde = qobject_cast<QLineEdit *>(de("Desde"));
    Label3 = qobject_cast<QLabel *>(de("Label3"));
    Hasta = qobject_cast<QLineEdit *>(de("Hasta"));
    lpi = qobject_cast<QLabel *>(de("lpi"));
    pi = qobject_cast<QLineEdit *>(de("pi"));
    lfi = qobject_cast<QLabel *>(de("lfi"));
    pf = qobject_cast<QLineEdit *>(de("pf"));
    Command5 = qobject_cast<QPushButton *>(de("Command5"));
    label13 = qobject_cast<QLabel *>(de("label13"));
    BASE = qobject_cast<QLineEdit *>(de("BASE"));
    conceros = qobject_cast<QCheckBox *>(de("conceros"));
    corre = qobject_cast<QCheckBox *>(de("corre"));
    fondo = qobject_cast<QCheckBox *>(de("fondo"));
    Command4 = qobject_cast<QPushButton *>(de("Command4"));
    Frame10 = qobject_cast<QGroupBox *>(de("Frame10"));
    Label14 = qobject_cast<QLabel *>(de("Label14"));
    prueba = qobject_cast<QLineEdit *>(de("prueba"));
    Command2 = qobject_cast<QPushButton *>(de("Command2"));
    Command3 = qobject_cast<QPushButton *>(de("Command3"));
    Frame4 = qobject_cast<QGroupBox *>(de("Frame4"));
    Frame5 = qobject_cast<QFrame *>(de("Frame5"));
    Frame6 = qobject_cast<QFrame *>(de("Frame6"));
    Frame8 = qobject_cast<QFrame *>(de("Frame8"));
    Frame9 = qobject_cast<QFrame *>(de("Frame9"));
    Frame7 = qobject_cast<QGroupBox *>(de("Frame7"));
    Label10 = qobject_cast<QLabel *>(de("Label10"));
    Command1 = qobject_cast<QPushButton *>(de("Command1"));
    Frame2 = qobject_cast<QGroupBox *>(de("Frame2"));
    Label9 = qobject_cast<QLabel *>(de("Label9"));
    offset = qobject_cast<QLineEdit *>(de("offset"));
    OFFSETY = qobject_cast<QLineEdit *>(de("OFFSETY"));
    UpDown1 = qobject_cast<QSpinBox *>(de("UpDown1"));
    UpDown2 = qobject_cast<QSpinBox *>(de("UpDown2"));
    Frame1 = qobject_cast<QGroupBox *>(de("Frame1"));
    Label8 = qobject_cast<QLabel *>(de("Label8"));
    Label7 = qobject_cast<QLabel *>(de("Label7"));
    Label1 = qobject_cast<QLabel *>(de("Label1"));
    Label6 = qobject_cast<QLabel *>(de("Label6"));
    Aceptar = qobject_cast<QPushButton *>(de("Aceptar"));
    Cancelar = qobject_cast<QPushButton *>(de("Cancelar"));

    // Choosing by participation number goes with correlative numbering, so corre_Click() enables
    // this option when corre is ticked.
    if (selnumpart)
        selnumpart->setEnabled(false);
    Aceptar->setToolTip(QStringLiteral("¡ATENCION:  DEBERIA IMPRIMIR UNA HOJA DE PRUEBA ANTES!"));
    if (c.cancelarPorDefecto)
        Cancelar->setDefault(true);
    if (c.localizadorDobleClic) {
        // A double click anywhere on the frame, its pictures included, reaches it.
        for (QWidget *w : std::initializer_list<QWidget *>{Frame4, Frame5, Frame6, Frame8, Frame9}) {
            // A configuration may leave out some of the sheet pictures.
            if (!w)
                continue;
            w->installEventFilter(this);
            for (QWidget *slip : w->findChildren<QWidget *>())
                slip->installEventFilter(this);
        }
    }
    for (QSpinBox *s : {UpDown1, UpDown2}) {
        // The range is set before the value because setValue() clamps to the range in force.
        s->setRange(c.offsetMinimo, c.offsetMaximo);
        s->setButtonSymbols(QSpinBox::UpDownArrows);
        if (c.soloFlechas) {
            // Only its arrows move it: the offset is typed into the box beside it,
            // which leaves the control's own value alone.
            s->setWrapping(false);
            s->setFocusPolicy(Qt::NoFocus);
        }
    }
    {
        // These values last only until Form_Load() moves the controls. When the file is read by
        // lines and holds fewer than two usable ones, a control not reached keeps its value from
        // here.
        const QSignalBlocker b1(UpDown1), b2(UpDown2);
        UpDown1->setValue(5);
        UpDown2->setValue(3);
    }
    if (c.empiezaEnTodo) {
        Option2[0]->setChecked(true);
        rangoBloqueado(true);
    }

    connect(Aceptar, &QPushButton::clicked, this, &Imprimir::Aceptar_Click);
    connect(Cancelar, &QPushButton::clicked, this, &Imprimir::Cancelar_Click);
    if (Command1)
        connect(Command1, &QPushButton::clicked, this, &Imprimir::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Imprimir::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Imprimir::Command3_Click);
    // Without a help text there is nothing to show, and the button stays unconnected.
    if (!c.ayudaLocalizar.isEmpty())
        connect(Command4, &QPushButton::clicked, this, &Imprimir::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Imprimir::Command5_Click);
    connect(BASE, &QLineEdit::textChanged, this, &Imprimir::BASE_Change);
    connect(prueba, &QLineEdit::textChanged, this, &Imprimir::prueba_Change);
    // A change of option emits toggled twice, once for the button going off and once for the one
    // going on. Only the second counts, so a switch runs Option2_Click() once.
    for (int i = 0; i < 2; ++i)
        connect(Option2[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option2_Click(i);
        });
    // A table with selnumpart must also hold corre, pi and pf, which are used here without a test.
    // The two number boxes are corrected on editingFinished and not on each keystroke, because a
    // number half typed, such as the 1 of 15, may break the order of the pair for a moment.
    if (selnumpart) {
        connect(selnumpart, &QRadioButton::toggled, this, &Imprimir::selnumpart_Click);
        connect(corre, &QCheckBox::toggled, this, &Imprimir::corre_Click);
        connect(pi, &QLineEdit::editingFinished, this, &Imprimir::pi_LostFocus);
        connect(pf, &QLineEdit::editingFinished, this, &Imprimir::pf_LostFocus);
    }
    // The link goes one way: moving a spin control rewrites its offset box, while typing in the
    // box does not move the control.
    connect(UpDown1, &QSpinBox::valueChanged, this, &Imprimir::UpDown1_Change);
    connect(UpDown2, &QSpinBox::valueChanged, this, &Imprimir::UpDown2_Change);
    // Aceptar holds the focus while Cancelar stays the default button, so with buttons built as
    // NoAutoDefault the Enter key still goes to Cancelar.
    if (c.cancelarPorDefecto)
        Aceptar->setFocus();
}

// Form_Load() reads this file and acepta() writes it, so both must take the path from here.
QString Imprimir::rutaParams() const
{
    return main_.helpers.programFolder() + QLatin1Char('/') + QLatin1String(ParamsDat::Nombre);
}

void Imprimir::Form_Load()
{
    if (configuracion_.paramsPorLineas) {
        // Each line the file holds is taken: its text into the box, its value into the
        // spin control, which then writes its own form back into the box when it
        // moved. A line that is no offset the spin controls know ends the loading,
        // silently, as a missing line does; the boxes not reached keep what they hold.
        const QStringList lineas =
            leeLineasParamsDat(rutaParams(), configuracion_.offsetMinimo, configuracion_.offsetMaximo);
        const std::array<std::pair<QLineEdit *, QSpinBox *>, 2> destinos{
            {{offset, UpDown1}, {OFFSETY, UpDown2}}};
        // destinos has two entries, one for each offset, so the reader must hand over two lines at
        // most.
        for (int i = 0; i < lineas.size(); ++i) {
            auto [box, spin] = destinos[std::size_t(i)];
            // The box is filled before the spin control, because a control that moves overwrites
            // the box. With the control at 5, a line worth 4.6 rounds to 5, nothing moves and the
            // box keeps the line's text; a line worth 2.5 rounds to 2, as ties go to the even
            // number, and the box then shows " 2".
            box->setText(lineas[i]);
            spin->setValue(int(std::nearbyint(Val(lineas[i]))));
        }
        return;
    }
    // A missing or damaged file leaves the design's offsets, without a word.
    const ParamsDat p = leeParamsDat(rutaParams());
    offset->setText(p.offset);
    OFFSETY->setText(p.OFFSETY);
    // Moving the spin controls writes their value into the boxes; at load the boxes
    // keep the file's text as it is.
    const QSignalBlocker b1(UpDown1), b2(UpDown2);
    UpDown1->setValue(p.spinX());
    UpDown2->setValue(p.spinY());
}

// Starts a new question: it replaces the answer of the last one and puts the boxes back to the
// proposed run. The offset boxes are left as they are.
void Imprimir::propose(const PrintProposal &p)
{
    // Stored before a box is touched: filling the boxes runs their change handlers, and
    // prueba_Change() and Option2_Click() measure against propuesta_.maximo().
    propuesta_ = p;
    // A fresh answer also drops testSheetChosen, which would otherwise turn the next accepted run
    // into a test sheet.
    respuesta_ = PrintAnswer{};
    respuesta_.leadingZerosChosen = p.leadingZeros;
    respuesta_.correlativeChosen = p.correlative;
    // A proposal without a base leaves the box with the base it already had.
    if (p.base)
        BASE->setText(QString::number(*p.base));
    conceros->setChecked(p.leadingZeros);
    if (corre)
        corre->setChecked(p.correlative);
    Option2[0]->setChecked(true);
    if (fondo)
        fondo->setChecked(false);
    Label10->setText(p.impresora);
    Label7->setText(nf::toText(p.Total));
    Label6->setText(conBlanco(p.Coste + p.Donativo));
    // The picture of the run's sheet: the command proposes no other layout.
    for (QFrame *f : {Frame5, Frame6, Frame8, Frame9})
        if (f)
            f->hide();
    if (p.Tipo == 3)
        Frame5->show();
    else if (p.Tipo == 4)
        Frame6->show();
    if (corre)
        corre->setEnabled(p.correModificable);
    // Kept as the value to put back into Desde when compruebaParametros() refuses the lower end of
    // the range.
    AuxDesde = 1;
    Desde->setText(conBlanco(AuxDesde));
    Hasta->setText(conBlanco(p.maximo()));
    if (selnumpart) {
        pi->setText(QStringLiteral("1"));
        pf->setText(QString::number(p.boletos()));
    }
    // Passes through prueba_Change(), which also writes the page number into the caption of
    // Command2.
    prueba->setText(conBlanco(1));
}

// Hands out pointers to the live controls and not copies of their text, so the result must not
// outlive this dialog.
localizarBoxes Imprimir::casillas() const
{
    return localizarBoxes{BASE, Desde, Hasta, prueba, Option2[1]};
}

void Imprimir::error(const QString &mensaje)
{
    main_.helpers.dialogs().msgBox(mensaje, platform::vb::vbCritical,
                                   QStringLiteral("ERROR DE CONFIGURACION"));
}

// Returns true only when respuesta_ holds both the values and the numbered run. Each refusal shows
// one message and returns false with the dialog still open; a refused range end is also put back
// to its limit. The two numbering choices and the printer's orientation are set even when a later
// check refuses.
bool Imprimir::compruebaParametros()
{
    respuesta_.leadingZerosChosen = conceros->isChecked();
    if (corre)
        respuesta_.correlativeChosen = corre->isChecked();

    platform::Printer &printer = main_.printer();
    // A4 is printed upright and A3 lying; with another paper size the printer keeps its
    // orientation.
    if (printer.paperSize() == platform::paper::A4)
        printer.setOrientation(platform::orientation::Portrait);
    else if (printer.paperSize() == platform::paper::A3)
        printer.setOrientation(platform::orientation::Landscape);

    const QString inferior =
        QStringLiteral("Atención: El valor inferior del rango de impresión no es válido. ");
    const QString superior =
        QStringLiteral("Atención: El valor superior del rango de impresión no es válido. ");
    // The range is counted in sheets, from the boxes Desde and Hasta, and its upper limit is the
    // proposal's maximo().
    const numeracion::Rango rango =
        numeracion::compruebaRango(Val(Desde->text()), Val(Hasta->text()), std::int64_t(propuesta_.maximo()));
    if (rango.error == numeracion::ErrorRango::Inferior) {
        error(inferior);
        Desde->setText(conBlanco(AuxDesde));
        return false;
    }
    if (rango.error == numeracion::ErrorRango::Superior) {
        error(superior);
        Hasta->setText(conBlanco(propuesta_.maximo()));
        return false;
    }
    // Done before printBoxes() is read below, so the values handed on are the ones the user sees.
    if (configuracion_.reescribeRango) {
        // The boxes show the sheets as the run takes them.
        setIfDifferent(Desde, conBlanco(double(rango.desde)));
        setIfDifferent(Hasta, conBlanco(double(rango.hasta)));
    }

    // The boxes are read here, once. The base is kept as a 32-bit whole number, and so
    // is every number printed from it: a program that does not check it on its own
    // (its box holds only whole numbers) refuses it as any base that overflows.
    PrintValues v;
    try {
        v = readPrintValues(printBoxes());
    } catch (const platform::RuntimeError &) {
        error(configuracion_.compruebaBase
                  ? QStringLiteral("Atención: La base de la numeración no es válida. ")
                  : numeracion::mensajeRechazo(numeracion::Rechazo::Desbordamiento));
        return false;
    }
    // The job is numbered from the typed base here, once, and handed on as checked.
    numeracion::Tirada propuesta = propuesta_.tirada;
    propuesta.correlativa = respuesta_.correlativeChosen;
    const numeracion::Calculo c = numeracion::numeradaDesde(propuesta, v.base);
    if (c.rechazo == numeracion::Rechazo::Desbordamiento) {
        error(numeracion::mensajeRechazo(c.rechazo));
        return false;
    }
    // Written together and only after the last check, so a refused attempt leaves both as empty as
    // showEvent() made them.
    respuesta_.valores = v;
    respuesta_.tirada = c.tirada;
    return true;
}

// Called once compruebaParametros() has returned true. The offsets are saved as the text of the
// boxes, for a test sheet as well as for a full run.
void Imprimir::acepta()
{
    respuesta_.aceptada = true;
    ParamsDat p;
    p.offset = offset->text();
    p.OFFSETY = OFFSETY->text();
    // The run reads the offsets from the boxes: a file that cannot be written only
    // loses them for the next start, so it is reported and the run goes on.
    trapError(main_.helpers, QStringLiteral("..¿Cuando? Al guardar los márgenes de impresión."),
              [&] { escribeParamsDat(rutaParams(), p); });
    done(QDialog::Accepted);
}

void Imprimir::Aceptar_Click()
{
    if (compruebaParametros())
        acepta();
}

void Imprimir::Cancelar_Click()
{
    // No job goes on from a cancelled run, but the program keeps the base typed.
    respuesta_.tirada.reset();
    // Read without the range check and without a message, since the user is leaving anyway. Boxes
    // that cannot be read leave no values at all.
    try {
        respuesta_.valores = readPrintValues(printBoxes());
    } catch (const platform::RuntimeError &) {
        respuesta_.valores.reset();
    }
    respuesta_.sigue = false;
    done(QDialog::Rejected);
}

// Esc and the window's close button arrive here through QDialog, so they leave the same answer as
// Cancelar. Cancelar_Click() ends with done() and not with reject(), which would call itself
// without end.
void Imprimir::reject()
{
    Cancelar_Click();
}

// Copies the controls as they stand, with no check. A configuration without selnumpart leaves its
// three fields at their defaults, and a missing corre or fondo counts as not ticked. Accepting and
// cancelling both read through here and so see the same boxes.
PrintBoxes Imprimir::printBoxes() const
{
    PrintBoxes b;
    b.BASE = BASE->text();
    b.Desde = Desde->text();
    b.Hasta = Hasta->text();
    if (selnumpart) {
        b.selnumpart = selnumpart->isChecked();
        b.pi = pi->text();
        b.pf = pf->text();
    }
    b.prueba = prueba->text();
    b.offset = offset->text();
    b.OFFSETY = OFFSETY->text();
    b.conceros = conceros->isChecked();
    b.corre = corre && corre->isChecked();
    b.fondo = fondo && fondo->isChecked();
    return b;
}

void Imprimir::showEvent(QShowEvent *event)
{
    // A new question: nothing typed is taken until the dialog closes again.
    respuesta_.valores.reset();
    respuesta_.tirada.reset();
    QDialog::showEvent(event);
}

void configuraImpresora(platform::Printer &printer, platform::PrinterChoice choice,
                        platform::PrintSetup &setup)
{
    // The order matters: when the user cancels, execOrRaise() raises and remember() is skipped, so
    // a set-up that was not confirmed is not kept as the choice.
    choice.prepare(printer);
    setup.execOrRaise(printer);
    choice.remember(printer);
}

// Repeats the printer set-up until the paper suits the run. It ends with A4 for a Tipo of 3 or 4,
// or with an error, a cancelled dialog included; otherwise the user gets a message and the set-up
// opens again.
void Imprimir::Command1_Click()
{
    platform::Printer &printer = main_.printer();
    for (;;) {
        try {
            configuraImpresora(printer, configuracion_.printerChoice(), configuracion_.printSetup());
        } catch (const platform::RuntimeError &e) {
            // A cancelled set-up ends the command with nothing further changed.
            if (e.number() != platform::err::DialogCancelled)
                reportError(main_.helpers, e, QStringLiteral("..¿Cuando? Al configurar la impresora."));
            return;
        }
        // The printer is already changed at this point, so the label follows it even when the
        // paper is refused below.
        Label10->setText(printer.deviceName());
        for (QFrame *f : {Frame5, Frame6, Frame8, Frame9})
            if (f)
                f->hide();
        const int papel = printer.paperSize();
        const int tipo = propuesta_.Tipo;
        if (papel == platform::paper::A4 && tipo == 3) {
            Frame5->show();
            return;
        }
        if (papel == platform::paper::A4 && tipo == 4) {
            Frame6->show();
            return;
        }
        // A3 is refused for both types. With 4 per page the picture of 8 slips is shown behind the
        // message; with 3 none is.
        if (papel == platform::paper::A3 && (tipo == 3 || tipo == 4)) {
            if (tipo == 4)
                Frame8->show();
            main_.helpers.dialogs().msgBox(QStringLiteral("Este tamaño de papel no está permitido, sólo se "
                                                          "permite A4."),
                                           platform::vb::vbCritical | platform::vb::vbOKOnly,
                                           QStringLiteral("ATENCION"));
        } else {
            main_.helpers.dialogs().msgBox(QStringLiteral("Atención: El tamaño de papel no es el apropiado"),
                                           platform::vb::vbExclamation | platform::vb::vbOKOnly,
                                           QStringLiteral("CONFIGURACION DE IMPRESORA"));
        }
    }
}

void Imprimir::Command2_Click()
{
    // Page 0 is only corrected to 1 here; the user has to press the button again to print it.
    if (Val(prueba->text()) == 0) {
        main_.helpers.dialogs().msgBox(
            QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder a corregirlo."),
            platform::vb::vbExclamation, QStringLiteral("Agente de impresión"));
        prueba->setText(QStringLiteral("1"));
        return;
    }
    // The test sheet is asked for from here on, also when a check refuses the range:
    // the run the user then accepts, with this button or with "Aceptar", is the test
    // sheet. Only a new question asks afresh.
    respuesta_.testSheetChosen = true;
    // The test sheet passes the same checks as the full run, so a wrong range or base stops it
    // too.
    Aceptar_Click();
}

void Imprimir::Command3_Click()
{
    // The sheet of the last participation, also on a run that fills less than one sheet
    // (the bare count of full sheets would give sheet 0 there).
    // Found in the stacked order the sheets are proposed in.
    numeracion::Tirada apilada = propuesta_.tirada;
    // The stacked order is used whatever corre says; propuesta_ itself is not changed.
    apilada.correlativa = false;
    // The last sheet is worked out only for a run that passes this check; otherwise the box keeps
    // its page.
    if (numeracion::compruebaTirada(apilada) != numeracion::Rechazo::Ninguno)
        return;
    prueba->setText(conBlanco(double(numeracion::hojaUltimaParticipacion(apilada))));
}

void Imprimir::Command4_Click()
{
    main_.helpers.dialogs().msgBox(configuracion_.ayudaLocalizar,
                                   platform::vb::vbInformation | platform::vb::vbOKOnly,
                                   QStringLiteral("Agente de localización"));
}

void Imprimir::Command5_Click()
{
    // This window is modal and lives on the stack, so it is gone when showModal() returns. When
    // its loading fails it is not opened at all.
    localizar window(main_, *this, this);
    if (!window.Form_Load())
        return;
    main_.helpers.dialogs().showModal(window);
}

// Opens the same locator as Command5_Click(), but beside the dialog and not over it. A second
// double click brings the open window to the front instead of making another. This relies on
// localizador_ reading as null once the window is deleted, as nothing here clears it.
void Imprimir::Frame4_DblClick()
{
    if (localizador_) {
        localizador_->raise();
        localizador_->activateWindow();
        return;
    }
    auto *window = new localizar(main_, *this, this);
    // A window that never opened never sends finished, so it has to be deleted by hand.
    if (!window->Form_Load()) {
        delete window;
        return;
    }
    // It lives until the user leaves it; the dialog is not held meanwhile.
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    localizador_ = window;
    window->show();
}

bool Imprimir::eventFilter(QObject *watched, QEvent *event)
{
    // Only the left button counts, and the type is tested before the cast because the filter sees
    // events of all kinds. Returning true stops the event at the first widget: a slip, its frame
    // and Frame4 all carry this filter, so passing it on would handle one double click several
    // times.
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Frame4_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The configuration picks the rule: 2.7 becomes 3 when rounding and 2 when cut down. Cutting uses
// floor, so -2.5 becomes -3. Applying it to its own result changes nothing, which is what lets the
// change handlers that rewrite their own box come to rest.
QString Imprimir::entero(const QString &text) const
{
    if (configuracion_.redondea)
        return formatoEntero(text);
    // The plain form of the number cut down to a whole one; a text too large to be
    // read stays as it is.
    const double v = Val(text);
    if (!std::isfinite(v))
        return text;
    return nf::toText(std::floor(v));
}

void Imprimir::BASE_Change()
{
    // Writing the box runs this handler once more; the text is whole by then, so the second pass
    // writes nothing.
    setIfDifferent(BASE, entero(BASE->text()));
}

// Each correction rewrites the box and returns, and the new text runs the handler again until
// nothing is left to correct; only that last pass sets the caption. With a maximum of 20, typing
// 25 gives " 20", then "20", and the button reads "PRUEBA DE PÁGINA 20". A typed -3 becomes 3.
void Imprimir::prueba_Change()
{
    const QString formatted = entero(prueba->text());
    if (formatted != prueba->text()) {
        prueba->setText(formatted); // runs this handler again on the new text
        return;
    }
    const double v = Val(prueba->text());
    if (v > propuesta_.maximo()) {
        prueba->setText(conBlanco(propuesta_.maximo()));
        return;
    }
    if (v < 0) {
        prueba->setText(conBlanco(-v));
        return;
    }
    // v is not negative here, so conBlanco() supplies the blank between the words and the number.
    Command2->setText(QStringLiteral("PRUEBA DE PÁGINA") + conBlanco(v));
}

void Imprimir::rangoBloqueado(bool bloqueado)
{
    for (QLineEdit *box : {Desde, Hasta}) {
        box->setEnabled(!bloqueado);
        QPalette pal = box->palette();
        // Locking overwrites the boxes' own background, so the normal colour is taken back from
        // the offset box, which this method never recolours.
        pal.setColor(QPalette::Base, bloqueado ? Frame3->palette().color(configuracion_.fondoBloqueado)
                                               : offset->palette().color(QPalette::Base));
        box->setPalette(pal);
    }
}

// Shows either the sheet range or the participation range, which lie in the same place. Without
// selnumpart there is only the sheet range, and nothing is switched.
void Imprimir::muestraHojas(bool hojas)
{
    if (!selnumpart)
        return;
    Label2->setVisible(hojas);
    Label3->setVisible(hojas);
    Desde->setVisible(hojas);
    Hasta->setVisible(hojas);
    lpi->setVisible(!hojas);
    lfi->setVisible(!hojas);
    pi->setVisible(!hojas);
    pf->setVisible(!hojas);
}

void Imprimir::Option2_Click(int index)
{
    if (index == 0) {
        rangoBloqueado(true);
        Desde->setText(QStringLiteral("1"));
        Hasta->setText(conBlanco(propuesta_.maximo()));
    } else {
        rangoBloqueado(false);
    }
    muestraHojas(true);
}

// Runs both when the option is ticked and when it is cleared, so it reads the state from the
// button. The locator button is off while participation numbers are chosen.
void Imprimir::selnumpart_Click()
{
    Command5->setEnabled(!selnumpart->isChecked());
    muestraHojas(!selnumpart->isChecked());
}

void Imprimir::corre_Click()
{
    selnumpart->setEnabled(corre->isChecked());
    Command5->setEnabled(!selnumpart->isChecked());
    // Disabling a ticked option does not clear it, so the choice is moved to the sheet block. That
    // unticks selnumpart, whose own handler then enables Command5 again and brings the sheet boxes
    // back.
    if (selnumpart->isChecked() && !corre->isChecked())
        Option2[1]->setChecked(true);
    muestraHojas(!(corre->isChecked() && selnumpart->isChecked()));
}

// Corrects only its own box, against pf as it stands: with pf at 20, a pi of 30 becomes 20. The
// lower limit comes last, so pi never stays below 1.
void Imprimir::pi_LostFocus()
{
    if (Val(pf->text()) < Val(pi->text()))
        pi->setText(pf->text());
    if (Val(pi->text()) < 1)
        pi->setText(QStringLiteral("1"));
}

// The counterpart for the last number. With 100 participations, 150 becomes 100; with pi at 5, a
// pf of 3 becomes 5. The cap comes first so that pi is compared with a number the run really has.
void Imprimir::pf_LostFocus()
{
    if (Val(pf->text()) > propuesta_.boletos())
        pf->setText(QString::number(propuesta_.boletos()));
    if (Val(pi->text()) > Val(pf->text()))
        pf->setText(pi->text());
}

// The box is what gets printed and saved; the spin control's own value is not read for either.
// Moving it to 4 writes " 4", and to -2 writes "-2", over whatever was typed.
void Imprimir::UpDown1_Change()
{
    offset->setText(conBlanco(UpDown1->value()));
}

void Imprimir::UpDown2_Change()
{
    OFFSETY->setText(conBlanco(UpDown2->value()));
}

} // namespace participation
