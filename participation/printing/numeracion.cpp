/*
 * Works out the numbering of a print run by arithmetic, from the amounts to the numbers on a
 * sheet. calculaTirada turns the amounts into a job and passes it to numeradaDesde, which rounds
 * the base and lets compruebaTirada accept or refuse the result; that check comes before the job
 * is used. Tirada::numero and Tirada::puesto are inverse mappings between a slip's place and its
 * number, and the page locator and PlanApilado build on them. PlanCorrelativo works from a stretch
 * of participations instead. Both plans keep their own copy of the job.
 */
#include "participation/printing/numeracion.h"

#include "platform/errors.h"
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace participation::numeracion {

namespace {

// A whole number from a double, a half to the even neighbour; none beyond 64 bits.
std::optional<std::int64_t> redondeaPar(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    // The limit lies just under 2^63 (about 9.22e18), so the cast below cannot overflow. With
    // halves to even, 2.5 gives 2 and 3.5 gives 4.
    if (r < -9.2e18 || r > 9.2e18)
        return std::nullopt;
    return std::int64_t(r);
}

} // namespace

std::int64_t Tirada::hojas() const
{
    if (participaciones <= 0 || tipo <= 0)
        return 0;
    // Division rounded up: 150 slips at 4 a sheet give 153 / 4 = 38 sheets, of which 37 are full
    // and the last carries 2.
    return (participaciones + tipo - 1) / tipo;
}

std::int64_t Tirada::hojasCompletas() const
{
    if (participaciones <= 0 || tipo <= 0)
        return 0;
    return participaciones / tipo;
}

int Tirada::restantes() const
{
    if (participaciones <= 0 || tipo <= 0)
        return 0;
    return int(participaciones % tipo);
}

int Tirada::correccion(int posicion) const
{
    // Each position before j whose stack lacks the partial last sheet lowers j's
    // numbers by one; only positions after r lack it.
    const int r = restantes();
    if (r == 0 || esCorrelativa())
        return 0;
    // With 10 slips at 4 a sheet there are 3 sheets and r = 2. The stacks hold 3, 3, 2 and 2
    // slips, so position 3 is lowered by 0 and position 4 by 1.
    return std::max(0, (posicion - 1) - r);
}

int Tirada::posicionesEn(std::int64_t hoja) const
{
    const std::int64_t m = hojas();
    if (hoja < 1 || hoja > m)
        return 0;
    if (hoja < m || restantes() == 0)
        return tipo;
    return restantes();
}

std::optional<std::int64_t> Tirada::numero(std::int64_t hoja, int posicion) const
{
    // posicionesEn gives 0 for a sheet off the job, so this one test refuses bad sheets as well as
    // the blank positions of a partial last sheet.
    if (posicion < 1 || posicion > posicionesEn(hoja))
        return std::nullopt;
    if (esCorrelativa())
        return base - 1 + (hoja - 1) * tipo + posicion;
    // Position j starts after j - 1 stacks counted as full height, and correccion takes back the
    // surplus. For 10 slips from base 1, sheet 1 position 4 gets 0 + 1 + 3 * 3 - 1 = 9.
    return base - 1 + hoja + std::int64_t(posicion - 1) * hojas() - correccion(posicion);
}

std::optional<Puesto> Tirada::puesto(std::int64_t numero) const
{
    if (participaciones <= 0 || tipo <= 0 || numero < base || numero > ultimoNumero())
        return std::nullopt;
    std::int64_t n = numero - base + 1; // place in the job, from 1
    if (esCorrelativa())
        return Puesto{(n - 1) / tipo + 1, int((n - 1) % tipo) + 1};
    const std::int64_t m = hojas();
    const int r = restantes();
    // Walks the stacks from position 1, taking off the height of each one passed. With 10 slips
    // from base 1, number 9 leaves 6, then 3, then 1 after stacks of 3, 3 and 2, which is sheet 1
    // of position 4. The heights must agree with correccion, or puesto and numero stop being
    // inverses.
    for (int j = 1; j <= tipo; ++j) {
        const std::int64_t pila = (r == 0 || j <= r) ? m : m - 1;
        if (n <= pila)
            return Puesto{n, j};
        n -= pila;
    }
    return std::nullopt; // not reached: the stacks hold every participation
}

QString mensajeRechazo(Rechazo rechazo)
{
    switch (rechazo) {
    case Rechazo::Ninguno:
        return QString();
    case Rechazo::SinParticipaciones:
        return QStringLiteral("¡Con el importe jugado no puede hacer participaciones!");
    case Rechazo::TipoNoValido:
        return QStringLiteral(
            "Atención: El tamaño de papel no es el apropiado, cambie la configuración de la "
            "impresora al formato de papel -> A4.");
    case Rechazo::Desbordamiento:
        return QStringLiteral("Atención: Con esta base de la numeración y este importe jugado la numeración "
                              "pasa del número 2147483647. Corrija la base o el importe.");
    }
    return QString();
}

QString tituloRechazo(Rechazo rechazo)
{
    switch (rechazo) {
    case Rechazo::Ninguno:
        return QString();
    case Rechazo::SinParticipaciones:
        return QStringLiteral("ATENCION");
    case Rechazo::TipoNoValido:
        return QStringLiteral("CONFIGURACION DE IMPRESORA");
    case Rechazo::Desbordamiento:
        return QStringLiteral("ERROR DE CONFIGURACION");
    }
    return QString();
}

Rechazo compruebaTirada(const Tirada &t)
{
    if (t.tipo != 3 && t.tipo != 4)
        return Rechazo::TipoNoValido;
    if (t.participaciones < 1)
        return Rechazo::SinParticipaciones;
    // The count and the base are bounded first, so ultimoNumero adds two values of 32-bit size and
    // cannot overflow 64 bits.
    if (t.participaciones > NumeroMaximo || t.base < NumeroMinimo || t.base > NumeroMaximo ||
        t.ultimoNumero() > NumeroMaximo)
        return Rechazo::Desbordamiento;
    return Rechazo::Ninguno;
}

Calculo calculaTirada(double total, double coste, double base, int tipo, bool correlativa)
{
    Calculo c;
    c.tirada.tipo = tipo;
    c.tirada.correlativa = correlativa;
    if (tipo != 3 && tipo != 4) {
        c.rechazo = Rechazo::TipoNoValido;
        return c;
    }
    // A floating-point division by zero gives an infinity or NaN, so it can come before the test
    // of coste. The test must still precede the infinity check, which would report a price of 0
    // with a positive total as an overflow.
    const double cociente = total / coste;
    if (coste == 0 || std::isnan(cociente)) {
        c.rechazo = Rechazo::SinParticipaciones;
        return c;
    }
    // With coste not 0, an infinite quotient comes from the size of the values, and its sign picks
    // the message: negative means no participations, positive means too many.
    if (std::isinf(cociente)) {
        c.rechazo = cociente < 0 ? Rechazo::SinParticipaciones : Rechazo::Desbordamiento;
        return c;
    }
    try {
        c.tirada.participaciones = platform::numfmt::ParteEntera(cociente);
    } catch (const platform::RuntimeError &) {
        // Beyond 32 bits: a huge amount, or a tiny price.
        c.rechazo = cociente < 0 ? Rechazo::SinParticipaciones : Rechazo::Desbordamiento;
        return c;
    }
    // A quotient below 1 gets this far, such as 1 / 2 with integer part 0, and is refused by
    // compruebaTirada as SinParticipaciones.
    return numeradaDesde(c.tirada, base);
}

Calculo numeradaDesde(Tirada tirada, double base)
{
    Calculo c;
    c.tirada = tirada;
    // Halves go to even here, so a base of 2.5 numbers from 2. A base that cannot be rounded is
    // refused and leaves the job's former base in the result.
    const std::optional<std::int64_t> b = redondeaPar(base);
    if (!b) {
        c.rechazo = Rechazo::Desbordamiento;
        return c;
    }
    c.tirada.base = *b;
    c.rechazo = compruebaTirada(c.tirada);
    return c;
}

Rango compruebaRango(double desde, double hasta, std::int64_t maximo)
{
    Rango r;
    const std::optional<std::int64_t> d = redondeaPar(desde);
    const std::optional<std::int64_t> h = redondeaPar(hasta);
    r.desde = d.value_or(0);
    r.hasta = h.value_or(0);
    // The order decides which box the dialog corrects: 5 to 3 is Inferior, while 1 to 40 on 38
    // sheets is Superior. A value that cannot be rounded is refused like one below 1 and comes
    // back as 0.
    if (!d || *d < 1)
        r.error = ErrorRango::Inferior;
    else if (!h || *h < 1)
        r.error = ErrorRango::Superior;
    else if (*h < *d)
        r.error = ErrorRango::Inferior;
    else if (*h > maximo)
        r.error = ErrorRango::Superior;
    return r;
}

QString formatoNumero(const Tirada &t, bool concero)
{
    // This is one past the last number, so the pattern can be a digit wider than needed: base 1
    // with 999 slips gives 1000 and four zeros, though the last number is 999.
    const std::int64_t w = t.base + t.participaciones;
    QString formato = concero ? QStringLiteral("0") : QString();
    formato += QString(QString::number(w).size(), u'0');
    return formato;
}

QString textoNumero(std::int64_t numero, const QString &formato)
{
    // The digits of the magnitude, in unsigned arithmetic so the lowest value has one.
    // Written straight into the one string: every slip of a run prints two.
    const std::uint64_t magnitud =
        numero < 0 ? std::uint64_t(0) - std::uint64_t(numero) : std::uint64_t(numero);
    // The largest 64-bit magnitude has 20 digits, so to_chars always has room. It writes no
    // terminating null, hence the use of fin as the end.
    char digitos[20];
    const auto fin = std::to_chars(std::begin(digitos), std::end(digitos), magnitud).ptr;
    const qsizetype n = fin - digitos;
    // Only digits count against the pattern, and the minus sign goes in front of the zeros: -5
    // with four zeros is written as -0005.
    const qsizetype ceros = std::max<qsizetype>(0, formato.size() - n);
    QString texto;
    texto.reserve(3 + (numero < 0 ? 1 : 0) + ceros + n);
    texto += QStringLiteral("Nº ");
    if (numero < 0)
        texto += u'-';
    for (qsizetype i = 0; i < ceros; ++i)
        texto += u'0';
    for (const char *c = digitos; c != fin; ++c)
        texto += QChar(char16_t(*c));
    return texto;
}

std::int64_t numeroBuscado(double valor)
{
    if (std::isnan(valor))
        return 0;
    const double r = std::round(std::fabs(valor)); // halves away from zero
    // Catches infinity too. The clamped value lies beyond the last number of a checked job, so
    // localiza then sets it back to that number.
    if (r >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(r);
}

std::optional<Localizacion> localiza(const Tirada &t, std::int64_t numero)
{
    if (t.participaciones < 1 || t.tipo < 1)
        return std::nullopt;
    Localizacion l;
    if (numero < t.primerNumero()) {
        // No slip carries it: its place in the job, zero or less, stands for the sheet.
        l.numero = numero;
        // (Bases are 32-bit; the lower bound only keeps the subtraction from overflowing.)
        const std::int64_t desde = std::max(numero, std::numeric_limits<std::int64_t>::min() / 2);
        // With base 100, number 98 gets sheet 98 - 100 + 1 = -1. Position 0 marks that no slip
        // carries it.
        l.puesto = Puesto{desde - t.primerNumero() + 1, 0};
        return l;
    }
    l.numero = std::min(numero, t.ultimoNumero());
    l.corregido = l.numero != numero;
    const std::optional<Puesto> p = t.puesto(l.numero);
    if (!p)
        return std::nullopt;
    l.puesto = *p;
    return l;
}

std::int64_t hojaUltimaParticipacion(const Tirada &t)
{
    // In a stacked run this need not be the last sheet: 150 slips at 4 a sheet fill 38 sheets in
    // stacks of 38, 38, 37 and 37, so number 150 lies on sheet 37.
    const std::optional<Puesto> p = t.puesto(t.ultimoNumero());
    return p ? p->hoja : 1;
}

PlanApilado::PlanApilado(const Tirada &tirada, std::int64_t desde, std::int64_t hasta,
                         std::int64_t hojasPorDocumento)
    : tirada_(tirada), desde_(desde), hasta_(hasta), hojasPorDocumento_(hojasPorDocumento),
      vacio_(desde < 1 || hasta < desde || hasta > tirada.hojas())
{
    tirada_.correlativa = false; // this order of printing is the stacked one
}

HojaPlan PlanApilado::hoja(std::int64_t s) const
{
    HojaPlan h;
    h.hoja = s;
    // A sheet outside the range comes back with 0 positions, so nothing is drawn for it.
    if (vacio_ || s < desde_ || s > hasta_)
        return h;
    const std::int64_t m = tirada_.hojas();
    const bool parcial = tirada_.hojaParcial();
    const bool hastaElFinal = hasta_ >= m;
    // The partial last sheet is a stage of its own, so when the range reaches it the following
    // sheets end one earlier.
    const std::int64_t ultimaSiguiente = (parcial && hastaElFinal) ? hasta_ - 1 : hasta_;

    // Tested before the first sheet, so a range holding just the partial sheet is planned as
    // HojaParcial.
    if (s == m && parcial) {
        h.etapa = Etapa::HojaParcial;
        h.tras = Tras::Nada;
    } else if (s == desde_) {
        h.etapa = Etapa::PrimeraHoja;
        h.tras = hasta_ > desde_ ? Tras::NuevaPagina : Tras::Nada;
    } else {
        h.etapa = Etapa::HojasSiguientes;
        // Counting starts at 0 on the range's second sheet. From sheet 1 with 2500 sheets a
        // document, the first document therefore ends after sheet 2502.
        const std::int64_t contadas = s - (desde_ + 1);
        if (hojasPorDocumento_ > 0 && contadas > 0 && contadas % hojasPorDocumento_ == 0)
            h.tras = Tras::FinDocumento;
        else if (s < ultimaSiguiente || (s == ultimaSiguiente && parcial && hastaElFinal))
            h.tras = Tras::NuevaPagina;
        else
            h.tras = Tras::Nada;
    }
    h.posiciones = tirada_.posicionesEn(s);
    for (int j = 1; j <= h.posiciones; ++j)
        h.numeros[std::size_t(j - 1)] = *tirada_.numero(s, j);
    return h;
}

TramoCorrelativo tramoPorHojas(std::int64_t desde, std::int64_t hasta, std::int64_t participaciones)
{
    TramoCorrelativo t;
    // Sheets 2 to 3 cover participations 5 to 12, cut to 10 in a job of 10.
    t.primera = std::max<std::int64_t>((desde - 1) * 4 + 1, 1);
    t.ultima = std::min((hasta - 1) * 4 + 4, participaciones);
    return t;
}

TramoCorrelativo tramoPorParticipaciones(std::int64_t pi, std::int64_t pf, std::int64_t participaciones)
{
    TramoCorrelativo t;
    t.primera = std::max<std::int64_t>(pi, 1);
    t.ultima = std::min(pf, participaciones);
    return t;
}

PlanCorrelativo::PlanCorrelativo(const Tirada &tirada, TramoCorrelativo tramo)
    : tirada_(tirada), tramo_(tramo)
{
    // Clamped here as well, so a stretch that did not come from the two functions above also stays
    // within the job.
    tramo_.primera = std::max<std::int64_t>(tramo_.primera, 1);
    tramo_.ultima = std::min(tramo_.ultima, tirada.participaciones);
}

std::int64_t PlanCorrelativo::cuenta() const
{
    if (tramo_.ultima < tramo_.primera)
        return 0;
    // Participations 5 to 10 need (10 - 5) / 4 + 1 = 2 sheets.
    return (tramo_.ultima - tramo_.primera) / 4 + 1;
}

HojaPlan PlanCorrelativo::hoja(std::int64_t k) const
{
    HojaPlan h;
    h.hoja = k;
    h.etapa = Etapa::Correlativa;
    const std::int64_t n = cuenta();
    if (k < 1 || k > n)
        return h;
    // Sheets are counted from the start of the stretch, not of the job: for 5 to 10, sheet 2
    // starts at 9 and carries two slips.
    const std::int64_t primera = tramo_.primera + (k - 1) * 4;
    h.posiciones = int(std::min<std::int64_t>(4, tramo_.ultima - primera + 1));
    for (int j = 0; j < h.posiciones; ++j)
        h.numeros[std::size_t(j)] = tirada_.base + primera + j - 1;
    constexpr int hojasPorDocumento = ParticipacionesPorDocumento / 4;
    // Tested first, so a run of exactly 25 sheets ends with Nada and leaves closing the document
    // to the common end.
    if (k == n)
        h.tras = Tras::Nada;
    else
        h.tras = k % hojasPorDocumento == 0 ? Tras::FinDocumento : Tras::NuevaPagina;
    return h;
}

} // namespace participation::numeracion
