#pragma once
// The measures the old programs work in. The design surface keeps centimetres, the
// printer twips, the screen pixels. The conversions are not all the same exact
// ratio, because the old programs did not use one: a centimetre is 567 twips (the
// window's scale), a millimetre in a design file is 1440 / 25.4 twips (the window's
// millimetre scale), and a millimetre of a print offset is 56.7 twips.

namespace platform::units {

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerCm = 567.0;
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
constexpr double cmToPixels(double cm)
{
    return twipsToPixels(cmToTwips(cm));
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
