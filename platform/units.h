#pragma once
// The measures the old programs work in. The design surface keeps centimetres, the
// printer twips, the screen pixels. The conversions are not all the same exact
// ratio, because the old programs did not use one: a centimetre is 567 twips (the
// DalvoraV4 window's scale; Korvad's mouse handlers and every program's printing), a
// millimetre in a design file is 1440 / 25.4 twips (the window's millimetre scale), a
// centimetre of Korvad's window scale or a Brasolin control is 1440 / 2.54 twips (the
// inch's own), and a
// millimetre of a print offset is 56.7 twips. Every program converts through here,
// so one name always means one ratio and one rounding.

#include <cmath>

namespace platform::units {

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerCm = 567.0; // the round centimetre
inline constexpr double TwipsPerInchCm =
    TwipsPerInch / 2.54; // the inch's own: Korvad's window scale, Brasolin
inline constexpr double TwipsPerMm = 1440.0 / 25.4;
inline constexpr double TwipsPerOffsetMm = 56.7;
inline constexpr double TwipsPerPixel = 15.0; // at 96 dpi
inline constexpr double TwipsPerPoint = 20.0;

constexpr double cmToTwips(double cm)
{
    return cm * TwipsPerCm;
}
constexpr double twipsToCm(double twips)
{
    return twips / TwipsPerCm;
}
// Twips to the centimetres a design keeps, in single precision as the old windows
// held their measures: every position, size and grip of the surface goes through it,
// so the same twips give the same centimetres everywhere.
constexpr float twipsToCmF(double twips)
{
    return float(twips / TwipsPerCm);
}
constexpr double mmToTwips(double mm)
{
    return mm * TwipsPerMm;
}
constexpr double twipsToMm(double twips)
{
    return twips / TwipsPerMm;
}
constexpr double offsetMmToTwips(double mm)
{
    return mm * TwipsPerOffsetMm;
}
constexpr double twipsToPixels(double twips)
{
    return twips / TwipsPerPixel;
}
constexpr double pixelsToTwips(double px)
{
    return px * TwipsPerPixel;
}
constexpr double inchCmToTwips(double cm)
{
    return cm * TwipsPerInchCm;
}
constexpr double twipsToInchCm(double twips)
{
    return twips / TwipsPerInchCm;
}
// The whole pixel nearest, as a window places a control designed in twips.
inline int twipsToPixelsRounded(double twips)
{
    return int(std::lround(twipsToPixels(twips)));
}
// The whole pixels below, the old forms' integer division: the lottery wizard's
// windows were laid out so, and rounding would move their controls.
constexpr int twipsToPixelsTruncated(int twips)
{
    return twips / int(TwipsPerPixel);
}
// Whole pixels in the whole twips the old forms measured them in.
constexpr int wholePixelsToTwips(int px)
{
    return px * int(TwipsPerPixel);
}
constexpr double cmToPixels(double cm)
{
    return twipsToPixels(cmToTwips(cm));
}
// The whole pixel nearest a position in centimetres of 567 twips.
inline int cmToPixelsRounded(double cm)
{
    return int(std::lround(cmToPixels(cm)));
}
constexpr double pixelsToCm(double px)
{
    return twipsToCm(pixelsToTwips(px));
}
constexpr double mmToCm(double mm)
{
    return twipsToCm(mmToTwips(mm));
}
constexpr double cmToMm(double cm)
{
    return twipsToMm(cmToTwips(cm));
}
constexpr double pointsToTwips(double pt)
{
    return pt * TwipsPerPoint;
}
constexpr double twipsToPoints(double twips)
{
    return twips / TwipsPerPoint;
}

} // namespace platform::units
