/*
 * Turns doubles and singles into text and back, and narrows them to 16-bit, 32-bit and single
 * values with range checks. Output goes through decimalDigits, which yields a bare digit string
 * and the place of the decimal point; body or the pattern code in format then lays those out.
 * Input goes through readNumber, leniently for val and strictly, by way of strictNumber, for cDbl
 * and the text overloads, and compose builds the double. Functions share no state, and failures
 * are reported with raise, as Overflow or TypeMismatch.
 */
#include "platform/number_format.h"

#include "platform/errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform::numfmt {

namespace {

// The decimal digits of |value| rounded to `precision` significant digits, without
// trailing zeros: |value| = 0.d1d2d3... x 10^(point). Empty digits for zero.
struct Digits {
    bool negative = false;
    std::string digits;
    // 123.45 is held as "12345" with point 3, 0.05 as "5" with point -1.
    int point = 0;
};

// Infinities and NaN come back with empty digits just like zero, so callers must deal with them
// first or they would be shown as 0.
Digits decimalDigits(double value, int precision)
{
    Digits d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    // to_chars ignores the C locale, unlike printf, and rounds exactly.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    // to_chars puts the point after the first digit while Digits puts it before, hence the 1: 1234
    // is written 1.234e+03 and gets point 4.
    d.point = std::stoi(text.substr(e + 1)) + 1;
    // The first digit of a nonzero value is never 0, so this cannot empty the string; empty digits
    // keep meaning zero.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString nonFinite(double value)
{
    // NaN has to be tested first: it compares false with 0 and would otherwise get the text of
    // positive infinity.
    if (std::isnan(value))
        return QStringLiteral("-1.#IND");
    return value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
}

// The digits without sign, in the plain or the exponent form. `leadingZero` puts the
// "0" before the decimal point of a value below one.
QString body(const Digits &d, int precision, QChar decimal, bool leadingZero)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    const int exponent = d.point - 1;
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    // At precision 15, 1E14 is still written out in full and 1E15 takes the exponent form; at the
    // small end 0.0001 stays plain and 0.00001 becomes 1E-05.
    if (exponent >= precision || exponent < -4) {
        QString out = digits.left(1);
        if (digits.size() > 1)
            out += decimal + digits.mid(1);
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        // The exponent has at least two digits: 5 becomes 05, while 100 stays as it is.
        out += QString::number(std::abs(exponent)).rightJustified(2, u'0');
        return out;
    }
    // A point of zero or less means zeros between the decimal sign and the digits: "5" with point
    // -1 gives 0.05, or .05 without the leading zero.
    if (d.point <= 0)
        return (leadingZero ? QStringLiteral("0") : QString()) + decimal + QString(-d.point, u'0') + digits;
    // Puts back the trailing zeros that decimalDigits removed: "12" with point 4 is 1200.
    if (digits.size() <= d.point)
        return digits + QString(d.point - digits.size(), u'0');
    return digits.left(d.point) + decimal + digits.mid(d.point);
}

QString general(double value, int precision, QChar decimal)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const Digits d = decimalDigits(value, precision);
    return (d.negative && !d.digits.empty() ? QStringLiteral("-") : QString()) +
           body(d, precision, decimal, true);
}

// A value that is not negative gets a blank where the minus would stand, and no zero precedes the
// decimal sign: 0.5 gives " .5" and -0.5 gives "-.5".
QString signedForm(double value, int precision, QChar decimal)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const Digits d = decimalDigits(value, precision);
    const QChar sign = d.negative && !d.digits.empty() ? u'-' : u' ';
    return sign + body(d, precision, decimal, false);
}

