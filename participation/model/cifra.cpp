/*
 * Converts figures between twips, centimetres and file millimetres, preferring the millimetres a
 * figure already carries.
 */
#include "participation/model/cifra.h"

#include "platform/design_lines.h"
#include "platform/number_format.h"
#include "platform/units.h"

namespace participation {

Cifra Cifra::deTwips(double twips, double twipsPorCm)
{
    Cifra c(float(twips / twipsPorCm));
    // The window's millimetre scale converts the twips themselves, in single precision.
    c.mm_ = float(platform::units::twipsToMm(twips));
    return c;
}

float mmDeCifra(const Cifra &c, double twipsPorCm)
{
    if (c.mmOriginal())
        return *c.mmOriginal();
    // Reached when no millimetres came with the figure or a new value dropped them.
    return platform::design_lines::mmFromCm(c.cm(), twipsPorCm);
}

Cifra cifraDeMm(float mm, double twipsPorCm)
{
    // Both are kept, because the centimetres alone may not convert back to the same millimetres.
    return Cifra::conMm(platform::design_lines::cmFromMm(mm, twipsPorCm), mm);
}

QRectF deviceRect(const MarcoCm &r, double devicePerTwip)
{
    using platform::units::cmToTwips;
    return QRectF(cmToTwips(r.Left) * devicePerTwip, cmToTwips(r.Top) * devicePerTwip,
                  cmToTwips(r.Width) * devicePerTwip, cmToTwips(r.Height) * devicePerTwip);
}

} // namespace participation
