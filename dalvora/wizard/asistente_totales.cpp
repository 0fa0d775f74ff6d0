/*
 * Checks the draw date and computes price, participation count and remainder from field texts,
 * keeping no state between calls. Two readers underlie it: a lenient one that turns failure into
 * 0, used for dates and the surcharge choice, and a strict one that yields nothing. An edit of the
 * total passes through totalCambiado and costeCambiado into CalculaBoletos, while resumenDeCarga
 * fills the same summary by its own path. The summary is updated in place, so whatever a failed or
 * skipped step would have written keeps the caller's earlier value.
 */
#include "dalvora/wizard/asistente_totales.h"

#include "dalvora/module1.h"
#include "platform/errors.h"
#include "platform/number_format.h"

#include <cmath>

namespace dalvora::asistente {

namespace numfmt = platform::numfmt;

namespace {

// Money left over, as the summary shows it: "0.####" without a dangling point, so a
// whole amount reads "0" or "10", not "0." or "10.".
QString formatoResto(double valor)
{
    QString s = numfmt::format(valor, u"0.####");
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

} // namespace

double numeroInicial(const QString &texto)
{
    try {
        return numfmt::val(texto);
    } catch (const platform::RuntimeError &) {
        return 0;
    }
}

// Unlike numeroInicial, trailing text counts as failure: "12abc" gives nothing here but 12 there.
std::optional<double> lecturaEstricta(const QString &texto)
{
    try {
        return numfmt::cDbl(texto);
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

// 2024 and 2000 are leap years, 1900 is not.
bool esBisiesto(long long agno)
{
    return agno % 4 == 0 && (agno % 100 != 0 || agno % 400 == 0);
}

bool bisiestoDe(const QString &agno)
{
    try {
        return esBisiesto(numfmt::cLng(numfmt::val(agno)));
    } catch (const platform::RuntimeError &) {
        return false;
    }
}

std::optional<QString> diaTrasCambioDeAgno(bool bisiesto, const QString &mes, const QString &dia)
{
    // An unreadable month or day becomes 0 and so matches neither case, leaving the day alone.
    const double m = numeroInicial(mes);
    const double d = numeroInicial(dia);
    if (m == 2 && d > 29 && bisiesto)
        return QStringLiteral("29");
    if (m == 2 && d > 28 && !bisiesto)
        return QStringLiteral("28");
    return std::nullopt;
}

std::optional<QString> compruebaDia(bool bisiesto, const QString &dia, const QString &mes,
                                    const QString &diaRegistro)
{
    const double d = numeroInicial(dia);
    const double m = numeroInicial(mes);
    // Day 29 in month 2 stands when bisiesto is true; otherwise the record's day comes back.
    const double ultimo = m == 2 ? (bisiesto ? 29 : 28) : 31;
    if (d < 1 || d > ultimo)
        return diaRegistro;
    return std::nullopt;
}

CorreccionMes compruebaMes(bool bisiesto, const QString &mes, const QString &dia, const QString &mesRegistro)
{
    CorreccionMes r;
    const double m = numeroInicial(mes);
    // A rejected month leaves Dia unset, since the typed month the day would be checked against is
    // being replaced.
    if (m < 1 || m > 12)
        r.Mes = mesRegistro;
    else
        r.Dia = diaTrasCambioDeAgno(bisiesto, mes, dia);
    return r;
}

bool CalculaBoletos(double total, const QString &coste, const QString &donativo, ResumenTrabajo &resumen)
{
    try {
        const double precio = numfmt::cDbl(coste);
        // Written before the division, so a price of 0 still updates CosteTotal although the call
        // returns false.
        resumen.CosteTotal = numfmt::toText(numfmt::cDbl(donativo) + precio);
        const double cociente = total / precio;
        // Floating-point division by 0 gives infinity or NaN rather than an exception; raising
        // here keeps either out of the summary.
        if (!std::isfinite(cociente))
            platform::raise(precio == 0 ? platform::err::DivisionByZero : platform::err::Overflow);
        resumen.cociente = cociente;
        resumen.boletos = numfmt::toText(ParteEntera(cociente));
        // Total 100 at price 30 gives 3 participations and 10 left over.
        resumen.resto = formatoResto(total - numfmt::cDbl(resumen.boletos) * precio);
        return true;
    } catch (const platform::RuntimeError &) {
        return false;
    }
}

bool resumenDeCarga(double total, const QString &coste, const QString &donativo, bool DONATIVOS,
                    ResumenTrabajo &resumen)
{
    bool completo = true;
    // A failed step is noted and the next still runs, where CalculaBoletos would end.
    const auto paso = [&](auto &&hacer) {
        try {
            hacer();
        } catch (const platform::RuntimeError &) {
            completo = false;
        }
    };
    paso([&] {
        const double precio = numfmt::cDbl(coste);
        resumen.CosteTotal = numfmt::toText(DONATIVOS ? numfmt::cDbl(donativo) + precio : precio);
    });
    const auto precio = lecturaEstricta(coste);
    if (!precio)
        return false;
    // With price 0 the participations, remainder and quotient stay as passed in.
    if (*precio == 0)
        return completo;
    paso([&] {
        const double cociente = total / *precio;
        if (!std::isfinite(cociente))
            platform::raise(platform::err::Overflow);
        resumen.cociente = cociente;
    });
    paso([&] { resumen.boletos = numfmt::toText(ParteEntera(resumen.cociente)); });
    paso([&] { resumen.resto = formatoResto(total - *precio * numfmt::cDbl(resumen.boletos)); });
    return completo;
}

bool costeCambiado(double total, const QString &coste, const QString &donativo, ResumenTrabajo &resumen)
{
    // An unreadable price ends the recomputation at its first step, as a 0 does not start it.
    const auto precio = lecturaEstricta(coste);
    if (precio && *precio == 0)
        return false;
    return CalculaBoletos(total, coste, donativo, resumen);
}

bool totalCambiado(const QString &texto, double &total, const QString &coste, const QString &donativo,
                   ResumenTrabajo &resumen)
{
    // The total is stored even when a price of 0 then makes the call return false: "600.5" becomes
    // 601.
    if (const auto v = lecturaEstricta(texto))
        total = std::round(*v);
    return costeCambiado(total, coste, donativo, resumen);
}

QString totalAlSalir(double total)
{
    return numfmt::toText(total);
}

EleccionRecargo eligeRecargo(int indice, double donativoRegistro, const QString &coste)
{
    EleccionRecargo r;
    if (indice == 0) {
        r.DONATIVOS = true;
        // Taken from the record, because choosing the other option puts "0" in the field. With 5
        // recorded and a price of 20, CosteTotal becomes 25 here and 20 in the other branch.
        r.Donativo = numfmt::toText(donativoRegistro);
        r.CosteTotal = numfmt::toText(numeroInicial(r.Donativo) + numeroInicial(coste));
    } else {
        r.DONATIVOS = false;
        r.Donativo = QStringLiteral("0");
        r.CosteTotal = numfmt::toText(numeroInicial(coste));
    }
    return r;
}

} // namespace dalvora::asistente
