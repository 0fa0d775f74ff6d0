#include "korvad/printing/Imprimir.h"

#include "participation/printing/Imprimir.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/params_dat.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/option_groups.h"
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

namespace korvad {

namespace nf = platform::numfmt;

namespace {

double Val(const QString &text)
{
    return dalvora::Imprimir::Val(text);
}

QString conBlanco(double value)
{
    return dalvora::Imprimir::conBlanco(value);
}

// The plain form of a number rounded down to a whole one; a text too large to be read
// stays as it is.
QString enteroPorDebajo(const QString &text)
{
    const double v = Val(text);
    if (!std::isfinite(v))
        return text;
    return nf::toText(std::floor(v));
}

void setIfDifferent(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

const QString &mensajePapel()
{
    static const QString m = QStringLiteral("Atención: El tamaño de papel no es el apropiado");
    return m;
}

} // namespace

Imprimir::Imprimir(dalvora::VentanaImpresion ventana, Configuracion configuracion, QWidget *parent)
    : QDialog(parent), main_(std::move(ventana)), configuracion_(std::move(configuracion))
{
    setObjectName(QStringLiteral("Imprimir"));
    setWindowTitle(QStringLiteral("Parámetros de impresión"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    build();
    Form_Load();
}

// The boxes' change handlers must not run on a window being destroyed.
Imprimir::~Imprimir()
{
    for (QObject *o :
         std::initializer_list<QObject *>{BASE, prueba, UpDown1, UpDown2, Option2[0], Option2[1]})
        o->disconnect(this);
}

void Imprimir::build()
{
    setFixedSize(660, 430);

    auto label = [](const QString &text, const QString &name, QWidget *parent, QRect g) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(name);
        l->setGeometry(g);
        return l;
    };
    auto edit = [](const QString &text, const QString &name, QWidget *parent, QRect g) {
        auto *e = new QLineEdit(text, parent);
        e->setObjectName(name);
        e->setGeometry(g);
        return e;
    };
    auto button = [](const QString &text, const QString &name, QWidget *parent, QRect g) {
        auto *b = new QPushButton(text, parent);
        b->setObjectName(name);
        b->setGeometry(g);
        // Enter presses the button that has the focus, else the default one ("Cancelar").
        b->setAutoDefault(true);
        return b;
    };

    // The commands come first: "Aceptar" holds the focus when the dialog first opens.
    Aceptar = button(QStringLiteral("Aceptar"), QStringLiteral("Aceptar"), this, {440, 385, 100, 32});
    Aceptar->setToolTip(QStringLiteral("¡ATENCION:  DEBERIA IMPRIMIR UNA HOJA DE PRUEBA ANTES!"));
    Cancelar = button(QStringLiteral("Cancelar"), QStringLiteral("Cancelar"), this, {550, 385, 100, 32});
    Cancelar->setDefault(true);

    Frame3 = new QGroupBox(QStringLiteral("RANGO DE IMPRESION"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 10, 420, 150);
    Option2[0] = new QRadioButton(Frame3);
    Option2[0]->setObjectName(QStringLiteral("Option2_0"));
    Option2[0]->setGeometry(10, 24, 20, 22);
    Label4 = label(QStringLiteral("Todo"), QStringLiteral("Label4"), Frame3, {32, 24, 370, 22});
    Option2[1] = new QRadioButton(Frame3);
    Option2[1]->setObjectName(QStringLiteral("Option2_1"));
    Option2[1]->setGeometry(10, 48, 20, 22);
    Label12 = label(QStringLiteral("Imprimir bloque de participaciones"), QStringLiteral("Label12"), Frame3,
                    {32, 48, 370, 22});
    platform::optionGroup(this, Option2);
    Label4->setBuddy(Option2[0]);
    Label12->setBuddy(Option2[1]);
    Label2 = label(QStringLiteral("Desde la hoja nº"), QStringLiteral("Label2"), Frame3, {10, 78, 110, 22});
    Desde = edit(QStringLiteral("1"), QStringLiteral("Desde"), Frame3, {120, 78, 80, 22});
    Label3 = label(QStringLiteral("hasta la nº"), QStringLiteral("Label3"), Frame3, {215, 78, 80, 22});
    Hasta = edit(QStringLiteral("maxpart"), QStringLiteral("Hasta"), Frame3, {295, 78, 80, 22});
    Command5 = button(QStringLiteral("Localizar participación"), QStringLiteral("Command5"), Frame3,
                      {10, 110, 200, 28});
    Option2[0]->setChecked(true);

    label13 =
        label(QStringLiteral("Base de la numeración:"), QStringLiteral("label13"), this, {10, 170, 160, 22});
    BASE = edit(QStringLiteral("1"), QStringLiteral("BASE"), this, {170, 170, 90, 22});
    conceros = new QCheckBox(QStringLiteral("Añadir un cero a la izquierda"), this);
    conceros->setObjectName(QStringLiteral("conceros"));
    conceros->setGeometry(10, 196, 420, 22);
    Command4 = button(QStringLiteral("¿Cómo localizar una hoja según el número de participación?"),
                      QStringLiteral("Command4"), this, {10, 222, 420, 28});

    Frame10 = new QGroupBox(QStringLiteral("HOJA DE PRUEBA"), this);
    Frame10->setObjectName(QStringLiteral("Frame10"));
    Frame10->setGeometry(10, 258, 420, 100);
    Label14 =
        label(QStringLiteral("Hoja seleccionada:"), QStringLiteral("Label14"), Frame10, {10, 26, 120, 22});
    prueba = edit(QStringLiteral("1"), QStringLiteral("prueba"), Frame10, {130, 26, 70, 22});
    Command2 =
        button(QStringLiteral("PRUEBA DE PÁGINA 1"), QStringLiteral("Command2"), Frame10, {210, 22, 200, 30});
    Command3 = button(QStringLiteral("Capturar la última participación"), QStringLiteral("Command3"), Frame10,
                      {10, 60, 400, 28});

    Frame7 = new QGroupBox(QStringLiteral("DISPOSITIVO SELECCIONADO"), this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->setGeometry(440, 10, 210, 84);
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("Label10"), Frame7, {10, 22, 190, 22});
    Command1 = button(QStringLiteral("Configurar"), QStringLiteral("Command1"), Frame7, {10, 48, 190, 28});

    Frame4 = new QGroupBox(QStringLiteral("Part. por página"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(440, 100, 210, 96);
    // The pictures are placed in twips: 60 x 72 and 110 x 72 pixels of the frame.
    Frame5 = dalvora::pageFrame(Frame4, QStringLiteral("Frame5"), 3, 1, 900, 1080);
    Frame6 = dalvora::pageFrame(Frame4, QStringLiteral("Frame6"), 4, 1, 900, 1080);
    Frame8 = dalvora::pageFrame(Frame4, QStringLiteral("Frame8"), 8, 2, 1650, 1080);
    // A double click anywhere on the frame, its pictures included, reaches it.
    for (QWidget *w : std::initializer_list<QWidget *>{Frame4, Frame5, Frame6, Frame8}) {
        w->installEventFilter(this);
        for (QWidget *slip : w->findChildren<QWidget *>())
            slip->installEventFilter(this);
    }

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(440, 202, 210, 62);
    Label9 = label(QStringLiteral("Offset (mm) [x,y]"), QStringLiteral("Label9"), Frame2, {10, 6, 190, 20});
    offset = edit(QString::fromLatin1(dalvora::ParamsDat::OffsetDefecto), QStringLiteral("offset"), Frame2,
                  {10, 30, 60, 22});
    UpDown1 = new QSpinBox(Frame2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(72, 30, 18, 22);
    OFFSETY = edit(QString::fromLatin1(dalvora::ParamsDat::OffsetYDefecto), QStringLiteral("OFFSETY"), Frame2,
                   {110, 30, 60, 22});
    UpDown2 = new QSpinBox(Frame2);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(172, 30, 18, 22);
    for (QSpinBox *s : {UpDown1, UpDown2}) {
        // Only its arrows move it: the offset is typed into the box beside it, which
        // leaves the control's own value alone.
        s->setRange(OffsetMinimo, OffsetMaximo);
        s->setWrapping(false);
        s->setButtonSymbols(QSpinBox::UpDownArrows);
        s->setFocusPolicy(Qt::NoFocus);
    }
    {
        const QSignalBlocker b1(UpDown1), b2(UpDown2);
        UpDown1->setValue(5);
        UpDown2->setValue(3);
    }

    Frame1 = new QGroupBox(QStringLiteral("DATOS DE CLIENTE"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(440, 270, 210, 108);
    Label1 = label(QStringLiteral("Coste de la participación (en pesetas):"), QStringLiteral("Label1"),
                   Frame1, {10, 22, 150, 48});
    Label1->setWordWrap(true);
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("Label6"), Frame1, {160, 22, 45, 48});
    Label8 = label(QStringLiteral("Dinero a jugar (en pesetas):"), QStringLiteral("Label8"), Frame1,
                   {10, 72, 150, 32});
    Label8->setWordWrap(true);
    Label7 = label(QStringLiteral("Label7"), QStringLiteral("Label7"), Frame1, {160, 72, 45, 32});

    rangoBloqueado(true);

    connect(Aceptar, &QPushButton::clicked, this, &Imprimir::Aceptar_Click);
    connect(Cancelar, &QPushButton::clicked, this, &Imprimir::Cancelar_Click);
    connect(Command1, &QPushButton::clicked, this, &Imprimir::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Imprimir::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Imprimir::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Imprimir::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Imprimir::Command5_Click);
    connect(BASE, &QLineEdit::textChanged, this, &Imprimir::BASE_Change);
    connect(prueba, &QLineEdit::textChanged, this, &Imprimir::prueba_Change);
    for (int i = 0; i < 2; ++i)
        connect(Option2[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option2_Click(i);
        });
    connect(UpDown1, &QSpinBox::valueChanged, this, &Imprimir::UpDown1_Change);
    connect(UpDown2, &QSpinBox::valueChanged, this, &Imprimir::UpDown2_Change);
    Aceptar->setFocus();
}

QString Imprimir::rutaParams() const
{
    return main_.helpers.programFolder() + QLatin1Char('/') + QLatin1String(dalvora::ParamsDat::Nombre);
}

void Imprimir::Form_Load()
{
    // Each line the file holds is taken: its text into the box, its value into the spin
    // control, which then writes its own form back into the box when it moved. A line
    // that is no offset the spin controls know ends the loading, silently, as a missing
    // line does; the boxes not reached keep what they hold.
    const QStringList lineas = dalvora::leeLineasParamsDat(rutaParams(), OffsetMinimo, OffsetMaximo);
    const std::array<std::pair<QLineEdit *, QSpinBox *>, 2> destinos{{{offset, UpDown1}, {OFFSETY, UpDown2}}};
    for (int i = 0; i < lineas.size(); ++i) {
        auto [box, spin] = destinos[std::size_t(i)];
        box->setText(lineas[i]);
        spin->setValue(int(std::nearbyint(Val(lineas[i]))));
    }
}

dalvora::CasillasLocalizar Imprimir::casillas() const
{
    return dalvora::CasillasLocalizar{BASE, Desde, Hasta, prueba, Option2[1]};
}

void Imprimir::error(const QString &mensaje)
{
    main_.helpers.dialogs().msgBox(mensaje, platform::vb::vbCritical | platform::vb::vbOKOnly,
                                   QStringLiteral("ERROR DE CONFIGURACION"));
}

bool Imprimir::compruebaParametros()
{
    main_.concero = conceros->isChecked();

    platform::Printer &printer = main_.printer();
    if (printer.paperSize() == platform::paper::A4)
        printer.setOrientation(platform::orientation::Portrait);
    else if (printer.paperSize() == platform::paper::A3)
        printer.setOrientation(platform::orientation::Landscape);

    // Whole sheets of the run only: a negative or fractional first sheet would print
    // numbers below the base.
    const dalvora::numeracion::Rango rango = dalvora::numeracion::compruebaRango(
        Val(Desde->text()), Val(Hasta->text()), std::int64_t(main_.maximo));
    if (rango.error == dalvora::numeracion::ErrorRango::Inferior) {
        error(QStringLiteral("Atención: El valor inferior del rango de impresión no es válido. "));
        Desde->setText(conBlanco(AUXDESDE));
        return false;
    }
    if (rango.error == dalvora::numeracion::ErrorRango::Superior) {
        error(QStringLiteral("Atención: El valor superior del rango de impresión no es válido. "));
        Hasta->setText(conBlanco(main_.maximo));
        return false;
    }
    // The boxes show the sheets as the run takes them.
    setIfDifferent(Desde, conBlanco(double(rango.desde)));
    setIfDifferent(Hasta, conBlanco(double(rango.hasta)));

    // Every number printed from the base is kept as a 32-bit whole number.
    const dalvora::numeracion::Calculo c =
        dalvora::numeracion::calculaTirada(main_.Total, main_.Coste, Val(BASE->text()), main_.Tipo);
    if (c.rechazo == dalvora::numeracion::Rechazo::Desbordamiento) {
        error(dalvora::numeracion::mensajeRechazo(c.rechazo));
        return false;
    }
    return true;
}

void Imprimir::acepta()
{
    aok = true;
    dalvora::ParamsDat p;
    p.offset = offset->text();
    p.OFFSETY = OFFSETY->text();
    // The run reads the offsets from the boxes: a file that cannot be written only
    // loses them for the next start, so it is reported and the run goes on.
    dalvora::trapError(main_.helpers, QStringLiteral("..¿Cuando? Al guardar los márgenes de impresión."),
                       [&] { dalvora::escribeParamsDat(rutaParams(), p); });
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

void Imprimir::reject()
{
    Cancelar_Click();
}

void Imprimir::Command1_Click()
{
    platform::Printer &printer = main_.printer();
    for (;;) {
        try {
            platform::PrinterChoice choice = configuracion_.printerChoice();
            choice.prepare(printer);
            configuracion_.printSetup().execOrRaise(printer);
            // The program keeps the queue for its next start; the system's default stays.
            choice.remember(printer);
        } catch (const platform::RuntimeError &e) {
            // A cancelled set-up ends the command with nothing further changed.
            if (e.number() != platform::err::DialogCancelled)
                dalvora::reportError(main_.helpers, e,
                                     QStringLiteral("..¿Cuando? Al configurar la impresora."));
            return;
        }
        Label10->setText(printer.deviceName());
        Frame5->hide();
        Frame6->hide();
        Frame8->hide();
        const int papel = printer.paperSize();
        if (papel == platform::paper::A4 && main_.Tipo == 3) {
            Frame5->show();
            return;
        }
        if (papel == platform::paper::A4 && main_.Tipo == 4) {
            Frame6->show();
            return;
        }
        if (papel == platform::paper::A3 && (main_.Tipo == 3 || main_.Tipo == 4)) {
            if (main_.Tipo == 4)
                Frame8->show();
            main_.helpers.dialogs().msgBox(QStringLiteral("Este tamaño de papel no está permitido, sólo se "
                                                          "permite A4."),
                                           platform::vb::vbCritical | platform::vb::vbOKOnly,
                                           QStringLiteral("ATENCION"));
        } else {
            main_.helpers.dialogs().msgBox(mensajePapel(),
                                           platform::vb::vbExclamation | platform::vb::vbOKOnly,
                                           QStringLiteral("CONFIGURACION DE IMPRESORA"));
        }
    }
}

void Imprimir::Command2_Click()
{
    if (Val(prueba->text()) == 0) {
        main_.helpers.dialogs().msgBox(
            QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder a corregirlo."),
            platform::vb::vbExclamation | platform::vb::vbOKOnly, QStringLiteral("Agente de impresión"));
        prueba->setText(QStringLiteral("1"));
        return;
    }
    // A test sheet only once the parameters pass: a refused range leaves the run as it was.
    if (compruebaParametros()) {
        main_.hojaprueba = true;
        acepta();
    }
}

void Imprimir::Command3_Click()
{
    // The sheet of the last participation: at least 1, also on a run that fills less
    // than one sheet, where the count of full sheets would give sheet 0.
    const dalvora::numeracion::Calculo c =
        dalvora::numeracion::calculaTirada(main_.Total, main_.Coste, 1, main_.Tipo);
    if (c.rechazo != dalvora::numeracion::Rechazo::Ninguno)
        return;
    prueba->setText(conBlanco(double(dalvora::numeracion::hojaUltimaParticipacion(c.tirada))));
}

void Imprimir::Command4_Click()
{
    main_.helpers.dialogs().msgBox(
        QStringLiteral("Pulse \"Localizar participación\" y escriba el número de la participación: el "
                       "agente le indica en qué hoja se imprime y puede colocar esa hoja como inicio o "
                       "final del rango, o como hoja de prueba."),
        platform::vb::vbInformation | platform::vb::vbOKOnly, QStringLiteral("Agente de localización"));
}

void Imprimir::Command5_Click()
{
    dalvora::localizar window(main_, casillas(), this);
    if (!window.Form_Load())
        return;
    main_.helpers.dialogs().showModal(window);
}

void Imprimir::Frame4_DblClick()
{
    if (localizador_) {
        localizador_->raise();
        localizador_->activateWindow();
        return;
    }
    auto *window = new dalvora::localizar(main_, casillas(), this);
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
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Frame4_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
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
}

void Imprimir::rangoBloqueado(bool bloqueado)
{
    for (QLineEdit *box : {Desde, Hasta}) {
        box->setEnabled(!bloqueado);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, bloqueado ? Frame3->palette().color(QPalette::Button)
                                               : offset->palette().color(QPalette::Base));
        box->setPalette(pal);
    }
}

void Imprimir::prueba_Change()
{
    // Each correction is a change of its own and runs this again on the new text.
    const QString entero = enteroPorDebajo(prueba->text());
    if (entero != prueba->text()) {
        prueba->setText(entero);
        return;
    }
    const double v = Val(prueba->text());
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

void Imprimir::BASE_Change()
{
    setIfDifferent(BASE, enteroPorDebajo(BASE->text()));
}

void Imprimir::UpDown1_Change()
{
    offset->setText(conBlanco(UpDown1->value()));
}

void Imprimir::UpDown2_Change()
{
    OFFSETY->setText(conBlanco(UpDown2->value()));
}

} // namespace korvad
