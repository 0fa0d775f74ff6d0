// Metafile bytes of any shape must load as a picture or raise 481, and a loaded
// picture must draw, never crash.
#include "platform/errors.h"
#include "platform/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const platform::Picture picture = platform::pictureFromData(bytes);
        QImage page(48, 32, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        picture.draw(painter, QRectF(2, 2, 44, 28));
    } catch (const platform::RuntimeError &e) {
        if (e.number() != platform::err::InvalidPicture)
            std::abort();
    }
    return 0;
}
