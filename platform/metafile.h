#pragma once
// Windows metafiles (WMF, EMF) turned into SVG, which Qt Svg draws as vectors.
// The bytes are checked record by record and rebuilt before the converters see them,
// so a damaged or hostile file is cut short at its first bad record instead of being
// handed to libwmf or libemf2svg as it is. Even so those libraries (and fontconfig under
// them) can abort or loop on a file: they run in a process of their own,
// metafile-convert, under a time limit, and whatever goes wrong there is a file that
// cannot be drawn.

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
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

// The converter is metafile-convert in ../libexec/lottery-suite/ from the running
// program where the suite is installed, else beside the running program, or the program the
// environment variable SUITE_METAFILE_CONVERTER names; a program set here comes first
// (empty: back to those). Tests and fuzz targets run from elsewhere use them.
void setConverter(const QString &program);
// How long one conversion may take before the converter is killed; 0: the default, 10 s.
void setConverterTimeLimit(int msecs);

} // namespace platform::metafile
