#include "participation/window/localizar.h"

#include "participation/window/Imprimir.h"
#include "participation/window/helper_windows.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/workstation.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace participation {

// The number field loses the focus while the window is being destroyed, and that
// finishes its entry; there is no window left to take it by then.
localizar::~localizar()
{
    part->disconnect(this);
}

localizar::localizar(VentanaImpresion ventana, Imprimir &dialogo, QWidget *parent)
    : localizar(std::move(ventana), dialogo.proposal(), dialogo.casillas(),
                dialogo.configuracionLocalizador(), parent)
{
}

localizar::localizar(VentanaImpresion ventana, PrintProposal propuesta, localizarBoxes casillas,
                     localizarConfig configuracion, QWidget *parent)
    : QDialog(parent), main_(std::move(ventana)), propuesta_(std::move(propuesta)), dialogo_(casillas),
      configuracion_(std::move(configuracion))
{
    setObjectName(QStringLiteral("localizar"));
    setWindowTitle(QStringLiteral("Agente de localización"));
    resize(twips::px(7800), twips::px(3450));

    label1 = new QLabel(QStringLiteral("Número de participación a buscar:"), this);
    label1->setObjectName(QStringLiteral("label1"));
    twips::place(label1, 150, 150, 3300, 330);
    part = new QLineEdit(QStringLiteral("1"), this);
    part->setObjectName(QStringLiteral("part"));
    twips::place(part, 3525, 150, 1350, 330);

    Frame1 = new QGroupBox(QStringLiteral("Resultados"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::place(Frame1, 150, 600, 4950, 1050);
    parti = new QLabel(QStringLiteral("La participación nº 1"), Frame1);
    parti->setObjectName(QStringLiteral("parti"));
    twips::place(parti, 150, 300, 4650, 300);
    pagina = new QLabel(QStringLiteral("se encuentra en la página 1."), Frame1);
    pagina->setObjectName(QStringLiteral("pagina"));
    twips::place(pagina, 150, 630, 4650, 300);

    Frame2 = new QGroupBox(configuracion_.colocarEn, this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    twips::place(Frame2, 150, 1725, 4950, 900);
    // Each button at its place in twips: left, top, width and height.
    auto button = [](const QString &text, const QString &name, const QString &tip, QWidget *p, QRect g) {
        auto *b = new QPushButton(text, p);
        b->setObjectName(name);
        b->setToolTip(tip);
        twips::place(b, g.x(), g.y(), g.width(), g.height());
        b->setAutoDefault(false);
        return b;
    };
    Command3 = button(QStringLiteral("DESDE"), QStringLiteral("Command3"),
                      QStringLiteral("Se refiere a situar el número de página actual en la casilla DESDE del "
                                     "rango de impresión"),
                      Frame2, {150, 330, 1350, 420});
    Command2 = button(QStringLiteral("HASTA"), QStringLiteral("Command2"),
                      QStringLiteral("Se refiere a situar el número de página actual en la casilla HASTA del "
                                     "rango de impresión"),
                      Frame2, {1650, 330, 1350, 420});
    Command4 = button(QStringLiteral("PÁGINA DE PRUEBA"), QStringLiteral("Command4"),
                      QStringLiteral("Se refiere a seleccionar la página actual como PÁGINA DE PRUEBA"),
                      Frame2, {3150, 330, 1650, 420});
    // The test-sheet button gets the width its caption needs; the other two share the rest.
    {
        // Measured in whole pixels, as the caption's width is.
        const int ancho4 = std::max(twips::px(1650), Command4->sizeHint().width());
        const int ancho = (Frame2->width() - twips::px(600) - ancho4) / 2;
        const auto tw = [](int pixels) { return platform::units::pixelsToTwips(pixels); };
        twips::place(Command3, 150, 330, tw(ancho), 420);
        twips::place(Command2, 300 + tw(ancho), 330, tw(ancho), 420);
        twips::place(Command4, 450 + tw(2 * ancho), 330, tw(ancho4), 420);
    }
    Command1 = button(QStringLiteral("Salir"), QStringLiteral("Command1"),
                      QStringLiteral("Volver a PARÁMETROS DE IMPRESIÓN"), this, {150, 2775, 4950, 450});

    Frame4 = new QGroupBox(QStringLiteral("Part.  por página"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    twips::place(Frame4, 5250, 150, 2400, 2475);
    Frame5 = pageFrame(Frame4, QStringLiteral("Frame5"), 3, 1, 1200, 1800);
    Frame6 = pageFrame(Frame4, QStringLiteral("Frame6"), 4, 1, 1200, 1800);
    Frame8 = pageFrame(Frame4, QStringLiteral("Frame8"), 8, 2, 2100, 1800);
    Frame9 = pageFrame(Frame4, QStringLiteral("Frame9"), 6, 2, 2100, 1800);

    if (configuracion_.conBuscar) {
        // Beside the number, at the right edge of the results; Enter in the box presses it.
        // The caption and the label take what their texts need, the number the rest.
        Buscar = new QPushButton(QStringLiteral("Buscar"), this);
        Buscar->setObjectName(QStringLiteral("Buscar"));
        const auto tw = [](int pixels) { return platform::units::wholePixelsToTwips(pixels); };
        const int texto = Buscar->fontMetrics().horizontalAdvance(Buscar->text());
        const int ancho = tw(std::max(twips::px(750), texto + twips::px(300)));
        twips::place(Buscar, 5100 - ancho, 120, ancho, 390);
        const int etiqueta = std::min(3300, tw(label1->sizeHint().width()));
        twips::place(label1, 150, 150, etiqueta, 330);
        const int izquierda = 150 + etiqueta + 75;
        twips::place(part, izquierda, 150, 5100 - ancho - 75 - izquierda, 330);
        Buscar->setDefault(true);
        connect(Buscar, &QPushButton::clicked, this, &localizar::Buscar_Click);
    } else {
        connect(part, &QLineEdit::textChanged, this, &localizar::part_Change);
        connect(part, &QLineEdit::editingFinished, this, &localizar::part_Validate);
    }
    connect(Command1, &QPushButton::clicked, this, &localizar::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &localizar::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &localizar::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &localizar::Command4_Click);
}

bool localizar::Form_Load()
{
    const QSize screen = main_.helpers.workstation().screenSize();
    move(screen.width() / 2 - width() / 2, screen.height() - height() - twips::px(50));

    const bool a4 = main_.printer().paperSize() == platform::paper::A4;
    if (a4 && propuesta_.Tipo == 3) {
        Frame5->show();
    } else if (a4 && propuesta_.Tipo == 4) {
        Frame6->show();
    } else {
        main_.helpers.dialogs().msgBox(configuracion_.mensajePapel,
                                       platform::vb::vbExclamation | platform::vb::vbOKOnly,
                                       QStringLiteral("CONFIGURACION DE IMPRESORA"));
        return false;
    }

    hoja = 1;
    // Without a price there is no run to locate in; the labels keep their texts.
    valido_ = numeracion::compruebaTirada(apilada()) == numeracion::Rechazo::Ninguno;
    if (valido_) {
        hojascompletas = double(propuesta_.tirada.hojasCompletas());
        participaciones = propuesta_.Total / propuesta_.Coste;
        restantes = propuesta_.tirada.restantes();
    }
    return true;
}

// Every change of the box locates at once what it holds, but the box itself is left
// alone while the user types: rewriting it at each keystroke would turn the first
// digit of "150" into the run's first or last number before the rest could be typed.
void localizar::part_Change()
{
    // An empty box is one being typed into: nothing to locate yet.
    if (part->text().trimmed().isEmpty())
        return;
    if (const std::optional<numeracion::Localizacion> l = locate(numeroPedido(part->text())))
        muestra(*l);
}

// When the user is done with the box (Enter, or on to another control) it shows the
// number located: whole, without sign, and set back to the run's last number when
// beyond it.
void localizar::part_Validate()
{
    if (part->text().trimmed().isEmpty())
        return;
    std::int64_t p = numeroPedido(part->text());
    if (const std::optional<numeracion::Localizacion> l = locate(p))
        p = l->numero;
    const QString normal = Imprimir::conBlanco(double(p));
    if (part->text() != normal)
        part->setText(normal);
}

// The box takes the number searched for, as part_Validate writes it, and the results
// say where it lies; whatever the box holds counts, an empty one as 0.
void localizar::Buscar_Click()
{
    std::int64_t p = numeroPedido(part->text());
    if (const std::optional<numeracion::Localizacion> l = locate(p)) {
        p = l->numero;
        muestra(*l);
    }
    const QString normal = Imprimir::conBlanco(double(p));
    if (part->text() != normal)
        part->setText(normal);
}

std::int64_t localizar::numeroPedido(const QString &text) const
{
    const double v = Imprimir::Val(text);
    return numeracion::numeroBuscado(configuracion_.redondea ? v : std::floor(v));
}

std::optional<numeracion::Localizacion> localizar::locate(std::int64_t numero) const
{
    if (!valido_)
        return std::nullopt;
    // The dialog's base is read anew: it may have changed since the window opened.
    const numeracion::Calculo c = numeracion::numeradaDesde(apilada(), Imprimir::Val(dialogo_.BASE->text()));
    if (c.rechazo != numeracion::Rechazo::Ninguno)
        return std::nullopt;
    return numeracion::localiza(c.tirada, numero);
}

numeracion::Tirada localizar::apilada() const
{
    numeracion::Tirada t = propuesta_.tirada;
    t.correlativa = false;
    return t;
}

void localizar::muestra(const numeracion::Localizacion &l)
{
    hoja = double(l.puesto.hoja);
    parti->setText(QStringLiteral("La participación nº") + Imprimir::conBlanco(double(l.numero)));
    pagina->setText(QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(hoja) +
                    QStringLiteral("."));
}

void localizar::Command1_Click()
{
    accept();
}

void localizar::Command2_Click()
{
    dialogo_.Hasta->setText(Imprimir::conBlanco(hoja));
    dialogo_.bloque->setChecked(true);
}

void localizar::Command3_Click()
{
    dialogo_.Desde->setText(Imprimir::conBlanco(hoja));
    dialogo_.bloque->setChecked(true);
}

void localizar::Command4_Click()
{
    dialogo_.prueba->setText(Imprimir::conBlanco(hoja));
}

} // namespace participation
