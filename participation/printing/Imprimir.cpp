/*
 * Runs the dialog of the print parameters: it builds its controls in code, fills the offsets from
 * the parameter file and writes the user's choices into main_. Accepting goes through
 * compruebaParametros and then acepta; a test sheet takes the same path with hojaprueba set in
 * between, while cancelling clears sigue. Several change handlers rewrite the very box they listen
 * to and so run again from inside themselves, which ends only because each rewrite leads to a text
 * they leave alone.
 */
#include "participation/printing/Imprimir.h"

#include "participation/printing/localizar.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/params_dat.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/option_groups.h"
#include "platform/printer.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>
#include <limits>

namespace dalvora {

namespace nf = platform::numfmt;

namespace {

// The "0" pattern of the boxes: a number rounded to a whole one, any other text as it
// is (also a number too large to be read).
QString formatoEntero(const QString &text)
{
    try {
        return nf::format(QStringView(text), u"0");
    } catch (const platform::RuntimeError &) {
        return text;
    }
}

// An equal text is left alone because setText clears the selection and the undo history and moves
// the cursor to the end even then, which would disturb somebody typing.
void setIfDifferent(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

// Draws a small sheet of `n` slips in `columns` columns and returns it hidden. `n` has to be a
// multiple of `columns`, since the rows come from a whole division.
QFrame *pageFrame(QWidget *parent, const QString &name, int n, int columns, double width, double height)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    twips::place(f, 150, 300, width, height);
    // The slips are drawn on whole pixels of the frame so that they come out evenly spaced.
    const int rows = n / columns;
    // The margins are 5 pixels at each side and 10 above and below. In a frame of 190 by 130
    // pixels, 8 slips in 2 columns make 4 rows, so w is 180 / 2 = 90 and h is 110 / 4 = 27, the
    // remainder being left at the bottom.
    const int w = (f->width() - 10) / columns;
    const int h = (f->height() - 20) / rows;
    for (int i = 0; i < n; ++i) {
        // Slips fill a row from left to right before the next one: with 2 columns, i = 5 falls in
        // column 1 of row 2. Taking 2 pixels off each size leaves the gap between neighbours.
        auto *r = new QFrame(f);
        r->setFrameShape(QFrame::Box);
        r->setGeometry(5 + (i % columns) * w, 10 + (i / columns) * h, w - 2, h - 2);
    }
    f->hide();
    return f;
}

// A text that nf::val raises on counts as infinity, so comparisons such as v > main_.maximo still
// work and correct the box, and no exception escapes from a Qt slot.
double Imprimir::Val(const QString &text)
{
    try {
        return nf::val(text);
    } catch (const platform::RuntimeError &) {
        return std::numeric_limits<double>::infinity();
    }
}

// Keeps a blank where a minus sign would stand: 12 gives " 12" and -12 gives "-12". The caption of
// Command2 relies on that blank to separate its words from the number.
QString Imprimir::conBlanco(double value)
{
    const QString t = nf::toText(value);
    return value < 0 ? t : QStringLiteral(" ") + t;
}

Imprimir::Imprimir(VentanaImpresion ventana, QWidget *parent) : QDialog(parent), main_(std::move(ventana))
{
    setObjectName(QStringLiteral("Imprimir"));
    setWindowTitle(QStringLiteral("Parámetros de impresión"));
    // The controls must exist before Form_Load writes into them.
    build();
    Form_Load();
}

// Each control has the dialog or one of its group boxes as parent, so Qt deletes them with it. The
// signals are connected last, so the initial texts and values set here run no handler.
void Imprimir::build()
{
    resize(twips::px(9600), twips::px(7050));

    Frame3 = new QGroupBox(QStringLiteral("RANGO DE IMPRESION"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    twips::place(Frame3, 150, 150, 6000, 2850);
    Option2[0] = new QRadioButton(QStringLiteral("Todo"), Frame3);
    Option2[0]->setObjectName(QStringLiteral("Option2_0"));
    twips::place(Option2[0], 150, 300, 5700, 330);
    Option2[1] = new QRadioButton(QStringLiteral("Imprimir bloque de participaciones"), Frame3);
    Option2[1]->setObjectName(QStringLiteral("Option2_1"));
    twips::place(Option2[1], 150, 660, 5700, 330);
    selnumpart = new QRadioButton(QStringLiteral("Selección por número de particiación"), Frame3);
    selnumpart->setObjectName(QStringLiteral("selnumpart"));
    twips::place(selnumpart, 150, 1020, 5700, 330);
    // Choosing by participation number depends on correlative numbering, so this stays disabled
    // until corre_Click enables it.
    selnumpart->setEnabled(false);
    platform::optionGroup(this, {Option2[0], Option2[1], selnumpart});

    // Each control at its place in twips: left, top, width and height.
    auto label = [](const QString &text, const QString &name, QWidget *parent, QRect g) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(name);
        twips::place(l, g.x(), g.y(), g.width(), g.height());
        return l;
    };
    auto edit = [](const QString &text, const QString &name, QWidget *parent, QRect g) {
        auto *e = new QLineEdit(text, parent);
        e->setObjectName(name);
        twips::place(e, g.x(), g.y(), g.width(), g.height());
        return e;
    };
    auto button = [](const QString &text, const QString &name, QWidget *parent, QRect g) {
        auto *b = new QPushButton(text, parent);
        b->setObjectName(name);
        twips::place(b, g.x(), g.y(), g.width(), g.height());
        return b;
    };

    Label2 =
        label(QStringLiteral("Desde la hoja nº"), QStringLiteral("Label2"), Frame3, {150, 1440, 1650, 330});
    Desde = edit(QStringLiteral("1"), QStringLiteral("Desde"), Frame3, {1800, 1440, 1050, 330});
    Label3 = label(QStringLiteral("hasta la nº"), QStringLiteral("Label3"), Frame3, {3000, 1440, 1200, 330});
    Hasta = edit(QStringLiteral("maxpart"), QStringLiteral("Hasta"), Frame3, {4200, 1440, 1050, 330});
    // These four share the row of the sheet range above and start hidden; muestraHojas shows one
    // set or the other, never both.
    lpi = label(QStringLiteral("Participación inicial:"), QStringLiteral("lpi"), Frame3,
                {150, 1440, 2100, 330});
    pi = edit(QStringLiteral("1"), QStringLiteral("pi"), Frame3, {2250, 1440, 900, 330});
    lfi =
        label(QStringLiteral("Participación final:"), QStringLiteral("lfi"), Frame3, {3225, 1440, 1800, 330});
    pf = edit(QStringLiteral("1"), QStringLiteral("pf"), Frame3, {5025, 1440, 900, 330});
    lpi->hide();
    pi->hide();
    lfi->hide();
    pf->hide();
    Command5 = button(QStringLiteral("Localizar participación"), QStringLiteral("Command5"), Frame3,
                      {150, 1890, 2700, 390});
    Command4 = button(QStringLiteral("¿Cómo localizar una hoja según el número de participación?"),
                      QStringLiteral("Command4"), Frame3, {150, 2340, 5700, 390});

    label13 = label(QStringLiteral("Base de la numeración:"), QStringLiteral("label13"), this,
                    {150, 3150, 2250, 330});
    BASE = edit(QStringLiteral("1"), QStringLiteral("BASE"), this, {2400, 3150, 1350, 330});
    conceros = new QCheckBox(QStringLiteral("Añadir un cero a la izquierda de la numeración"), this);
    conceros->setObjectName(QStringLiteral("conceros"));
    twips::place(conceros, 150, 3540, 6000, 330);
    corre = new QCheckBox(QStringLiteral("Numeración correlativa"), this);
    corre->setObjectName(QStringLiteral("corre"));
    twips::place(corre, 150, 3900, 6000, 330);
    fondo = new QCheckBox(QStringLiteral("Incluir fondo para envío por correo electrónico"), this);
    fondo->setObjectName(QStringLiteral("fondo"));
    twips::place(fondo, 150, 4260, 6000, 330);

    Frame10 = new QGroupBox(QStringLiteral("HOJA DE PRUEBA"), this);
    Frame10->setObjectName(QStringLiteral("Frame10"));
    twips::place(Frame10, 150, 4680, 6000, 1500);
    Label14 = label(QStringLiteral("Hoja seleccionada:"), QStringLiteral("Label14"), Frame10,
                    {150, 330, 1800, 330});
    prueba = edit(QStringLiteral("1"), QStringLiteral("prueba"), Frame10, {1950, 330, 1050, 330});
    Command2 = button(QStringLiteral("PRUEBA DE PÁGINA 1"), QStringLiteral("Command2"), Frame10,
                      {3150, 300, 2700, 390});
    Command3 = button(QStringLiteral("Capturar la última participación"), QStringLiteral("Command3"), Frame10,
                      {150, 840, 5700, 390});

    Frame4 = new QGroupBox(QStringLiteral("Part. por página"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    twips::place(Frame4, 6300, 150, 3150, 2400);
    // The four sheets lie at the same place inside Frame4 and all start hidden, so showing one
    // means keeping the others hidden.
    Frame5 = pageFrame(Frame4, QStringLiteral("Frame5"), 3, 1, 1350, 1950);
    Frame6 = pageFrame(Frame4, QStringLiteral("Frame6"), 4, 1, 1350, 1950);
    Frame8 = pageFrame(Frame4, QStringLiteral("Frame8"), 8, 2, 2850, 1950);
    Frame9 = pageFrame(Frame4, QStringLiteral("Frame9"), 6, 2, 2850, 1950);

    Frame7 = new QGroupBox(QStringLiteral("DISPOSITIVO SELECCIONADO"), this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    twips::place(Frame7, 6300, 2625, 3150, 750);
    Label10 = label(QString(), QStringLiteral("Label10"), Frame7, {150, 300, 2850, 330});

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    twips::place(Frame2, 6300, 3450, 3150, 900);
    Label9 =
        label(QStringLiteral("Offset (mm) [x,y]"), QStringLiteral("Label9"), Frame2, {150, 75, 2850, 300});
    offset = edit(QString::fromLatin1(ParamsDat::OffsetDefecto), QStringLiteral("offset"), Frame2,
                  {150, 420, 750, 330});
    UpDown1 = new QSpinBox(Frame2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    twips::place(UpDown1, 900, 420, 600, 330);
    OFFSETY = edit(QString::fromLatin1(ParamsDat::OffsetYDefecto), QStringLiteral("OFFSETY"), Frame2,
                   {1650, 420, 750, 330});
    UpDown2 = new QSpinBox(Frame2);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    twips::place(UpDown2, 2400, 420, 600, 330);
    for (QSpinBox *s : {UpDown1, UpDown2}) {
        // A QSpinBox starts with the range 0 to 99. Without the wider range set first, a negative
        // offset from the file would be clamped to 0 in Form_Load.
        s->setRange(-int(ParamsDat::LimiteMm), int(ParamsDat::LimiteMm));
        s->setButtonSymbols(QSpinBox::UpDownArrows);
    }
    {
        const QSignalBlocker b1(UpDown1), b2(UpDown2);
        UpDown1->setValue(5);
        UpDown2->setValue(3);
    }

    Frame1 = new QGroupBox(QStringLiteral("DATOS DE CLIENTE"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::place(Frame1, 6300, 4425, 3150, 1200);
    Label8 = label(QStringLiteral("Dinero a jugar (en euros):"), QStringLiteral("Label8"), Frame1,
                   {150, 300, 2250, 330});
    Label7 = label(QString(), QStringLiteral("Label7"), Frame1, {2400, 300, 675, 330});
    // Two lines: the caption is wider than the room the amount leaves it.
    Label1 = label(QStringLiteral("Coste de la participación (en euros):"), QStringLiteral("Label1"), Frame1,
                   {150, 690, 2250, 450});
    Label1->setWordWrap(true);
    Label6 = label(QString(), QStringLiteral("Label6"), Frame1, {2400, 690, 675, 450});

    Aceptar = button(QStringLiteral("Aceptar"), QStringLiteral("Aceptar"), this, {6300, 6300, 1500, 450});
    Aceptar->setToolTip(QStringLiteral("¡ATENCION:  DEBERIA IMPRIMIR UNA HOJA DE PRUEBA ANTES!"));
    Cancelar = button(QStringLiteral("Cancelar"), QStringLiteral("Cancelar"), this, {7950, 6300, 1500, 450});
    // Push buttons in a QDialog are auto-default, so Enter in a text box would press one of them.
    // With this off, Enter only finishes the edit and cannot start a print run.
    for (QPushButton *b : {Aceptar, Cancelar, Command2, Command3, Command4, Command5})
        b->setAutoDefault(false);

    connect(Aceptar, &QPushButton::clicked, this, &Imprimir::Aceptar_Click);
    connect(Cancelar, &QPushButton::clicked, this, &Imprimir::Cancelar_Click);
    connect(Command2, &QPushButton::clicked, this, &Imprimir::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Imprimir::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Imprimir::Command5_Click);
    connect(BASE, &QLineEdit::textChanged, this, &Imprimir::BASE_Change);
    connect(prueba, &QLineEdit::textChanged, this, &Imprimir::prueba_Change);
    for (int i = 0; i < 2; ++i)
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option2_Click(i);
        });
    // Connected for both directions, since selnumpart_Click reads the state itself. Going back to
    // a sheet option runs this and Option2_Click, and both end by showing the sheet range, so
    // their order does not matter.
    connect(selnumpart, &QRadioButton::toggled, this, &Imprimir::selnumpart_Click);
    connect(corre, &QCheckBox::toggled, this, &Imprimir::corre_Click);
    // editingFinished comes on Enter or when the focus leaves, so a half-typed number is not
    // corrected: typing 25 passes through 2, which could lie below the initial participation.
    connect(pi, &QLineEdit::editingFinished, this, &Imprimir::pi_LostFocus);
    connect(pf, &QLineEdit::editingFinished, this, &Imprimir::pf_LostFocus);
    connect(UpDown1, &QSpinBox::valueChanged, this, &Imprimir::UpDown1_Change);
    connect(UpDown2, &QSpinBox::valueChanged, this, &Imprimir::UpDown2_Change);
}

void Imprimir::Form_Load()
{
    // A missing or damaged file leaves the design's offsets, without a word.
    const ParamsDat p =
        leeParamsDat(main_.helpers.programFolder() + QLatin1Char('/') + QLatin1String(ParamsDat::Nombre));
    offset->setText(p.offset);
    OFFSETY->setText(p.OFFSETY);
    // Moving the spin controls writes their value into the boxes; at load the boxes
    // keep the file's text as it is.
    const QSignalBlocker b1(UpDown1), b2(UpDown2);
    UpDown1->setValue(p.spinX());
    UpDown2->setValue(p.spinY());
}

void Imprimir::error(const QString &mensaje)
{
    main_.helpers.dialogs().msgBox(mensaje, platform::vb::vbCritical,
                                   QStringLiteral("ERROR DE CONFIGURACION"));
}

// Checks the sheet range, the base and the size of the run in that order, stopping at the first
// refusal with a message. The two numbering flags and the paper orientation are set before the
// checks, so they stay changed even when the result is false.
bool Imprimir::compruebaParametros()
{
    main_.concero = conceros->isChecked();
    main_.corre = corre->isChecked();

    // Paper of any other size keeps the orientation the printer already has.
    platform::Printer &printer = main_.printer();
    if (printer.paperSize() == platform::paper::A4)
        printer.setOrientation(platform::orientation::Portrait);
    else if (printer.paperSize() == platform::paper::A3)
        printer.setOrientation(platform::orientation::Landscape);

    const QString inferior =
        QStringLiteral("Atención: El valor inferior del rango de impresión no es válido. ");
    const QString superior =
        QStringLiteral("Atención: El valor superior del rango de impresión no es válido. ");
    const numeracion::Rango rango =
        numeracion::compruebaRango(Val(Desde->text()), Val(Hasta->text()), std::int64_t(main_.maximo));
    if (rango.error == numeracion::ErrorRango::Inferior) {
        error(inferior);
        // The refused limit is replaced in its box and the dialog stays open, so the user sees the
        // new value and has to accept again. The upper limit below is handled alike, going back to
        // main_.maximo.
        Desde->setText(conBlanco(AuxDesde));
        return false;
    }
    if (rango.error == numeracion::ErrorRango::Superior) {
        error(superior);
        Hasta->setText(conBlanco(main_.maximo));
        return false;
    }

    // The base is kept as a 32-bit whole number, and so is every number printed from it.
    try {
        (void)nf::cLng(BASE->text());
    } catch (const platform::RuntimeError &) {
        // Whatever cLng cannot convert ends here, such as 3000000000, which is beyond the 32-bit
        // limit of 2147483647. Its result is discarded because only the test is wanted; the
        // calculation below reads the box through Val.
        error(QStringLiteral("Atención: La base de la numeración no es válida. "));
        return false;
    }
    // main_.corre was taken from the check box at the top of this method, so the calculation
    // follows the current choice.
    const numeracion::Calculo c =
        numeracion::calculaTirada(main_.Total, main_.Coste, Val(BASE->text()), main_.Tipo, main_.corre);
    // Only an overflow refuses the parameters at this point. A true result therefore means that
    // the range and the base passed, not that calculaTirada had no other reason for rejection.
    if (c.rechazo == numeracion::Rechazo::Desbordamiento) {
        error(numeracion::mensajeRechazo(c.rechazo));
        return false;
    }
    return true;
}

// Expects compruebaParametros to have returned true just before, as it checks nothing itself.
void Imprimir::acepta()
{
    Aok = true;
    ParamsDat p;
    // The boxes are saved rather than the spin controls: a text typed by hand is not carried over
    // to the spin control beside it.
    p.offset = offset->text();
    p.OFFSETY = OFFSETY->text();
    // The offsets only save typing at the next start: a file that cannot be written is
    // reported and the run goes on.
    trapError(main_.helpers, QStringLiteral("..¿Cuando? Al guardar los márgenes de impresión."), [&] {
        escribeParamsDat(main_.helpers.programFolder() + QLatin1Char('/') + QLatin1String(ParamsDat::Nombre),
                         p);
    });
    done(QDialog::Accepted);
}

void Imprimir::Aceptar_Click()
{
    if (compruebaParametros())
        acepta();
}

void Imprimir::Cancelar_Click()
{
    main_.sigue = false;
    done(QDialog::Rejected);
}

// Escape and the window's close button arrive here, so they clear sigue just as the button does.
// Cancelar_Click ends with done and not with reject, which would call this method again without
// end.
void Imprimir::reject()
{
    Cancelar_Click();
}

void Imprimir::Command2_Click()
{
    // Zero has to be caught here because prueba_Change lets it stand, correcting only numbers
    // above main_.maximo or below 0. The box is set to 1 but nothing is printed; the user must
    // press the button again.
    if (Val(prueba->text()) == 0) {
        main_.helpers.dialogs().msgBox(
            QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder a corregirlo."),
            platform::vb::vbExclamation, QStringLiteral("Agente de impresión"));
        prueba->setText(QStringLiteral("1"));
        return;
    }
    // A test sheet only once the parameters pass: a refused range leaves the run as it was.
    if (compruebaParametros()) {
        main_.hojaprueba = true;
        acepta();
    }
}

// Offers the last sheet for the test without printing it. The base is passed as 1, so the text in
// the BASE box has no influence on the result.
void Imprimir::Command3_Click()
{
    // The sheet of the last participation, also on a run that fills less than one sheet
    // (the bare count of full sheets would give sheet 0 there).
    const numeracion::Calculo c = numeracion::calculaTirada(main_.Total, main_.Coste, 1, main_.Tipo);
    // For a rejected run the box keeps its number, and no message is shown.
    if (c.rechazo != numeracion::Rechazo::Ninguno)
        return;
    // The new text runs prueba_Change, which also brings the caption of Command2 up to date.
    prueba->setText(conBlanco(double(numeracion::hojaUltimaParticipacion(c.tirada))));
}

void Imprimir::Command5_Click()
{
    // The window lives on the stack, so showModal must not return before it is closed. When its
    // Form_Load returns false it is never shown.
    localizar window(main_, *this, this);
    if (!window.Form_Load())
        return;
    main_.helpers.dialogs().showModal(window);
}

void Imprimir::BASE_Change()
{
    // A changed text runs this handler again; the chain stops when formatting gives back the text
    // already in the box.
    setIfDifferent(BASE, formatoEntero(BASE->text()));
}

// Makes at most one correction per call, because each setText runs the handler again on the new
// text. The nested call finishes the work, so the outer one returns at once, and the caption is
// written only by the call that finds nothing to correct.
void Imprimir::prueba_Change()
{
    const QString formatted = formatoEntero(prueba->text());
    if (formatted != prueba->text()) {
        prueba->setText(formatted); // runs this handler again on the new text
        return;
    }
    const double v = Val(prueba->text());
    // With a maximo of 40, typing 55 puts " 40" in the box; further down, -3 becomes " 3" by
    // losing its sign.
    if (v > main_.maximo) {
        prueba->setText(conBlanco(main_.maximo));
        return;
    }
    if (v < 0) {
        prueba->setText(conBlanco(-v));
        return;
    }
    Command2->setText(QStringLiteral("PRUEBA DE PÁGINA") + conBlanco(v));
}

// A locked box takes the background of the frame around it, so that it looks like part of the
// frame. The normal background is copied from the offset box, which is not locked here and so
// still has it.
void Imprimir::rangoBloqueado(bool bloqueado)
{
    for (QLineEdit *box : {Desde, Hasta}) {
        box->setEnabled(!bloqueado);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, bloqueado ? Frame3->palette().color(QPalette::Window)
                                               : offset->palette().color(QPalette::Base));
        box->setPalette(pal);
    }
}

// Switches the shared row between the sheet range (true) and the participation range (false). Only
// visibility changes, so the hidden boxes keep their texts.
void Imprimir::muestraHojas(bool hojas)
{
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
        Hasta->setText(conBlanco(main_.maximo));
    } else {
        rangoBloqueado(false);
    }
    muestraHojas(true);
}

// Runs when the option goes on and when it goes off. Locating a participation is disabled while
// the range is itself given in participations.
void Imprimir::selnumpart_Click()
{
    Command5->setEnabled(!selnumpart->isChecked());
    muestraHojas(!selnumpart->isChecked());
}

void Imprimir::corre_Click()
{
    selnumpart->setEnabled(corre->isChecked());
    Command5->setEnabled(!selnumpart->isChecked());
    // In an exclusive group a checked radio button goes off only when another goes on, so the
    // choice moves to the block option. That runs Option2_Click(1) and selnumpart_Click, which
    // unlock the sheet range and enable Command5 again after the line above disabled it.
    if (selnumpart->isChecked() && !corre->isChecked())
        Option2[1]->setChecked(true);
    muestraHojas(!(corre->isChecked() && selnumpart->isChecked()));
}

void Imprimir::pi_LostFocus()
{
    // The limit of 1 is applied last, so it wins when the final participation is itself below 1:
    // with pi = 5 and pf = 0, pi becomes 0 and then 1. setText does not emit editingFinished, so
    // correcting one box does not run the other's handler.
    if (Val(pf->text()) < Val(pi->text()))
        pi->setText(pf->text());
    if (Val(pi->text()) < 1)
        pi->setText(QStringLiteral("1"));
}

void Imprimir::pf_LostFocus()
{
    // Capped at the number of tickets first, then raised to the initial participation. With 100
    // tickets and pi = 40, a pf of 250 becomes 100 and a pf of 30 becomes 40.
    if (Val(pf->text()) > main_.boletos)
        pf->setText(QString::number(main_.boletos));
    if (Val(pi->text()) > Val(pf->text()))
        pf->setText(pi->text());
}

void Imprimir::UpDown1_Change()
{
    // Replaces any text typed by hand: stepping to 6 writes " 6", and stepping to -2 writes "-2".
    offset->setText(conBlanco(UpDown1->value()));
}

void Imprimir::UpDown2_Change()
{
    OFFSETY->setText(conBlanco(UpDown2->value()));
}

} // namespace dalvora
