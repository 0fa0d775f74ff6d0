#pragma once
// The figures of a slip design: positions and sizes in the window's centimetres, each
// with the millimetres the file gave for it (or the twips the design gave it) while it
// keeps its value. Single-precision centimetres and millimetres are not one exact
// ratio apart, so not every millimetre figure of a file has centimetres that give it
// back, and the window's twips give other last digits through its centimetres than
// through its millimetre scale; an object left where it was is written with the figure
// it came with, byte for byte. A new value drops that figure: it is written as the
// window writes a moved object.

#include "platform/units.h"

#include <QRectF>
#include <optional>

namespace participation {

class Cifra {
public:
    constexpr Cifra() = default;
    constexpr Cifra(float cm) : cm_(cm) {}
    Cifra(const Cifra &) = default;
    // Taking another figure: one that brings its file figure takes it; one that brings
    // none keeps ours while the value stays the same.
    Cifra &operator=(const Cifra &o)
    {
        if (o.mm_ || !mismoValor(o.cm_))
            mm_ = o.mm_;
        cm_ = o.cm_;
        return *this;
    }
    Cifra &operator+=(float d) { return *this = Cifra(cm_ + d); }
    Cifra &operator-=(float d) { return *this = Cifra(cm_ - d); }

    // The centimetres `cm` with the millimetres `mm` a file gave (or a design) for them.
    static Cifra conMm(float cm, float mm)
    {
        Cifra c(cm);
        c.mm_ = mm;
        return c;
    }
    // A figure of the design in twips, in centimetres of `twipsPorCm` twips; the
    // millimetres are the ones the window's millimetre scale gives for those twips.
    static Cifra deTwips(double twips, double twipsPorCm);

    operator float() const { return cm_; }
    float cm() const { return cm_; }
    // The millimetres the figure came with, while it keeps its value.
    const std::optional<float> &mmOriginal() const { return mm_; }
    // The same figure in another centimetre of the same window (Korvad keeps its shapes
    // and lines in centimetres of 567 twips, its file's in those of its scale).
    Cifra enOtroCm(float cm) const
    {
        Cifra c(cm);
        c.mm_ = mm_;
        return c;
    }

private:
    bool mismoValor(float v) const { return v == cm_; }

    float cm_ = 0;
    std::optional<float> mm_;
};

// Height, left, top, width of a frame, picture, shape or box, in the window's
// centimetres.
struct MarcoCm {
    Cifra Left;
    Cifra Top;
    Cifra Width;
    Cifra Height;
    bool operator==(const MarcoCm &o) const
    {
        return float(Left) == float(o.Left) && float(Top) == float(o.Top) && float(Width) == float(o.Width) &&
               float(Height) == float(o.Height);
    }
};

// The end points of a line, in the window's centimetres.
struct LineaCm {
    Cifra X1;
    Cifra Y1;
    Cifra X2;
    Cifra Y2;
    bool operator==(const LineaCm &o) const
    {
        return float(X1) == float(o.X1) && float(Y1) == float(o.Y1) && float(X2) == float(o.X2) &&
               float(Y2) == float(o.Y2);
    }
};

// What the files hold of a figure: single-precision millimetres of the window's
// millimetre scale, for centimetres of `twipsPorCm` twips. Raises 6 beyond single range.
float mmDeCifra(const Cifra &c, double twipsPorCm);
// The figure of the file's millimetres.
Cifra cifraDeMm(float mm, double twipsPorCm);

// A figure of the design surface given in twips: its centimetres of 567 twips, with
// the millimetres the old window's scale gives the twips themselves, which a file
// saved unchanged holds.
inline Cifra cifraDeTwips(double twips)
{
    return Cifra::deTwips(twips, platform::units::TwipsPerCm);
}

// A frame on any device: `devicePerTwip` device units a twip (1/15 on the screen, 1 for
// twips).
QRectF deviceRect(const MarcoCm &r, double devicePerTwip);

} // namespace participation
