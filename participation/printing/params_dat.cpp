/*
 * Loads and saves the two print offsets as text, so the strings stay as read and are parsed again
 * each time a millimetre or spin value is asked for. Both readers test lines with cDbl, but one
 * falls back to the defaults as a whole while the other keeps the good lines before a bad one.
 * Writing checks nothing and lets errors reach the caller.
 */
#include "participation/printing/params_dat.h"

#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

#include <cmath>

namespace participation {

namespace {
namespace numfmt = platform::numfmt;

// A line of the file is good when, blanks aside, it is a number within the limit.
bool esOffset(const QString &linea)
{
    try {
        const double v = numfmt::cDbl(QStringView(linea));
        return std::isfinite(v) && std::fabs(v) <= ParamsDat::LimiteMm;
    } catch (const platform::RuntimeError &) {
        return false;
    }
}

int redondeo(double mm)
{
    // Needed before the limits: fmin ignores a NaN, which would otherwise come out as 100.
    if (!std::isfinite(mm))
        return 0;
    // Limited before the cast, since converting a double outside int's range is undefined; 250
    // gives 100.
    const double limitado = std::fmax(-ParamsDat::LimiteMm, std::fmin(ParamsDat::LimiteMm, mm));
    return int(std::nearbyint(limitado));
}
} // namespace

double ParamsDat::mmX() const
{
    return numfmt::val(offset);
}

double ParamsDat::mmY() const
{
    return numfmt::val(OFFSETY);
}

int ParamsDat::spinX() const
{
    return redondeo(mmX());
}

int ParamsDat::spinY() const
{
    return redondeo(mmY());
}

ParamsDat leeParamsDat(const QString &ruta)
{
    try {
        platform::TextFileReader reader(ruta);
        ParamsDat p;
        const QString x = reader.lineInput();
        const QString y = reader.lineInput();
        // The pair stands or falls together: "7" followed by "abc" gives 5 and 3, not 7 and 3.
        if (!esOffset(x) || !esOffset(y))
            return ParamsDat();
        p.offset = x;
        p.OFFSETY = y;
        return p;
    } catch (const platform::RuntimeError &) {
        return ParamsDat();
    }
}

QStringList leeLineasParamsDat(const QString &ruta, double minimo, double maximo)
{
    QStringList lineas;
    try {
        platform::TextFileReader reader(ruta);
        while (lineas.size() < 2 && !reader.atEnd()) {
            const QString linea = reader.lineInput();
            double v = 0;
            try {
                v = numfmt::cDbl(QStringView(linea));
            } catch (const platform::RuntimeError &) {
                break;
            }
            // Written as a negation so that a NaN, which fails both comparisons, also stops the
            // reading.
            if (!(v >= minimo && v <= maximo))
                break;
            lineas.append(linea);
        }
    } catch (const platform::RuntimeError &) {
        // What was read before the failure stands.
    }
    return lineas;
}

void escribeParamsDat(const QString &ruta, const ParamsDat &params)
{
    platform::writeAllLines(ruta, {params.offset, params.OFFSETY});
}

} // namespace participation
