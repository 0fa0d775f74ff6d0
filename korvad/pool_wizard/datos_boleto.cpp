/*
 * Ties the numbering and advertising pages to the composition's data. Typing in a price, donation
 * or total box runs its change handler, which brings the price with donation and the ticket count
 * up to date through importes_; the advertiser, authorization and depositary boxes just mark the
 * composition as modified. An event filter colours the labels of the field that has the focus.
 * CargaDatosBoleto fills both pages from the record, and a text it changes sends the same signals
 * as typing, so those handlers run during the load as well.
 */
#include "korvad/pool_wizard/datos_boleto.h"

#include "korvad/datos_participacion.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace korvad {

using namespace importes;

namespace {

ControlesImportes controlesDe(PaginaNumeracion &n)
{
    return {n.Coste, n.Donativo, n.Total, n.Option1, n.CosteTotal, n.boletos, n.resto};
}

// Both roles are set because the list holds radio buttons as well as labels, and the role a widget
// paints its text with depends on its class and style.
void colorTexto(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

} // namespace

DatosBoleto::DatosBoleto(PaginaNumeracion &n, PaginaPublicidad &p, DatosParticipacion &datos, bool &amodifica,
                         QObject *parent)
    : QObject(parent), numeracion(n), publicidad(p), registro_(datos), amodifica_(amodifica),
      importes_(controlesDe(n), datos.Total, datos.Donativo, amodifica)
{
    conexiones_ << connect(n.Coste, &QLineEdit::textChanged, this, [this] { Coste_Change(); });
    conexiones_ << connect(n.Donativo, &QLineEdit::textChanged, this, [this] { Donativo_Change(); });
    conexiones_ << connect(n.Total, &QLineEdit::textChanged, this, [this] { Total_Change(); });
    // toggled comes from both buttons of the pair when the choice moves, one going off and one on;
    // acting on the one that goes on runs Option1_Click once.
    for (int i = 0; i < 2; ++i)
        conexiones_ << connect(n.Option1[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    const auto marca = [this] { amodifica_ = true; };
    for (QLineEdit *e : {p.Razon, p.direccion, p.localidad, p.telefono, p.fax, p.cp, p.provincia})
        conexiones_ << connect(e, &QLineEdit::textChanged, this, marca);
    for (QPlainTextEdit *e : {n.Autorizacion, n.depositario})
        conexiones_ << connect(e, &QPlainTextEdit::textChanged, this, marca);

    // The labels to light for each field. Each donation option lights the pair's common label and
    // its own text. The focus filter is installed on exactly these fields.
    rotulos_ = {
        {p.Razon, {p.Label4_15}},
        {p.direccion, {p.Label14}},
        {p.localidad, {p.Label15}},
        {p.telefono, {p.Label16}},
        {p.fax, {p.Label17}},
        {p.cp, {p.Label18}},
        {p.provincia, {p.Label19}},
        {n.Autorizacion, {n.Label21[1]}},
        {n.depositario, {n.Label21[2]}},
        {n.Coste, {n.Label1_16}},
        {n.Donativo, {n.Label2_8}},
        {n.Option1[0], {n.Label2_8, n.Option1[0]}},
        {n.Option1[1], {n.Label2_8, n.Option1[1]}},
        {n.Total, {n.Label23}},
    };
    for (const auto &[campo, rotulos] : rotulos_)
        campo->installEventFilter(this);

    ayuda.pon(2, p.Command1_2, p.Picture1_2);
    ayuda.ponTexto(2, p.Label6_2);
}

DatosBoleto::~DatosBoleto()
{
    // The pages may outlive the panel, or go first while the window is destroyed:
    // no handler of ours runs on their signals from here on. (The event filters go
    // with this object by themselves.)
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

bool DatosBoleto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto *campo = static_cast<QWidget *>(watched);
        // resalta looks the field up with at(), which throws for an unknown one, so this check has
        // to come first.
        if (rotulos_.count(campo)) {
            const bool enfocado = event->type() == QEvent::FocusIn;
            resalta(campo, enfocado);
            if (!enfocado && campo == numeracion.Total)
                importes_.Total_LostFocus();
        }
    }
    // The base class returns false, so the field still receives its focus event.
    return QObject::eventFilter(watched, event);
}

void DatosBoleto::resalta(QWidget *campo, bool enfocado)
{
    const QColor color = enfocado ? QColor(0, 0, 255) : QApplication::palette().color(QPalette::WindowText);
    for (QWidget *r : rotulos_.at(campo))
        colorTexto(r, color);
}

void DatosBoleto::Coste_Change()
{
    PaginaNumeracion &n = numeracion;
    // A price that reads as 0 leaves the price with donation and the ticket count as they were,
    // but still counts as a change. Otherwise each result needs both its numbers: price 5 and
    // donation 1 give 6, while an unreadable donation leaves the old caption.
    if (numeroInicial(n.Coste->text()) != 0) {
        const auto precio = numeroEstricto(n.Coste->text());
        const auto donativo = numeroEstricto(n.Donativo->text());
        if (precio && donativo)
            n.CosteTotal->setText(textoNumero(*donativo + *precio));
        const auto total = numeroEstricto(n.Total->text());
        if (precio && total)
            importes_.calculaBoletos(*total, *precio);
    }
    amodifica_ = true;
}

void DatosBoleto::Donativo_Change()
{
    PaginaNumeracion &n = numeracion;
    // With the first option off, or a donation that reads as 0, nothing is worked out and
    // amodifica_ is not touched.
    if (!n.Option1[0]->isChecked() || numeroInicial(n.Donativo->text()) == 0)
        return;
    const auto precio = numeroEstricto(n.Coste->text());
    const auto donativo = numeroEstricto(n.Donativo->text());
    if (precio && donativo)
        n.CosteTotal->setText(textoNumero(*donativo + *precio));
    const auto total = numeroEstricto(n.Total->text());
    if (precio && total)
        importes_.calculaBoletos(*total, *precio);
    amodifica_ = true;
}

void DatosBoleto::CargaDatosBoleto(const QString &textoCaja12, const QString &textoCaja13)
{
    PaginaNumeracion &n = numeracion;
    PaginaPublicidad &p = publicidad;
    const DatosParticipacion &r = registro_;

    participation::ponAnunciante(p.campos(), r.anunciante);
    n.Autorizacion->setPlainText(textoCaja13);

    if (Text1)
        Text1->setText(r.NumeJor);

    n.Coste->setText(textoNumero(r.Coste));
    importes_.rellenaTotal(r.Total);
    n.Donativo->setText(textoNumero(r.Donativo));

    // The caption is written after the option is set, so that it replaces whatever the handlers
    // left there. With price 5 and donation 1 it shows 6 when DONATIVOS is on and 5 when it is
    // off.
    if (r.DONATIVOS) {
        n.Option1[0]->setChecked(true);
        n.CosteTotal->setText(
            textoNumero(numeroInicial(n.Donativo->text()) + numeroInicial(n.Coste->text())));
    } else {
        n.Option1[1]->setChecked(true);
        n.CosteTotal->setText(textoNumero(numeroInicial(n.Coste->text())));
    }

    n.depositario->setPlainText(textoCaja12);

    // The count is worked out again from the record's total, now that all the amounts are in
    // place; a price that is unreadable or 0 skips it.
    const auto precio = numeroEstricto(n.Coste->text());
    if (precio && *precio != 0)
        importes_.calculaBoletos(r.Total, *precio);

    // The image backup is handed a local copy of the path, so the logo caption below still shows
    // the record's own.
    if (r.ficheroIMG != QLatin1String("Ninguno") && !r.erroneo && CopiaSeguridadImagen) {
        QString copia = r.ficheroIMG;
        CopiaSeguridadImagen(copia);
    }
    p.logo->setText(r.ficheroIMG);
}

} // namespace korvad
