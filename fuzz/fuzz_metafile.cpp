// Metafile bytes of any shape must load as a picture or raise 481, and a loaded
// picture must draw, never crash. The bytes go the way the programs send them: checked
// here, then drawn by the converter process, so an input that makes the converter's
// libraries abort or hang is a picture that cannot be drawn, as it is for a shop.
#include "platform/errors.h"
#include "platform/metafile.h"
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
    platform::metafile::setConverter(QStringLiteral(SUITE_METAFILE_CONVERTER));
    // Well inside the fuzzer's own limit for one input (30 s), so a hang is the converter's.
    platform::metafile::setConverterTimeLimit(3000);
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