bool isSkipped(QChar c)
{
    // Carriage return is not in this set, unlike in isBlank, so it ends a lenient number but is
    // trimmed from the ends of a strict one.
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isExponentMark(QChar c)
{
    return c == u'E' || c == u'e' || c == u'D' || c == u'd';
}

// Turns sign, integer digits, fraction digits and exponent into a double.
double compose(bool negative, const std::string &whole, const std::string &fraction, long exponent)
{
    // Appended piece by piece: a literal put in front of a temporary string makes GCC's
    // optimiser see a copy of unbounded length in the inlined insert, and warn.
    std::string text = whole.empty() ? std::string(1, '0') : whole;
    if (!fraction.empty()) {
        text.push_back('.');
        text.append(fraction);
    }
    text.push_back('e');
    text.append(std::to_string(exponent));
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched when the result is out of range and does not tell overflow
    // from underflow, so that is worked out here.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small: decide by the magnitude of the leading digit.
        const auto firstWhole = whole.find_first_not_of('0');
        // Becomes the power of ten of the number written as 0.d...: 1e400 gives 401 and overflows,
        // 0.001e-400 gives -402 and counts as zero.
        long magnitude = exponent;
        if (firstWhole != std::string::npos) {
            magnitude += long(whole.size() - firstWhole);
        } else {
            const auto firstFraction = fraction.find_first_not_of('0');
            if (firstFraction == std::string::npos)
                return 0.0;
            magnitude -= long(firstFraction);
        }
        if (magnitude > 0)
            raise(err::Overflow);
        value = 0.0;
    }
    return negative ? -value : value;
}

// "&H" and "&O" literals; `pos` stands on the "&". Four hex digits or fewer make a
// 16-bit value, up to eight a 32-bit one, as the old runtime typed them.
double radixLiteral(QStringView text, qsizetype pos, bool skipBlanks, qsizetype *end)
{
    qsizetype i = pos + 1;
    auto skip = [&] {
        while (skipBlanks && i < text.size() && isSkipped(text[i]))
            ++i;
    };
    skip();
    int radix = 0;
    if (i < text.size() && (text[i] == u'H' || text[i] == u'h'))
        radix = 16;
    else if (i < text.size() && (text[i] == u'O' || text[i] == u'o'))
        radix = 8;
    // An unmoved *end tells readNumber that no H or O followed the "&", so there is no literal
    // here.
    if (radix == 0) {
        *end = pos;
        return 0;
    }
    ++i;
    quint64 value = 0;
    for (;;) {
        skip();
        if (i >= text.size())
            break;
        const char16_t c = text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        // The radix test also ends an octal literal at an 8 or 9: &O18 reads as 1.
        if (digit < 0 || digit >= radix)
            break;
        value = value * quint64(radix) + quint64(digit);
        // Testing after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit arithmetic cannot wrap however many digits follow.
        if (value > 0xFFFFFFFFull)
            raise(err::Overflow);
        ++i;
    }
    *end = i;
    // The choice goes by the value, not by the digits typed: &HFFFF and &H0000FFFF are both -1,
    // &H8000 is -32768, and &H10000 is 65536.
    if (value <= 0xFFFF)
        return double(std::int16_t(std::uint16_t(value)));
    return double(std::int32_t(std::uint32_t(value)));
}

