#pragma once
// Numbers to text and back, the way the old runtime did it. The files users bring
// were written with these forms, and the programs' readouts show them, so every
// conversion between a number and a text in the programs goes through here.
//
// Functions that take a decimal separator follow the user's regional number format
// (the programs run with "." but the stamping program keeps the user's); the others
// always use ".".

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace platform::numfmt {

// Val: the number at the start of a text. Blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits, "." and further digits, and an
// exponent (E or D) are read; reading stops at the first other character, and a text
// that does not start with a number gives 0. "&H1F" and "&O17" read as hexadecimal
// and octal (four hex digits or fewer as a 16-bit value, so "&HFFFF" is -1).
// Raises error 6 when the number is beyond the double range.
double val(QStringView text);

// The strict conversion of a text (CDbl): the whole text, blanks around it aside,
// must be a number, else error 13; beyond the double range, error 6.
double cDbl(QStringView text, QChar decimal = u'.');
// The same in single precision (CSng); error 6 beyond the single range.
float cSng(QStringView text, QChar decimal = u'.');
float cSng(double value);

// Rounding to a whole number with halves to the even neighbour (CInt, CLng);
// error 6 when the result does not fit in 16 or 32 bits.
std::int16_t cInt(double value);
std::int32_t cLng(double value);
// The strict conversion of a text, then rounded: error 13 or 6.
std::int16_t cInt(QStringView text, QChar decimal = u'.');
std::int32_t cLng(QStringView text, QChar decimal = u'.');

// Fix cuts towards zero, Int towards minus infinity.
double fix(double value);
double intFloor(double value);

// The general conversion (CStr and every number joined to a text): at most 15
// significant digits (7 for a single), a leading "-" when negative, "0" before the
// decimal point, no decimal part for whole values, and the exponent form ("1E+15",
// "1.5E-07") from 1E15 (1E7 for a single) on and below 1E-4.
QString toText(double value, QChar decimal = u'.');
QString toTextSingle(float value, QChar decimal = u'.');

// Str$: the same digits, but a blank in place of a plus sign and no zero before the
// decimal point: " 5", "-5", " .5". Always ".".
QString str(double value);
QString strSingle(float value);

// A number as Print # writes it: a blank or a minus sign, the digits as Str$ gives
// them, then one blank: " 3 ", " .6 ", "-.5 ", " 6000 ".
QString printForm(double value, QChar decimal = u'.');
QString printFormSingle(float value, QChar decimal = u'.');

// Format$ with a pattern of digit placeholders: "0" is a digit always shown, "#" a
// digit shown only when significant, one "." the decimal separator, always written
// when the pattern has it (so "0.####" gives "4." for 4). Other characters before
// and after the placeholders are copied. Rounding is to the pattern's decimals, a
// half away from zero, on the value's 15-digit decimal form ("0" gives 3 for 2.5).
// An empty pattern gives the general conversion.
QString format(double value, QStringView pattern, QChar decimal = u'.');
// Format$ of a text: a text that is a number is formatted as that number, any other
// text is returned as it is.
QString format(QStringView text, QStringView pattern, QChar decimal = u'.');

// The whole part of `valor`, cut towards zero after writing it as text with 15
// significant digits (so 0.3 / 0.1 gives 3). Raises error 6 outside 32 bits.
std::int32_t ParteEntera(double valor);

} // namespace platform::numfmt
