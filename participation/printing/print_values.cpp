/*
 * Converts the print dialog's box texts into numbers in one pass. A base that cannot be converted
 * stops the reading at once, whereas the other numeric boxes turn a failed conversion into
 * infinity or an empty optional. An empty offset raises an overflow only when offsetX or offsetY
 * takes it.
 */
#include "participation/printing/print_values.h"

#include "platform/errors.h"
#include "platform/number_format.h"

#include <limits>

namespace participation {

namespace nf = platform::numfmt;

namespace {

std::optional<double> milimetros(const QString &text)
{
    try {
        return nf::val(text);
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

double tomaMilimetros(const std::optional<double> &mm)
{
    if (!mm)
        platform::raise(platform::err::Overflow);
    return *mm;
}

} // namespace

double valorCaja(const QString &text)
{
    try {
        return nf::val(text);
    } catch (const platform::RuntimeError &) {
        // The sign is lost here: a huge negative number also gives plus infinity.
        return std::numeric_limits<double>::infinity();
    }
}

void PrintValues::hojaDePrueba()
{
    testSheetApplied = true;
    desde = prueba;
    hasta = prueba;
}

double PrintValues::offsetX() const
{
    return tomaMilimetros(offset);
}

double PrintValues::offsetY() const
{
    return tomaMilimetros(OFFSETY);
}

PrintValues readPrintValues(const PrintBoxes &b)
{
    PrintValues v;
    // Converted with no catch, so its error leaves the function before another box is read.
    v.base = nf::cLng(QStringView(b.BASE));
    v.desde = valorCaja(b.Desde);
    v.hasta = valorCaja(b.Hasta);
    v.porParticipaciones = b.selnumpart;
    v.pi = valorCaja(b.pi);
    v.pf = valorCaja(b.pf);
    v.prueba = valorCaja(b.prueba);
    v.leadingZerosTicked = b.conceros;
    v.correlativeTicked = b.corre;
    v.fondo = b.fondo;
    v.offset = milimetros(b.offset);
    v.OFFSETY = milimetros(b.OFFSETY);
    v.textoOffset = b.offset;
    v.textoOffsetY = b.OFFSETY;
    return v;
}

} // namespace participation