// Reads a number at `pos`. With `lenient`, blanks are skipped anywhere and reading
// stops quietly; otherwise *end tells where it stopped.
double readNumber(QStringView text, qsizetype pos, QChar decimal, bool lenient, qsizetype *end,
                  bool *sawDigit)
{
    qsizetype i = pos;
    auto skip = [&] {
        while (lenient && i < text.size() && isSkipped(text[i]))
            ++i;
    };
    skip();
    *sawDigit = false;
    // Tried before the sign is read, so a literal cannot carry one: in "-&H1" the sign is taken
    // and no digit is found.
    if (i < text.size() && text[i] == u'&') {
        qsizetype after = i;
        const double v = radixLiteral(text, i, lenient, &after);
        if (after != i) {
            *end = after;
            *sawDigit = true;
            return v;
        }
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string whole, fraction;
    for (;;) {
        // Lenient reading joins digits across blanks, so "1 2 3" is 123; in strict reading skip
        // does nothing and the number ends at the first blank.
        skip();
        if (i < text.size() && isDigit(text[i]))
            whole.push_back(char(text[i].unicode()));
        else
            break;
        ++i;
    }
    skip();
    if (i < text.size() && text[i] == decimal) {
        ++i;
        for (;;) {
            skip();
            if (i < text.size() && isDigit(text[i]))
                fraction.push_back(char(text[i].unicode()));
            else
                break;
            ++i;
        }
    }
    *sawDigit = !whole.empty() || !fraction.empty();
    long exponent = 0;
    skip();
    if (*sawDigit && i < text.size() && isExponentMark(text[i])) {
        // The exponent is scanned with its own index, and i moves only once a digit is found.
        // "12E+" therefore stops at the E: val gives 12, while strictNumber sees text left over
        // and refuses it.
        qsizetype j = i + 1;
        auto skipJ = [&] {
            while (lenient && j < text.size() && isSkipped(text[j]))
                ++j;
        };
        skipJ();
        bool expNegative = false;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        std::string expDigits;
        for (;;) {
            skipJ();
            if (j < text.size() && isDigit(text[j]))
                expDigits.push_back(char(text[j].unicode()));
            else
                break;
            ++j;
        }
        if (!expDigits.empty()) {
            // Clamp absurd exponents; anything this size is out of range anyway.
            exponent = expDigits.size() > 6 ? 999999 : std::stol(expDigits);
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    *end = i;
    if (!*sawDigit)
        return 0.0;
    return compose(negative, whole, fraction, exponent);
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Strict reading: the whole text, blanks around it aside, is one number.
bool strictNumber(QStringView text, QChar decimal, double *value)
{
    qsizetype first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const QStringView core = text.mid(first, last - first);
    if (core.isEmpty())
        return false;
    qsizetype end = 0;
    bool sawDigit = false;
    const double v = readNumber(core, 0, decimal, false, &end, &sawDigit);
    // Anything left after the number refuses the whole text, as in "12abc" or "1 2". *value is
    // written only on success.
    if (!sawDigit || end != core.size())
        return false;
    *value = v;
    return true;
}

// 2.5 gives 2 and 3.5 gives 4. The value must already have passed roundedForCheck, since casting a
// double beyond the 64-bit range is undefined.
std::int64_t roundHalfEven(double value)
{
    const double r = std::nearbyint(value); // default rounding mode: halves to even
    return std::int64_t(r);
}

double roundedForCheck(double value)
{
    // NaN compares false with everything, so it would slip through the range tests here and in the
    // callers.
    if (std::isnan(value))
        raise(err::Overflow);
    const double r = std::nearbyint(value);
    // A little inside the 64-bit limits, so the later cast in roundHalfEven is defined; infinities
    // are caught here too.
    if (r < -9.2e18 || r > 9.2e18)
        raise(err::Overflow);
    return r;
}

} // namespace

// Text after the number is ignored and text without one gives 0: "12abc" is 12, "abc" is 0. The
// decimal sign is the period whatever the caller's settings, and a number too large still raises
// Overflow.
double val(QStringView text)
{
    qsizetype end = 0;
    bool sawDigit = false;
    return readNumber(text, 0, u'.', true, &end, &sawDigit);
}

// Empty or blank text is a TypeMismatch as well, not zero.
double cDbl(QStringView text, QChar decimal)
{
    double v = 0;
    if (!strictNumber(text, decimal, &v))
        raise(err::TypeMismatch);
    return v;
}

float cSng(double value)
{
    constexpr double largest = double(std::numeric_limits<float>::max());
    // Half a unit in the last place above the largest single still rounds down to it.
    const double limit = largest + std::ldexp(1.0, 103);
    // Finite values beyond the largest single never reach the cast below; infinities and NaN do,
    // and stay what they are.
    if (std::isfinite(value) && std::fabs(value) > largest) {
        // Exactly at the limit the tie would round away from the largest single, to 2^128, so the
        // limit itself already overflows.
        if (std::fabs(value) >= limit)
            raise(err::Overflow);
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    return float(value);
}

float cSng(QStringView text, QChar decimal)
{
    return cSng(cDbl(text, decimal));
}

std::int16_t cInt(double value)
{
    const double r = roundedForCheck(value);
    // The range is tested after rounding: 32767.4 fits as 32767, 32767.5 becomes 32768 and
    // overflows, and -32768.5 rounds to the even -32768 and fits.
    if (r < -32768.0 || r > 32767.0)
        raise(err::Overflow);
    return std::int16_t(roundHalfEven(value));
}

std::int32_t cLng(double value)
{
    const double r = roundedForCheck(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        raise(err::Overflow);
    return std::int32_t(roundHalfEven(value));
}

std::int16_t cInt(QStringView text, QChar decimal)
{
    return cInt(cDbl(text, decimal));
}

std::int32_t cLng(QStringView text, QChar decimal)
{
    return cLng(cDbl(text, decimal));
}

// Cuts toward zero, so -1.5 gives -1, where intFloor gives -2.
double fix(double value)
{
    return std::trunc(value);
}

double intFloor(double value)
{
    return std::floor(value);
}

// Fifteen digits hide the binary remainder: 0.1 + 0.2 is shown as 0.3.
QString toText(double value, QChar decimal)
{
    return general(value, 15, decimal);
}

QString toTextSingle(float value, QChar decimal)
{
    // Seven digits are what a single can carry; at 15, the widened 0.1 would show as
    // 0.100000001490116.
    return general(double(value), 7, decimal);
}

// Takes no decimal sign: it writes the period, which val reads back.
QString str(double value)
{
    return signedForm(value, 15, u'.');
}

QString strSingle(float value)
{
    return signedForm(double(value), 7, u'.');
}

// The form of str with the caller's decimal sign and a blank after it: 5 gives " 5 ".
QString printForm(double value, QChar decimal)
{
    return signedForm(value, 15, decimal) + u' ';
}

QString printFormSingle(float value, QChar decimal)
{
    return signedForm(double(value), 7, decimal) + u' ';
}

QString format(double value, QStringView pattern, QChar decimal)
{
    if (pattern.isEmpty() || !std::isfinite(value))
        return toText(value, decimal);

    auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u'.'; };
    // Literal text is found from both ends: "$0.00 kg" has prefix "$" and suffix " kg". A period
    // counts as a placeholder, so one inside the literal text moves these borders.
    qsizetype first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    if (first == pattern.size())
        return pattern.toString(); // only literal text
    qsizetype last = pattern.size();
    while (last > first && !isPlaceholder(pattern[last - 1]))
        --last;
    const QStringView prefix = pattern.left(first);
    const QStringView suffix = pattern.mid(last);
    const QStringView placeholders = pattern.mid(first, last - first);

    const qsizetype dot = placeholders.indexOf(u'.');
    const QStringView intPat = dot < 0 ? placeholders : placeholders.left(dot);
    const QStringView fracPat = dot < 0 ? QStringView() : placeholders.mid(dot + 1);
    // Digits are compulsory from the first 0 of the integer part on, later # signs included:
    // "#0##" demands three. Without a 0 nothing is, so 0.5 in "#.0" is .5.
    int minInt = 0;
    const qsizetype firstZero = intPat.indexOf(u'0');
    if (firstZero >= 0)
        minInt = int(intPat.mid(firstZero).count(u'0') + intPat.mid(firstZero).count(u'#'));
    const int maxFrac = int(fracPat.count(u'0') + fracPat.count(u'#'));
    // Ends as the position of the last 0, so a # before it is compulsory too: "0.0#0#" shows three
    // to four decimals.
    int minFrac = 0;
    for (qsizetype i = 0, n = 0; i < fracPat.size(); ++i) {
        if (fracPat[i] == u'0' || fracPat[i] == u'#')
            ++n;
        if (fracPat[i] == u'0')
            minFrac = int(n);
    }

    // Round the 15-digit decimal form, so 2.675 is 2.68 as a person expects.
    const Digits d = decimalDigits(value, 15);
    std::string whole, fraction;
    if (!d.digits.empty()) {
        // Splits the digits at the point: 123.45 gives "123" and "45", 1200 is refilled from "12",
        // and 0.05 gives an empty whole and "05".
        if (d.point > 0) {
            whole = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), std::size_t(d.point)));
            if (int(whole.size()) < d.point)
                whole.append(std::size_t(d.point) - whole.size(), '0');
            if (int(d.digits.size()) > d.point)
                fraction = d.digits.substr(std::size_t(d.point));
        } else {
            fraction = std::string(std::size_t(-d.point), '0') + d.digits;
        }
    }
    // Halves go up in magnitude, unlike in cInt: 2.675 in "0.00" looks at the 5 and turns 267 into
    // 268, and 0.5 in "0" gives 1.
    if (int(fraction.size()) > maxFrac) {
        const bool up = fraction[std::size_t(maxFrac)] >= '5';
        fraction.resize(std::size_t(maxFrac));
        if (up) {
            std::string all = whole + fraction;
            int i = int(all.size()) - 1;
            // Carries through nines across the decimal point: 9.99 at one decimal has "99" left,
            // which becomes "100".
            while (i >= 0 && all[std::size_t(i)] == '9')
                all[std::size_t(i--)] = '0';
            if (i >= 0)
                ++all[std::size_t(i)];
            else
                all.insert(all.begin(), '1');
            // The split is counted from the right because the carry may have lengthened the whole
            // part: "100" with one decimal is "10" and "0".
            const std::size_t wholeSize = all.size() - fraction.size();
            whole = all.substr(0, wholeSize);
            fraction = all.substr(wholeSize);
        }
    }
    // Zeros in optional places go, compulsory ones stay: 1.5 in "0.0##" is 1.5, and 2 in "0.0#" is
    // 2.0.
    while (int(fraction.size()) > minFrac && fraction.back() == '0')
        fraction.pop_back();
    if (int(fraction.size()) < minFrac)
        fraction.append(std::size_t(minFrac) - fraction.size(), '0');
    const auto nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? std::string() : whole.substr(nonZero);
    if (int(whole.size()) < minInt)
        whole.insert(0, std::size_t(minInt) - whole.size(), '0');

    const bool anyDigit = whole.find_first_not_of('0') != std::string::npos ||
                          fraction.find_first_not_of('0') != std::string::npos;
    QString out;
    // A value that rounds to zero is shown without a minus sign.
    if (d.negative && anyDigit)
        out += u'-';
    // The minus stands before the literal prefix: -5 in "$0" is -$5.
    out += prefix;
    out += QString::fromLatin1(whole.data(), qsizetype(whole.size()));
    // The decimal sign follows the pattern, not the digits: 5 in "0.#" is shown as "5." with
    // nothing after it.
    if (dot >= 0)
        out += decimal;
    out += QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    out += suffix;
    return out;
}

QString format(QStringView text, QStringView pattern, QChar decimal)
{
    double v = 0;
    // Text that is not a number comes back unchanged instead of raising TypeMismatch.
    if (!strictNumber(text, decimal, &v))
        return text.toString();
    return format(v, pattern, decimal);
}

std::int32_t ParteEntera(double valor)
{
    // Going through the 15-digit text makes 0.3 / 0.1 count as 3, not 2.
    const QString texto = toText(valor);
    if (texto.contains(u'E')) {
        // The exponent form would read as its mantissa ("1.5E-07" as 1); cut the
        // value itself instead, so tiny values give 0 and huge ones overflow.
        return cLng(fix(cDbl(texto)));
    }
    // Keeping the text before the period cuts toward zero: "-1.7" gives -1. This needs toText's
    // default decimal sign to be the period; results beyond 32 bits raise Overflow in cLng.
    const qsizetype punto = texto.indexOf(u'.');
    return cLng(val(punto < 0 ? texto : texto.left(punto)));
}

} // namespace platform::numfmt
