#include "participation/printing/print_run.h"

#include "participation/printing/numeracion.h"
#include "participation/printing/sheet_drawing.h"
#include "platform/errors.h"
#include "platform/printer.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace participation {

namespace {

// Whole twips, a half to the even neighbour.
std::int32_t twipsPar(double v)
{
    return std::int32_t(std::nearbyint(v));
}

std::int64_t entero(double v)
{
    return std::int64_t(std::nearbyint(std::clamp(v, -9e15, 9e15)));
}

// Whole 16-bit twips, a half to the even neighbour; beyond them an overflow.
std::int16_t entero16(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -32768 && r <= 32767))
        platform::raise(platform::err::Overflow);
    return std::int16_t(r);
}

// A sheet of a plan as the run draws it.
HojaEntregada entregada(const numeracion::HojaPlan &hp, bool pruebaDesborde)
{
    HojaEntregada e;
    e.posiciones = hp.posiciones;
    e.numeros = hp.numeros;
    e.pruebaDesborde = pruebaDesborde;
    return e;
}

// The sheets `primera` .. `ultima` of a stacked or a correlative plan, in order: each
// drawn by `dibuja` (an empty one is not) and followed by the new page or the end of
// the document the plan puts after it. The box whose text ran off a sheet, or -1.
template <class Plan, class Dibuja>
int recorrePlan(platform::Printer &printer, const Plan &plan, std::int64_t primera, std::int64_t ultima,
                Dibuja &&dibuja)
{
    for (std::int64_t i = primera; i <= ultima; ++i) {
        const numeracion::HojaPlan hp = plan.hoja(i);
        if (hp.posiciones > 0) {
            if (const int caja = dibuja(hp, i); caja >= 0)
                return caja;
        }
        if (hp.tras == numeracion::Tras::NuevaPagina)
            printer.newPage();
        else if (hp.tras == numeracion::Tras::FinDocumento)
            printer.endDoc();
    }
    return -1;
}

} // namespace

ParametrosTirada runParameters(const PrintValues &valores, const numeracion::Tirada &tirada)
{
    ParametrosTirada p;
    p.tirada = tirada;
    p.desde = valores.desde;
    p.hasta = valores.hasta;
    p.porParticipaciones = valores.porParticipaciones;
    p.pi = valores.pi;
    p.pf = valores.pf;
    p.offset = valores.offsetX();
    p.OFFSETY = valores.offsetY();
    return p;
}

ParametrosTirada parametrosTirada(const PrintAnswer &respuesta)
{
    ParametrosTirada p = runParameters(respuesta.valores.value(), respuesta.tirada.value());
    p.leadingZeros = respuesta.leadingZerosChosen;
    p.testSheet = respuesta.testSheetChosen;
    return p;
}

PrintRun::PrintRun(platform::Printer &printer, const SlipSnapshot &slip, ParametrosTirada parametros,
                   ValoresTirada valores, PerfilTirada perfil)
    : printer_(printer), slip_(slip), p_(std::move(parametros)), v_(std::move(valores)),
      perfil_(std::move(perfil))
{
}

PrintRun::~PrintRun() = default;

bool PrintRun::prepara()
{
    if (!ImprimeTextos())
        return false;
    Numeracion();
    PreparaDibujo();
    return true;
}

void PrintRun::Numeracion()
{
    // The number format, from the job the dialog accepted with its base.
    const numeracion::Tirada &job = p_.tirada;
    if (numeracion::compruebaTirada(job) != numeracion::Rechazo::Ninguno)
        platform::raise(platform::err::Overflow);
    v_.participaciones = job.participaciones;
    v_.base = job.base;
    v_.formatoNumero = numeracion::formatoNumero(job, p_.leadingZeros);
    v_.muestraNumero = QStringLiteral("Nº ") + v_.formatoNumero;

    NumerosCajas(v_.muestraNumero);
}

PrintRun::Resultado PrintRun::imprime()
{
    Resultado res;
    if (!ImprimeTextos()) {
        printer_.killDoc();
        res.fin = Fin::Abandonada;
        return res;
    }
    Numeracion();

    v_.desfase = std::int64_t(std::nearbyint(double(p_.tirada.base - 1) + (p_.desde - 1)));
    v_.paginaInicio = printer_.page();

    // The paper may have been changed in the dialog: nothing is drawn on another paper.
    if (printer_.paperSize() != platform::paper::A4) {
        printer_.killDoc();
        res.fin = Fin::PapelNoA4;
        return res;
    }

    if (v_.conFondo)
        ImprimeFondo(printer_, slip_, v_.fondoElegido, texto_ ? texto_->desplx : 0,
                     texto_ ? texto_->desply : 0);

    // Correlative numbering exists with four slips a sheet only. Either way the first
    // sheet is drawn with the overflow test: the later ones carry the same texts at the
    // same places.
    const int caja = p_.tirada.esCorrelativa() ? ImprimeParticipacion() : ImprimeHojas();
    if (caja >= 0) {
        // Nothing of the run comes out; the caller tells the user and drops the
        // document, each program in its own order.
        res.fin = Fin::Desborde;
        res.caja = caja;
        if (caja < int(slip_.textos.size()))
            res.textoCaja = slip_.textos[std::size_t(caja)];
        return res;
    }
    FinTirada();
    return res;
}

