// The wizard's load from the participation record and its field handlers. Every
// write into a field runs that field's handler at once, as a typed change does, so the
// load leaves what the user would see after typing the same values.

#include "dalvora/dalvora_services.h"
#include "dalvora/datos_participacion.h"
#include "dalvora/main_window_access.h"
#include "dalvora/wizard/Asistente.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/text_box.h"
#include "platform/workstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

using namespace participation;

namespace dalvora {

namespace numfmt = platform::numfmt;
namespace as = asistente;

namespace {

// A slip box's plain text into a multi-line field, which breaks lines with "\n".
QString textoDeCaja(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace

void Asistente::Form_Load()
{
    MainWindowAccess &m = principal();
    DatosParticipacion &datos = m.datosParticipacion();
    // One guard over the whole load: a step that fails switches the tour off and the
    // load goes on with the next one.
    const auto paso = [this](auto &&hacer) {
        try {
            hacer();
        } catch (const platform::RuntimeError &) {
            Toolbar2->setEnabled(false);
        }
    };

    resize(width(), AlturaSinAyuda / 15);
    vt1[0]->setLeft(0.318f);
    vt1[1]->setLeft(-50.0f);
    pararCapitulo = false;
    posicionando = false;

    paso([&] {
        MediaPlayer1.setFileName(
            app_.workstation().nativePath(app_.programFolder() + QStringLiteral("\\sonidos\\Asistente.mp3")));
        if (MediaPlayer1.FileName().isEmpty())
            puntosClave->setEnabled(false);
    });

    paso([&] { Bas->setText(QString::number(datos.BaseNum)); });
    participation::ponAnunciante(camposAnunciante(), datos.anunciante);
    Autorizacion->setPlainText(textoDeCaja(m.slipBoxText(13)));
    Numero->setPlainText(textoDeCaja(m.slipBoxText(0)));
    Dia->setText(datos.Dia);
    Mes->setText(datos.Mes);
    Agno->setText(datos.Agno);
    Agno_Change();
    Coste->setText(numfmt::toText(datos.Coste));
    Donativo->setText(numfmt::toText(datos.Donativo));
    Total->setText(numfmt::toText(datos.Total));
    Total_Salir();

    // Selecting the option runs its handler; the summary follows from the record.
    Option1[datos.DONATIVOS ? 0 : 1]->setChecked(true);
    as::ResumenTrabajo r = resumenActual();
    const bool completo =
        as::resumenDeCarga(datos.Total, Coste->text(), Donativo->text(), datos.DONATIVOS, r);
    ponResumen(r);
    if (!completo)
        Toolbar2->setEnabled(false);

    depositario->setPlainText(textoDeCaja(m.slipBoxText(12)));

    const auto precio = as::lecturaEstricta(Coste->text());
    if (precio && *precio != 0) {
        if (datos.FicheroIMG1 != QLatin1String("Ninguno") && !datos.erroneo) {
            QString copia = datos.FicheroIMG1;
            CopiaSeguridadImagen(copia);
        }
        logo->setText(datos.FicheroIMG1);
        if (datos.FicheroIMG1 == QLatin1String("Ninguno"))
            m.ponLogoDeCopia();
    }

    amodifica = datos.modifica;
    Form_Resize();
}

as::ResumenTrabajo Asistente::resumenActual() const
{
    as::ResumenTrabajo r;
    r.CosteTotal = CosteTotal->text();
    r.boletos = boletos->text();
    r.resto = resto->text();
    r.cociente = cociente;
    return r;
}

void Asistente::ponResumen(const as::ResumenTrabajo &r)
{
    CosteTotal->setText(r.CosteTotal);
    boletos->setText(r.boletos);
    resto->setText(r.resto);
    cociente = r.cociente;
}

void Asistente::Agno_Change()
{
    amodifica = true;
    // The Gregorian rule: 2100 has no 29 February.
    bisiesto = as::bisiestoDe(Agno->text());
    if (const auto dia = as::diaTrasCambioDeAgno(bisiesto, Mes->text(), Dia->text()))
        Dia->setText(*dia);
}

void Asistente::Dia_Validate()
{
    if (const auto dia =
            as::compruebaDia(bisiesto, Dia->text(), Mes->text(), principal().datosParticipacion().Dia))
        Dia->setText(*dia);
    amodifica = true;
}

void Asistente::Mes_Validate()
{
    const as::CorreccionMes c =
        as::compruebaMes(bisiesto, Mes->text(), Dia->text(), principal().datosParticipacion().Mes);
    if (c.Mes)
        Mes->setText(*c.Mes);
    if (c.Dia)
        Dia->setText(*c.Dia);
    amodifica = true;
}

void Asistente::Coste_Change()
{
    as::ResumenTrabajo r = resumenActual();
    const bool completo =
        as::costeCambiado(principal().datosParticipacion().Total, Coste->text(), Donativo->text(), r);
    // A recomputation that stops half-way keeps what it got to.
    ponResumen(r);
    if (completo)
        amodifica = true;
}

// While the user types a number, the field keeps the text (so "600.5" can be typed
// key by key); the record takes it rounded at once and the field shows that on
// leaving. A text that is no number (the field emptied, a letter typed) gives way at
// once to the record's total; a field left with no figure at all shows it selected,
// so that what is typed next takes its place.
void Asistente::Total_Change()
{
    double &total = principal().datosParticipacion().Total;
    as::ResumenTrabajo r = resumenActual();
    const bool completo = as::totalCambiado(Total->text(), total, Coste->text(), Donativo->text(), r);
    // A recomputation that stops half-way keeps what it got to.
    ponResumen(r);
    if (completo)
        amodifica = true;
    if (!as::lecturaEstricta(Total->text())) {
        const QString texto = Total->text();
        const bool sinCifras = std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
        Total->setText(as::totalAlSalir(total)); // runs this handler again, on a number
        if (sinCifras)
            Total->selectAll();
    }
}

void Asistente::Total_Salir()
{
    const QString texto = as::totalAlSalir(principal().datosParticipacion().Total);
    if (Total->text() != texto)
        Total->setText(texto);
}

void Asistente::Option1_Click(int index)
{
    MainWindowAccess &m = principal();
    DatosParticipacion &datos = m.datosParticipacion();
    const as::EleccionRecargo e = as::eligeRecargo(index, datos.Donativo, Coste->text());
    datos.DONATIVOS = e.DONATIVOS;
    Donativo->setText(e.Donativo);
    CosteTotal->setText(e.CosteTotal);
    amodifica = true;
}

} // namespace dalvora
