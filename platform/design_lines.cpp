#include "platform/design_lines.h"

#include "platform/codepage1252.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "platform/units.h"

#include <cmath>
#include <limits>

namespace platform::design_lines {

namespace {

double mmExact(float cm, double twipsPerCm)
{
    return units::twipsToMm(double(cm) * twipsPerCm);
}

} // namespace

void LineWriter::text(const QString &value)
{
    QString t = value;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    bytes_ += cp1252::encode(t);
    bytes_ += "\r\n";
}

void LineWriter::number(double value)
{
    text(numfmt::printForm(value));
}

void LineWriter::single(float value)
{
    text(numfmt::printFormSingle(value));
}

void LineWriter::measure(float cm, double twipsPerCm)
{
    single(mmFromCm(cm, twipsPerCm));
}

void LineWriter::flag(bool value)
{
    text(value ? QStringLiteral("True") : QStringLiteral("False"));
}

void LineWriter::signedWhole(std::int32_t value)
{
    text(numfmt::str(double(value)));
}

void LineWriter::digits(std::int32_t value)
{
    text(QString::number(value));
}

void LineWriter::raw(const QByteArray &bytes)
{
    bytes_ += bytes;
    bytes_ += "\r\n";
}

bool isTrue(const QString &line)
{
    return line == QLatin1String("True");
}

float mmFromCm(float cm, double twipsPerCm)
{
    return numfmt::cSng(mmExact(cm, twipsPerCm));
}

float cmFromMm(float mm, double twipsPerCm)
{
    const double exact = units::mmToTwips(double(mm)) / twipsPerCm;
    if (!std::isfinite(exact) || std::fabs(exact) > double(std::numeric_limits<float>::max()))
        return numfmt::cSng(exact);
    const float c0 = float(exact);
    // The switch to millimetres does not multiply by a power of ten exactly, so not
    // every millimetre value has centimetres that give it; take the neighbour that
    // gives the same value or, failing that, the same written form.
    const float inf = std::numeric_limits<float>::infinity();
    float candidates[5] = {c0, 0, 0, 0, 0};
    candidates[1] = std::nextafter(c0, -inf);
    candidates[2] = std::nextafter(c0, inf);
    candidates[3] = std::nextafter(candidates[1], -inf);
    candidates[4] = std::nextafter(candidates[2], inf);
    auto mmOf = [twipsPerCm](float c) {
        const double m = mmExact(c, twipsPerCm);
        return std::fabs(m) > double(std::numeric_limits<float>::max())
                   ? std::numeric_limits<float>::quiet_NaN()
                   : float(m);
    };
    for (float c : candidates)
        if (mmOf(c) == mm)
            return c;
    const QString written = numfmt::printFormSingle(mm);
    for (float c : candidates) {
        const float m = mmOf(c);
        if (std::isfinite(m) && numfmt::printFormSingle(m) == written)
            return c;
    }
    return c0;
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    TextFileWriter out(path);
    out.print(cp1252::decode(bytes));
    out.commit();
}

} // namespace platform::design_lines
