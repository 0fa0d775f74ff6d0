#include "dalvora/module1.h"
#include "platform/number_format.h"

namespace dalvora {

std::int32_t ParteEntera(double valor)
{
    namespace numfmt = platform::numfmt;
    // Going through the 15-digit text makes 0.3 / 0.1 count as 3, not 2.
    const QString texto = numfmt::toText(valor);
    if (texto.contains(u'E')) {
        // The exponent form would read as its mantissa ("1.5E-07" as 1); cut the
        // value itself instead, so tiny values give 0 and huge ones overflow.
        return numfmt::cLng(numfmt::fix(numfmt::cDbl(texto)));
    }
    const qsizetype punto = texto.indexOf(u'.');
    return numfmt::cLng(numfmt::val(punto < 0 ? texto : texto.left(punto)));
}

} // namespace dalvora
