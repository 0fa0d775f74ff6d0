#include "korvad/printing/hojas_korvad.h"

#include "korvad/pool_wizard/columnas_sistema.h"
#include "participation/printing/sheet_drawing.h"
#include "platform/errors.h"
#include "platform/printer.h"

#include <cmath>
#include <memory>

namespace korvad {

namespace nm = participation::numeracion;

namespace {

std::int16_t entero16(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -32768 && r <= 32767))
        platform::raise(platform::err::Overflow);
    return std::int16_t(r);
}

} // namespace

ArgumentosQuiniela argumentosQuiniela(bool tablaDeCond, int sistema)
{
    ArgumentosQuiniela a;
    a.Systema = tablaDeCond;
    a.NumColumnsAP = ColumnasSistema(std::int16_t(sistema));
    // The letters of the wizard's labels for the conditioned, reduced and mixed systems.
    static const char *const letras[] = {"C", "R", "M"};
    if (sistema >= 1 && sistema <= 3)
        a.TIPO_APUESTA = QString::fromLatin1(letras[sistema - 1]);
    return a;
}

QList<HojaKorvad> planHojas(const nm::Tirada &tirada, std::int64_t desde, std::int64_t hasta, bool hojaprueba)
{
    QList<HojaKorvad> plan;
    const std::int64_t participaciones = tirada.participaciones;
    const std::int64_t maximo = tirada.hojas();
    const bool parcial = tirada.hojaParcial();
    const int r = tirada.restantes();
    if (participaciones <= 0 || desde < 1 || hasta < desde || hasta > maximo)
        return plan;

    const bool soloParcial = desde == maximo && participaciones < tirada.tipo;
    const bool primeraLlena = !(hasta == desde && hasta == maximo && parcial);
    const bool hastaFinal = !(hasta < maximo);
    const std::int64_t ultimaLlena = parcial && hastaFinal ? hasta - 1 : hasta;

    // The first sheet, with the overflow test; a page break after it unless it is the
    // one sheet of a test or of a job of one sheet.
    if (participaciones > 2 && !soloParcial && primeraLlena)
        plan.append({desde, 3, true, participaciones > 3 && !hojaprueba});
    // The full sheets after it.
    for (std::int64_t s = desde + 1; s <= ultimaLlena; ++s)
        plan.append({s, 3, false, s < ultimaLlena || (parcial && hasta == maximo)});
    // The job's partial last sheet.
    if (hasta == maximo && parcial)
        plan.append({maximo, r, false, false});
    return plan;
}

PapeletaKorvad preparaPapeleta(platform::Printer &printer, const participation::SlipSnapshot &diseno,
                               const TiradaKorvad &t)
{
    // The texts, laid out once: a design point (x, y) prints at (x - OX, y - OY) in band 1.
    PapeletaKorvad p;
    p.texto =
        participation::ImprimeTextos(participation::entradaTextos(diseno, t.offset, t.OFFSETY), printer);
    const participation::SlipText &texto = p.texto;
    p.slip = participation::preparaPapeleta(diseno, texto, 0, 0, nm::formatoNumero(t.tirada, t.concero));
    participation::DibujoPapeleta &slip = p.slip;

    // Each number centred across its box's width, measured in the box's font, in
    // Korvad's whole twips.
    const double ox = texto.origenx + texto.desplx;
    const double oy = texto.origeny + texto.desply;
    const QString muestra = QStringLiteral("Nº ") + slip.formato;
    for (int b = 0; b < 2; ++b) {
        const participation::SlipTextBox &box = diseno.boxes[std::size_t(8 + b)];
        participation::DibujoPapeleta::Numero &n = slip.numeros[std::size_t(b)];
        if (n.formato.nombre && !n.formato.nombre->isEmpty())
            printer.setFontName(*n.formato.nombre);
        if (n.formato.tamano)
            printer.setFontSize(*n.formato.tamano);
        const double x = entero16(box.left + (box.width - printer.textWidth(muestra)) / 2);
        n.x = entero16(x - ox);
        n.y = entero16(box.top - oy);
    }
    return p;
}

FinHojas imprimeHojas(platform::Printer &printer, const participation::SlipSnapshot &diseno,
                      const TiradaKorvad &t, const LlamadaConfecBol &ConfecBol)
{
    const PapeletaKorvad p = preparaPapeleta(printer, diseno, t);
    for (const HojaKorvad &h : planHojas(t.tirada, t.desde, t.hasta, t.hojaprueba)) {
        std::array<std::int64_t, 4> numeros{};
        for (int j = 0; j < h.bandas; ++j)
            numeros[std::size_t(j)] = t.tirada.numero(h.hoja, j + 1).value_or(0);
        std::function<void()> rejilla;
        if (t.quiniela && ConfecBol)
            rejilla = [&] {
                ConfecBol(t.quiniela->Systema, h.bandas, t.quiniela->TIPO_APUESTA, t.quiniela->NumColumnsAP);
            };
        if (participation::ImprimeHoja(printer, p.slip, h.bandas, numeros, h.pruebaDesborde, rejilla))
            return FinHojas::Desborde;
        if (h.nuevaPagina)
            printer.newPage();
    }
    return FinHojas::Completa;
}

} // namespace korvad
