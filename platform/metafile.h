#pragma once
// Windows metafiles (WMF, EMF) turned into SVG, which Qt Svg draws as vectors.
// The bytes are checked record by record and rebuilt before the converters see them,
// so a damaged or hostile file is cut short at its first bad record instead of being
// handed to libwmf or libemf2svg as it is.

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace platform::metafile {

enum class Kind { None, Wmf, Emf };

// What the first bytes say the data is (placeable or plain WMF, EMF).
Kind detect(const QByteArray &bytes);

struct Svg {
    QByteArray document;
    QRectF viewBox;   // the part of the SVG that is the metafile's frame
    QSizeF sizeTwips; // the frame's size
};

// Empty when the bytes are not a metafile that can be drawn.
std::optional<Svg> toSvg(const QByteArray &bytes);

} // namespace platform::metafile
