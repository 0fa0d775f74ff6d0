/*
 * Turns picture bytes into a value that can be drawn, measured in twips or rasterised. loadPicture
 * reads a file and passes its bytes to pictureFromData, which tries metafiles first, by way of
 * SVG, and otherwise has Qt decode a listed bitmap format. The result sits in a Data block behind
 * a shared pointer; a set svg marks a metafile, and draw and toImage branch on it.
 */
#include "platform/pictures.h"

#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/metafile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

// An inch is 1440 twips and 96 pixels, so an image 100 pixels wide measures 1500 twips.
constexpr double TwipsPerPixel = 15.0;
// Largest side of a metafile's raster form; a crafted frame must not ask for gigabytes.
constexpr int MaxRasterSide = 4096;

// Keys of metafiles are negative so they never meet a QImage's key.
qint64 nextMetafileKey()
{
    // Counts from 1, so the first key is -1 and 0 stays free for a null Picture; being atomic, it
    // gives no key twice across threads.
    static std::atomic<qint64> last{0};
    return -(++last);
}

bool isPictureFormat(const QByteArray &format)
{
    static const QByteArray formats[] = {"bmp", "jpeg", "jpg", "gif", "png", "ico", "cur"};
    return std::find(std::begin(formats), std::end(formats), format.toLower()) != std::end(formats);
}

} // namespace

struct Picture::Data {
    QImage image;
    // Metafiles: the parsed drawing, kept so that every draw only walks it. Like every
    // painting, drawing happens on the window thread.
    std::unique_ptr<QSvgRenderer> svg;
    QSizeF sizeTwips;
    qint64 key = 0;
    // Guards raster, which the const toImage fills on its first call and reuses afterwards.
    mutable std::once_flag rasterOnce;
    mutable QImage raster;
};

Picture Picture::fromImage(const QImage &image)
{
    Picture p;
    // A null image gives a null Picture, with no Data at all.
    if (!image.isNull()) {
        auto d = std::make_shared<Data>();
        d->image = image;
        d->sizeTwips = QSizeF(image.width() * TwipsPerPixel, image.height() * TwipsPerPixel);
        d->key = image.cacheKey();
        p.d_ = std::move(d);
    }
    return p;
}

bool Picture::isNull() const
{
    return !d_;
}

QSizeF Picture::naturalSizeTwips() const
{
    return d_ ? d_->sizeTwips : QSizeF();
}

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    if (!d_)
        return;
    if (d_->svg) {
        // Rendering may change the painter's state, so the caller gets it back as it was.
        painter.save();
        d_->svg->render(&painter, target);
        painter.restore();
        return;
    }
    painter.drawImage(target, d_->image);
}

QImage Picture::toImage() const
{
    if (!d_)
        return {};
    if (!d_->svg)
        return d_->image;
    std::call_once(d_->rasterOnce, [this] {
        QSizeF px = d_->sizeTwips / TwipsPerPixel;
        const double largest = std::max(px.width(), px.height());
        // Both sides shrink by one factor, keeping the proportions: 8192 by 2048 pixels becomes
        // 4096 by 1024. The floor of 1 below keeps a very thin drawing from rounding to an empty
        // image.
        if (largest > MaxRasterSide)
            px *= MaxRasterSide / largest;
        const QSize size(std::max(1, int(std::lround(px.width()))),
                         std::max(1, int(std::lround(px.height()))));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        d_->svg->render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        d_->raster = image;
    });
    return d_->raster;
}

qint64 Picture::cacheKey() const
{
    return d_ ? d_->key : 0;
}

bool Picture::isMetafile() const
{
    return d_ && d_->svg;
}

Picture pictureFromData(const QByteArray &bytes)
{
    if (metafile::detect(bytes) != metafile::Kind::None) {
        std::optional<metafile::Svg> svg = metafile::toSvg(bytes);
        if (!svg)
            raise(err::InvalidPicture);
        auto d = std::make_shared<Picture::Data>();
        d->svg = std::make_unique<QSvgRenderer>(svg->document);
        if (!d->svg->isValid())
            raise(err::InvalidPicture);
        // Must precede any drawing, as render maps this box onto the target rectangle.
        d->svg->setViewBox(svg->viewBox);
        d->sizeTwips = svg->sizeTwips;
        d->key = nextMetafileKey();
        Picture p;
        p.d_ = std::move(d);
        return p;
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // There is no file name here, so the bytes alone decide the format.
    reader.setDecideFormatFromContent(true);
    // Turns away, before decoding, other formats that Qt's plugins could read; unrecognised data
    // has an empty format and fails here too.
    if (!isPictureFormat(reader.format()))
        raise(err::InvalidPicture);
    const QImage image = reader.read();
    if (image.isNull())
        raise(err::InvalidPicture);
    return Picture::fromImage(image);
}

Picture loadPicture(const QString &path)
{
    const QFileInfo info(path);
    // An empty path, a missing file and a folder all give the same error.
    if (path.isEmpty() || !info.exists() || info.isDir())
        raise(err::FileNotFound);
    QByteArray bytes;
    try {
        bytes =
            fileaccess::readRegularFile(path, MaxPictureFileBytes, err::InvalidPicture, err::InvalidPicture);
    } catch (const RuntimeError &e) {
        // Gone or unreadable between the look and the open.
        if (e.number() == err::InvalidPicture || e.number() == err::FileNotFound)
            throw;
        // Other read errors are reported under this one number.
        raise(err::PathFileAccessError);
    }
    return pictureFromData(bytes);
}

} // namespace platform
