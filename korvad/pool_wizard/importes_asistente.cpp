/*
 * Turns the text of the amount boxes into numbers and writes the derived amounts back as text.
 * There are two ways of reading: a lenient one that falls back to 0, and a strict one that reports
 * an unreadable text so that a step can be skipped. A change of the total runs Total_Change, which
 * stores the rounded total and hands the stored value to calculaBoletos. Code that fills the box
 * raises rellenando_ first, so the same path runs without storing.
 */
#include "korvad/pool_wizard/importes_asistente.h"

#include "participation/wizard/edicion_boleto.h"
#include "platform/errors.h"
#include "platform/number_format.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace korvad {

namespace numfmt = platform::numfmt;

namespace importes {

double numeroInicial(const QString &texto)
{
    try {
        return numfmt::val(texto);
    } catch (const platform::RuntimeError &) {
        return 0;
    }
}

std::optional<double> numeroEstricto(const QString &texto)
{
    try {
        return numfmt::cDbl(texto);
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

QString textoNumero(double valor)
{
    return numfmt::toText(valor);
}

QString textoResto(double valor)
{
    return numfmt::format(valor, u"0.####");
}

double redondeaTotal(double valor)
{
    // Format "0" rounds the 15-digit decimal form, so 0.5 written as 0.49999.. still
    // goes up; halves away from zero.
    return numeroInicial(numfmt::format(valor, u"0"));
}

bool reemplazaImporte(platform::RichTextBox &caja, double viejo, double nuevo)
{
    const QString texto = textoNumero(nuevo);
    if (participation::asistente::reemplazaEnCaja(caja, textoNumero(viejo), texto))
        return true;
    return participation::asistente::reemplazaEnCaja(caja, numfmt::str(viejo).mid(1), texto);
}

} // namespace importes

using namespace importes;

ImportesAsistente::ImportesAsistente(const ControlesImportes &controles, double &totalRegistro,
                                     const double &donativoRegistro, bool &amodifica)
    : c_(controles), totalRegistro_(totalRegistro), donativoRegistro_(donativoRegistro), amodifica_(amodifica)
{
}

void ImportesAsistente::Option1_Click(int Index)
{
    // With a price of 2.5 and a recorded donation of 0.5, option 1 shows 2.5 and option 0 shows 3.
    if (Index == 1) {
        c_.Donativo->setText(QStringLiteral("0"));
        c_.CosteTotal->setText(textoNumero(numeroInicial(c_.Coste->text())));
    } else if (Index == 0) {
        c_.Donativo->setText(textoNumero(donativoRegistro_));
        c_.CosteTotal->setText(
            textoNumero(numeroInicial(c_.Donativo->text()) + numeroInicial(c_.Coste->text())));
    }
    amodifica_ = true;
}

void ImportesAsistente::calculaBoletos(double total, double precio)
{
    if (precio == 0)
        return;
    const double cociente = total / precio;
    try {
        c_.boletos->setText(textoNumero(numfmt::ParteEntera(cociente)));
    } catch (const platform::RuntimeError &) {
        return;
    }
    // The count is read back from the label just written: 100 at a price of 3 gives 33, and 100 -
    // 33 * 3 leaves "1.".
    if (const auto n = numeroEstricto(c_.boletos->text()))
        c_.resto->setText(textoResto(total - *n * precio));
}

void ImportesAsistente::Total_Change()
{
    const auto precio = numeroEstricto(c_.Coste->text());
    if (precio && *precio == 0)
        return;
    // An unreadable total keeps the stored one, and the results below come from the stored value:
    // typing 1500.5 stores 1501 and counts with 1501.
    if (const auto total = numeroEstricto(c_.Total->text()); total && !rellenando_)
        totalRegistro_ = redondeaTotal(*total);
    const auto donativo = numeroEstricto(c_.Donativo->text());
    if (precio && donativo)
        c_.CosteTotal->setText(textoNumero(*precio + *donativo));
    if (precio)
        calculaBoletos(totalRegistro_, *precio);
    amodifica_ = true;
}

void ImportesAsistente::Total_LostFocus()
{
    const auto precio = numeroEstricto(c_.Coste->text());
    if (precio && *precio == 0)
        return;
    const QString texto = textoNumero(totalRegistro_);
    if (c_.Total->text() != texto)
        rellenaTotal(totalRegistro_);
}

void ImportesAsistente::rellenaTotal(double total)
{
    const bool antes = rellenando_;
    // setText signals the change before it returns, so the flag covers the whole handling; the
    // earlier value is put back in case of nesting.
    rellenando_ = true;
    c_.Total->setText(textoNumero(total));
    rellenando_ = antes;
}

} // namespace korvad
