#include "platform/pictures.h"

#include "platform/errors.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace platform {

struct Picture::Data {
    QImage image;
};

Picture Picture::fromImage(const QImage &image)
{
    Picture p;
    if (!image.isNull())
        p.d_ = std::make_shared<Data>(Data{image});
    return p;
}

bool Picture::isNull() const { return !d_; }

QSizeF Picture::naturalSizeTwips() const
{
    if (!d_)
        return {};
    return QSizeF(d_->image.width() * 15.0, d_->image.height() * 15.0);
}

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    if (!d_)
        return;
    painter.drawImage(target, d_->image);
}

QImage Picture::toImage() const { return d_ ? d_->image : QImage(); }

qint64 Picture::cacheKey() const { return d_ ? d_->image.cacheKey() : 0; }

bool Picture::isMetafile() const { return false; }

Picture loadPicture(const QString &path)
{
    if (!QFileInfo(path).isFile())
        raise(err::FileNotFound);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        raise(err::InvalidPicture);
    return Picture::fromImage(image);
}

} // namespace platform
