#pragma once
// Pictures as the image controls and the printer use them: raster files through Qt's
// image readers, metafiles (WMF, EMF) as vector drawings. A Picture is cheap to copy
// (shared data); drawing the same Picture many times into one document embeds it once.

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
    // Natural size in twips: pixels x 15 at 96 dpi, a metafile's own frame.
    QSizeF naturalSizeTwips() const;
    // Stretches the picture into `target` (in the painter's coordinates).
    void draw(QPainter &painter, const QRectF &target) const;
    // A raster form: the image itself, or a metafile rendered at its natural size.
    QImage toImage() const;
    // The same key for copies of one loaded picture.
    qint64 cacheKey() const;
    bool isMetafile() const;

    struct Data;

private:
    std::shared_ptr<const Data> d_;
    friend Picture loadPicture(const QString &path);
};

// Loads a picture file: error 53 when it is missing, 481 when it is not a picture.
Picture loadPicture(const QString &path);

} // namespace platform
