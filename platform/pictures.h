#pragma once
// Pictures as the image controls and the printer use them: raster files through Qt's
// image readers, metafiles (WMF, EMF) as vector drawings. A Picture is cheap to copy
// (shared data); drawing the same Picture many times into one document embeds it once.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

namespace platform {

class Picture {
public:
    Picture() = default;
    static Picture fromImage(const QImage &image);

    bool isNull() const;
    // Natural size in twips: pixels x 15 at 96 dpi (whatever resolution the file
    // records), a metafile's own frame.
    QSizeF naturalSizeTwips() const;
    // Stretches the picture into `target` (in the painter's coordinates); metafiles
    // are drawn as vectors.
    void draw(QPainter &painter, const QRectF &target) const;
    // A raster form: the image itself, or a metafile rendered once at its natural size
    // (transparent where it draws nothing).
    QImage toImage() const;
    // The same key for copies of one loaded picture.
    qint64 cacheKey() const;
    bool isMetafile() const;

    struct Data;

private:
    std::shared_ptr<const Data> d_;
    friend Picture pictureFromData(const QByteArray &bytes);
};

// Far beyond any picture a slip carries; also all the metafile converter takes.
inline constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;

// Loads a picture file (BMP, JPEG, GIF, PNG, ICO, CUR, WMF placeable or plain, EMF),
// recognised by its content, not its name: error 53 when it is missing (or a folder),
// 75 when it cannot be read, 481 when it is not a picture, not a regular file (a
// device, a FIFO) or larger than MaxPictureFileBytes.
Picture loadPicture(const QString &path);

// The same for bytes already in memory: 481 when they are not a picture.
Picture pictureFromData(const QByteArray &bytes);

} // namespace platform
