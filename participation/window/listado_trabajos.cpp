/*
 * Turns the history file into a list of records, gives the history's values their texts and prints
 * a chosen range of runs as one document. leeHistorial reports trouble through its state, which
 * mensaje words for the user. A listing starts with leeRango, which can raise before any printing;
 * imprime then stores the range in the object, since the page title needs it again on later pages.
 * ImprimeRegistro breaks the page when needed and sets out one run under a heading whose columns
 * are found by measuring text.
 */
#include "participation/window/listado_trabajos.h"

#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/record_file.h"

#include <QFileInfo>
#include <cmath>
#include <iterator>

namespace participation {

namespace {
namespace numfmt = platform::numfmt;

// Where Resultado lies in a slot: read raw, since only -1 means the run completed.
constexpr int OffsetResultado = 558;
constexpr int LongitudRuta = 256; // Fichero and Imagen

// Distance of the page header from the right edge and of the page break from the
// bottom of the page, in twips.
constexpr int MargenCabecera = 3000;
constexpr int MargenSalto = 3000;

// Each column's value is centred under the end of the first N characters of the heading.
constexpr int Columnas[] = {3, 12, 21, 31, 40, 50, 60, 70, 78, 89, 101, 116, 126};

QString textoLlano(double valor)
{
    return numfmt::toText(valor);
}

} // namespace

QString LecturaHistorial::mensaje() const
{
    switch (estado) {
    case Estado::Bien:
        return {};
    case Estado::NoExiste:
        return QStringLiteral("No hay trabajos realizados: no se encuentra el fichero ") + ruta + u'.';
    case Estado::Ilegible:
        return QStringLiteral("No se puede leer el fichero de trabajos realizados ") + ruta +
               QStringLiteral(": ") + detalle;
    case Estado::Incompleto:
        return QStringLiteral("El fichero de trabajos realizados ") + ruta +
               QStringLiteral(" está dañado: su último registro está incompleto y no se muestra.");
    }
    return {};
}

LecturaHistorial leeHistorial(const QString &ruta)
{
    LecturaHistorial l;
    l.ruta = ruta;
    const QFileInfo info(ruta);
    // Tested before opening, so that a missing file gets its own state and message instead of
    // ending up as Ilegible.
    if (!info.exists()) {
        l.estado = LecturaHistorial::Estado::NoExiste;
        return l;
    }
    try {
        const platform::RecordFile file(ruta, RegistroTrabajo::Longitud,
                                        platform::RecordFile::Open::MustExist);
        qint64 n = file.recordCount();
        // A file may end right after the fields of its last record; one that ends
        // inside them was cut short.
        const qint64 resto = info.size() % RegistroTrabajo::Longitud;
        // A remainder of 0 or one that covers the fields keeps the last record; a shorter one
        // takes it off the count, so the loop never reads it.
        if (resto != 0 && resto < RegistroTrabajo::LongitudCampos) {
            l.estado = LecturaHistorial::Estado::Incompleto;
            --n;
        }
        l.registros.reserve(n);
        for (qint64 i = 1; i <= n; ++i) {
            const platform::Record r = file.read(i);
            // The comparison wants all 16 bits set: a stored 1 gives valido false, though as a
            // flag it would count as true.
            l.registros.append({i, RegistroTrabajo::decode(r.bytes()), r.int16(OffsetResultado) == -1});
        }
    } catch (const platform::RuntimeError &e) {
        l.estado = LecturaHistorial::Estado::Ilegible;
        l.detalle = e.description();
        // A failure midway drops the records already read, and Ilegible replaces an Incompleto set
        // above.
        l.registros.clear();
    }
    return l;
}

// Strips only the space character and only on the right; a text of nothing but blanks becomes
// empty.
QString quitaEspacios(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

QString textoPapel(std::int16_t papel)
{
    return papel == 9 ? QStringLiteral("A4") : QStringLiteral("A3");
}

QString textoResultado(bool valido)
{
    return valido ? QStringLiteral("Válido") : QStringLiteral("Error");
}

QString textoConSigno(double valor)
{
    return numfmt::str(valor);
}

PalabrasVerdad PalabrasVerdad::deIdioma(const QString &nombreIdioma)
{
    if (nombreIdioma.startsWith(QStringLiteral("español"), Qt::CaseInsensitive))
        return {};
    return {QStringLiteral("True"), QStringLiteral("False")};
}

ListadoTrabajos::Rango ListadoTrabajos::leeRango(const QString &RegistroFinal)
{
    Rango r;
    // The match is exact, so "xx" in small letters is taken as a number and gives 0.
    if (RegistroFinal == QLatin1String("XX"))
        return r;
    r.completo = false;
    r.finalLeido = numfmt::val(RegistroFinal);
    // The rounded number ends the loop in imprime, while finalLeido stays unrounded for the title.
    // An overflow raises here, before a document has been started.
    r.numeroFinal = numfmt::cLng(r.finalLeido);
    return r;
}

// Leaves the font at size 10; what follows has to set its own size, as TituloPagina does.
void ListadoTrabajos::CabeceraPagina(platform::Printer &printer) const
{
    printer.setFontSize(10);
    printer.setCurrentX(printer.width() - MargenCabecera);
    printer.print(QStringLiteral("Página: ") + textoConSigno(printer.page()));
}

// TextoRango must be set before the call. The size 8 set here stays in force for the runs printed
// below.
void ListadoTrabajos::TituloPagina(platform::Printer &printer) const
{
    printer.setFontSize(8);
    printer.setFontUnderline(true);
    printer.print(QStringLiteral("PROCESO DE IMPRESIÓN") + TextoRango);
    printer.setFontUnderline(false);
}

void ListadoTrabajos::imprime(platform::Printer &printer, std::int32_t RegistroInicial, const Rango &rango,
                              const QList<TrabajoLeido> &registros, const PalabrasVerdad &palabras)
{
    CabeceraPagina(printer);
    printer.setFontSize(8);
    ListadoCompleto = rango.completo;
    if (rango.completo) {
        TextoRango = QStringLiteral("     Listado completo");
    } else {
        TextoRango = QStringLiteral("     Registro inicial: ") + textoConSigno(RegistroInicial) +
                     QStringLiteral(" Registro final: ") + textoConSigno(rango.finalLeido);
        NumeroFinal = rango.numeroFinal;
    }
    TituloPagina(printer);

    // Record 1 is not a run; record n is the run numbered n - 1. The run numbered 1 is
    // always reached, so it is listed from 1 even when the final number is below it.
    for (const TrabajoLeido &t : registros) {
        if (t.numero < 2)
            continue;
        // With a range of 2 to 3, record 2 (run 1) is skipped, record 3 prints run 2, and record 4
        // prints run 3 and then ends the loop because 4 > 3. The end test has to follow the
        // printing, or the final run would be lost.
        if (t.numero - 1 >= RegistroInicial)
            ImprimeRegistro(printer, t, palabras);
        if (t.numero > NumeroFinal && !ListadoCompleto)
            break;
    }
    // Reached even when no run fell in the range; the document then holds just the header and
    // title.
    printer.endDoc();
}

void ListadoTrabajos::ImprimeRegistro(platform::Printer &printer, const TrabajoLeido &t,
                                      const PalabrasVerdad &palabras) const
{
    // Checked once, before the block begins, so MargenSalto must leave room for the whole block:
    // nothing further down starts a new page.
    if (printer.currentY() > printer.height() - MargenSalto) {
        printer.newPage();
        CabeceraPagina(printer);
        TituloPagina(printer);
    }
    const RegistroTrabajo &r = t.registro;
    printer.print(QStringLiteral(" "));
    // The paths go out at their field's full length, as they stand in the file.
    printer.print(QStringLiteral("Fichero LOT: ") + r.Fichero.leftJustified(LongitudRuta, u' ', true));
    printer.print(QStringLiteral("Logotipo: ") + r.Imagen.leftJustified(LongitudRuta, u' ', true));

    const QString cabecera = QString::fromUtf8(Cabecera);
    printer.setFontBold(true);
    printer.setCurrentX(0);
    printer.print(cabecera);
    printer.setFontBold(false);
    // Taken after the heading is printed, this is the line that all the values share.
    const double lineaValores = printer.currentY();

    // Paired by index with Columnas. The assertion below compares only the counts, so a change of
    // order here goes unnoticed by the compiler.
    const QString valores[] = {
        textoConSigno(double(t.numero - 1)),
        quitaEspacios(r.Fecha),
        quitaEspacios(r.Hora),
        textoLlano(r.Desde),
        textoLlano(r.Hasta),
        textoLlano(r.Base),
        palabras.de(r.Prueba),
        textoPapel(r.Papel),
        textoConSigno(r.Tipo),
        textoResultado(t.valido),
        textoConSigno(r.TOTAL),
        textoConSigno(r.COSTE),
        quitaEspacios(r.IDENT),
    };
    static_assert(std::size(valores) == std::size(Columnas));
    for (std::size_t i = 0; i < std::size(Columnas); ++i) {
        printer.setFontBold(true);
        // Measured in bold because the heading was printed in bold; the value is measured and
        // printed in normal weight.
        const double ancho = printer.textWidth(cabecera.left(Columnas[i]));
        printer.setFontBold(false);
        // If the heading's part is 900 wide and the value 200, x is 800 and the value runs from
        // 800 to 1000, centred on 900.
        const double x = std::nearbyint(ancho - printer.textWidth(valores[i]) / 2);
        printer.setCurrentX(x);
        // Set again for each value, since printing the one before may have moved the position
        // down.
        printer.setCurrentY(lineaValores);
        printer.print(valores[i]);
    }
}

} // namespace participation