bool PrintRun::ImprimeTextos()
{
    texto_.reset();
    dibujo_.reset();
    const double top = slip_.Shape3.top();
    const double width = slip_.Shape3.width();
    const double height = slip_.Shape3.height();
    auto texto = std::make_shared<SlipText>();

    // A failed step is reported and may be tried again; giving up ends the run. The
    // boxes are only read, so there is nothing to put back.
    const auto paso = [&](auto &&step) {
        for (;;) {
            try {
                step();
                return true;
            } catch (const platform::RuntimeError &e) {
                if (!perfil_.reintentar)
                    throw;
                if (!perfil_.reintentar(e))
                    return false;
            }
        }
    };
    if (!paso([&] { *texto = beginSlipText(p_.offset, p_.OFFSETY, top, printer_); }))
        return false;
    for (int i = 0; i < int(slip_.boxes.size()); ++i) {
        const SlipTextBox &box = slip_.boxes[std::size_t(i)];
        if (!isLaidOut(i, box, top, width, height))
            continue;
        if (!paso([&] { layOutBox(*texto, i, box, printer_); }))
            return false;
    }
    texto_ = std::move(texto);
    return true;
}

void PrintRun::NumerosCajas(const QString &muestra)
{
    for (int b : {8, 9}) {
        const SlipTextBox &box = slip_.boxes[std::size_t(b)];
        // Measured in the name and size the number is printed in, so that a box that
        // mixes sizes still has its number centred.
        const FormatoNumero f = formatoDeCaja(box);
        if (f.nombre && !f.nombre->isEmpty())
            printer_.setFontName(*f.nombre);
        if (f.tamano)
            printer_.setFontSize(*f.tamano);
        const double w = printer_.textWidth(muestra);
        if (perfil_.numerosEn16Bits) {
            // Checked against 16 bits as the slip is prepared, with its places.
            centros16_[std::size_t(b - 8)] = std::nearbyint(box.left + (box.width - w) / 2);
            (b == 8 ? v_.x8 : v_.x9) = twipsPar(std::clamp(centros16_[std::size_t(b - 8)], -1e9, 1e9));
        } else if (b == 8) {
            v_.x8 = twipsPar(box.left + twipsPar((box.width - w) / 2));
        } else {
            v_.x9 = twipsPar(box.left + (box.width - w) / 2);
        }
    }
}

void PrintRun::PreparaDibujo()
{
    if (!texto_)
        texto_ = std::make_shared<SlipText>();
    DibujoPapeleta d = preparaPapeleta(slip_, *texto_, v_.x8, v_.x9, v_.formatoNumero);
    if (perfil_.numerosEn16Bits) {
        // Korvad's places, from the slip origin in whole 16-bit twips.
        const double ox = texto_->origenx + texto_->desplx;
        const double oy = texto_->origeny + texto_->desply;
        for (int b = 0; b < 2; ++b) {
            DibujoPapeleta::Numero &n = d.numeros[std::size_t(b)];
            const double x = entero16(centros16_[std::size_t(b)]);
            n.x = entero16(x - ox);
            n.y = entero16(slip_.boxes[std::size_t(8 + b)].top - oy);
        }
    }
    dibujo_ = std::make_shared<const DibujoPapeleta>(std::move(d));
}

int PrintRun::ImprimeHoja(const HojaEntregada &hoja)
{
    // Prepared at the first sheet, once the run has measured the number places.
    if (!dibujo_)
        PreparaDibujo();
    std::function<void()> bajoTextos;
    if (perfil_.bajoTextos)
        bajoTextos = [&] { perfil_.bajoTextos(hoja.posiciones); };
    const std::optional<std::int32_t> caja = participation::ImprimeHoja(
        printer_, *dibujo_, hoja.posiciones, hoja.numeros, hoja.pruebaDesborde, bajoTextos);
    return caja ? int(*caja) : -1;
}

int PrintRun::ImprimeHojas()
{
    const numeracion::Tirada &job = p_.tirada;
    const numeracion::Rango rango = numeracion::compruebaRango(p_.desde, p_.hasta, job.hojas());
    if (rango.error != numeracion::ErrorRango::Ninguno)
        return -1; // a test sheet outside the job: nothing to draw
    const numeracion::PlanApilado plan(job, rango.desde, rango.hasta, perfil_.hojasPorDocumento);
    if (plan.cuenta() == 0)
        return -1;
    // The overflow test goes with the range's first sheet, unless that is the job's
    // partial last one.
    return recorrePlan(printer_, plan, plan.desde(), plan.hasta(),
                       [this](const numeracion::HojaPlan &hp, std::int64_t) {
                           return ImprimeHoja(entregada(hp, hp.etapa == numeracion::Etapa::PrimeraHoja));
                       });
}

int PrintRun::ImprimeParticipacion()
{
    const numeracion::Tirada &job = p_.tirada;
    const numeracion::TramoCorrelativo tramo =
        p_.porParticipaciones
            ? numeracion::tramoPorParticipaciones(entero(p_.pi), entero(p_.pf), job.participaciones)
            : numeracion::tramoPorHojas(entero(p_.desde), entero(p_.hasta), job.participaciones);
    const numeracion::PlanCorrelativo plan(job, tramo);
    return recorrePlan(printer_, plan, 1, plan.cuenta(),
                       [this](const numeracion::HojaPlan &hp, std::int64_t k) {
                           return ImprimeHoja(entregada(hp, k == 1));
                       });
}

void PrintRun::FinTirada()
{
    if (p_.testSheet) {
        const int pen = printer_.drawWidth();
        printer_.setDrawWidth(3);
        const double w = printer_.width();
        const double h = printer_.height();
        printer_.line(0, 0, w, h, QColor(Qt::black));
        printer_.line(0, h, w, 0, QColor(Qt::black));
        printer_.setDrawWidth(pen);
    }
    printer_.endDoc();
}

void fuenteHojaPrueba(platform::Printer &printer)
{
    printer.setFontTransparent(false);
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontItalic(true);
    printer.setFontStrikethru(false);
    printer.setFontUnderline(false);
    printer.setFontSize(6);
    printer.setCurrentX(0);
    printer.setCurrentY(0);
}

} // namespace participation
