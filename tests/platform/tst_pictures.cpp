#include "platform/errors.h"
#include "platform/metafile.h"
#include "platform/pictures.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPainter>
#include <QScopeGuard>
#include <QtEndian>
#include <QtTest>
#include <functional>
#include <limits>
#include <sys/stat.h>

using namespace platform;

namespace {
using testsupport::errorOf;

// A width x height picture: red left half, blue right half.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return image;
}

QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        qWarning() << "cannot write" << format << writer.errorString();
    return bytes;
}

// A cursor file is an icon file with type 2 and a hot spot where the icon has planes and depth.
QByteArray cursorFrom(QByteArray ico)
{
    ico[2] = 2;
    ico[10] = 1; // hot spot x
    ico[11] = 0;
    ico[12] = 1; // hot spot y
    ico[13] = 0;
    return ico;
}

bool near(QRgb got, QColor want)
{
    const QColor c(got);
    return qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40 &&
           qAbs(c.blue() - want.blue()) < 40;
}

} // namespace

class tst_pictures : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString made(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        testsupport::writeAll(path, bytes);
        return path;
    }

private slots:
    void naturalSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSizeF>("twips");
        QTest::addColumn<bool>("metafile");
        using testsupport::fixture;
        QTest::newRow("placeable wmf, 1440 a unit")
            << fixture("pictures/placeable.wmf") << QSizeF(2880, 1440) << true;
        QTest::newRow("plain wmf, window in pixels")
            << fixture("pictures/plain.wmf") << QSizeF(4500, 3000) << true;
        QTest::newRow("emf frame in 0.01 mm") << fixture("pictures/frame.emf") << QSizeF(2880, 1440) << true;
        QTest::newRow("gif") << fixture("pictures/small.gif") << QSizeF(60, 30) << false;

        QImage dense = halves(40, 16);
        dense.setDotsPerMeterX(11811); // 300 dpi: the size is still counted at 96
        dense.setDotsPerMeterY(11811);
        QTest::newRow("bmp") << made("a.bmp", encode(halves(4, 3), "bmp")) << QSizeF(60, 45) << false;
        QTest::newRow("jpeg at 300 dpi") << made("b.jpg", encode(dense, "jpeg")) << QSizeF(600, 240) << false;
        QTest::newRow("ico") << made("c.ico", encode(halves(16, 8), "ico")) << QSizeF(240, 120) << false;
        QTest::newRow("cur") << made("d.cur", cursorFrom(encode(halves(8, 16), "ico"))) << QSizeF(120, 240)
                             << false;
        QTest::newRow("jpeg named bmp, upper case")
            << made("LOGO.BMP", encode(halves(30, 20), "jpeg")) << QSizeF(450, 300) << false;
    }
    void naturalSize()
    {
        QFETCH(QString, path);
        QFETCH(QSizeF, twips);
        QFETCH(bool, metafile);
        const Picture picture = loadPicture(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.isMetafile(), metafile);
        QCOMPARE(picture.naturalSizeTwips(), twips);
        const QImage image = picture.toImage();
        QCOMPARE(image.size(), (twips / 15).toSize());
        // Left half red, right half blue (the ellipse's middle), as the samples draw.
        QVERIFY(near(image.pixel(image.width() / 4, image.height() / 2), Qt::red));
        QVERIFY(near(image.pixel(image.width() * 3 / 4, image.height() / 2), Qt::blue));
    }

    void metafileDrawsIntoTarget_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("placeable wmf") << testsupport::fixture("pictures/placeable.wmf");
        QTest::newRow("plain wmf") << testsupport::fixture("pictures/plain.wmf");
        QTest::newRow("emf") << testsupport::fixture("pictures/frame.emf");
    }
    void metafileDrawsIntoTarget()
    {
        QFETCH(QString, path);
        const Picture picture = loadPicture(path);
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            // Stretched to a frame of other proportions than the picture's, away from the corner.
            picture.draw(painter, QRectF(40, 20, 120, 60));
        }
        QVERIFY(near(page.pixel(70, 50), Qt::red));
        QVERIFY(near(page.pixel(130, 50), Qt::blue));
        QVERIFY(near(page.pixel(43, 23), Qt::red));    // the rectangle reaches the frame's corner
        QVERIFY(near(page.pixel(156, 23), Qt::white)); // the ellipse does not
        for (QPoint outside : {QPoint(20, 50), QPoint(180, 50), QPoint(100, 10), QPoint(100, 90)})
            QVERIFY2(near(page.pixel(outside), Qt::white),
                     qPrintable(QString("at %1,%2").arg(outside.x()).arg(outside.y())));
    }

    // Logos drawn as metafiles often carry a bitmap; it must reach the drawing too.
    void metafileBitmap_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("wmf") << testsupport::fixture("pictures/bitmap.wmf");
        QTest::newRow("emf") << testsupport::fixture("pictures/bitmap.emf");
    }
    void metafileBitmap()
    {
        QFETCH(QString, path);
        const Picture picture = loadPicture(path);
        QCOMPARE(picture.naturalSizeTwips(), QSizeF(1440, 1440));
        QImage page(100, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            picture.draw(painter, QRectF(0, 0, 100, 100));
        }
        QVERIFY(near(page.pixel(75, 50), QColor(0, 160, 0)));
        QVERIFY(near(page.pixel(25, 90), Qt::white));
    }

    // The frame is the picture's, not the extent of what it draws.
    void metafileKeepsItsFrame()
    {
        const Picture picture = loadPicture(testsupport::fixture("pictures/corner.wmf"));
        QCOMPARE(picture.naturalSizeTwips(), QSizeF(2880, 1440));
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            picture.draw(painter, QRectF(0, 0, 200, 100));
        }
        QVERIFY(near(page.pixel(20, 10), Qt::red));
        QVERIFY(near(page.pixel(60, 40), Qt::white));
        QVERIFY(near(page.pixel(150, 80), Qt::white));
    }

    // A bitmap the converter cannot safely decode is left out; the rest still draws.
    void unsoundBitmapIsLeftOut()
    {
        const Picture picture = loadPicture(testsupport::fixture("pictures/bad_bitmap.wmf"));
        QCOMPARE(picture.naturalSizeTwips(), QSizeF(1440, 1440));
        QImage page(100, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            picture.draw(painter, QRectF(0, 0, 100, 100));
        }
        QVERIFY2(near(page.pixel(75, 50), Qt::white), qPrintable(QColor(page.pixel(75, 50)).name()));
    }

    void copiesShareOneKey()
    {
        const Picture wmf = loadPicture(testsupport::fixture("pictures/placeable.wmf"));
        const Picture copy = wmf;
        QCOMPARE(copy.cacheKey(), wmf.cacheKey());
        QVERIFY(wmf.cacheKey() != 0);
        QCOMPARE(copy.toImage().cacheKey(), wmf.toImage().cacheKey()); // rendered once
        const Picture again = loadPicture(testsupport::fixture("pictures/placeable.wmf"));
        QVERIFY(again.cacheKey() != wmf.cacheKey());

        const Picture gif = loadPicture(testsupport::fixture("pictures/small.gif"));
        QCOMPARE(Picture(gif).cacheKey(), gif.cacheKey());
        QVERIFY(gif.cacheKey() != wmf.cacheKey());
        QVERIFY(Picture().isNull());
        QCOMPARE(Picture().cacheKey(), 0);
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        using testsupport::fixture;
        const QByteArray emf = testsupport::readAll(fixture("pictures/frame.emf"));
        QByteArray zeroInch = testsupport::readAll(fixture("pictures/placeable.wmf"));
        zeroInch[14] = 0;
        zeroInch[15] = 0;
        QTest::newRow("text named bmp") << fixture("pictures/not_a_picture.bmp") << err::InvalidPicture;
        QTest::newRow("empty") << made("empty.gif", {}) << err::InvalidPicture;
        QTest::newRow("emf header cut") << made("cut.emf", emf.left(60)) << err::InvalidPicture;
        QTest::newRow("placeable wmf without unit") << made("zero.wmf", zeroInch) << err::InvalidPicture;
        QTest::newRow("gif header only")
            << made("head.gif", testsupport::readAll(fixture("pictures/small.gif")).left(13))
            << err::InvalidPicture;
        QTest::newRow("svg is not a picture here")
            << made("x.wmf", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>")
            << err::InvalidPicture;
        QTest::newRow("missing") << dir_.filePath("none.bmp") << err::FileNotFound;
        QTest::newRow("folder") << dir_.path() << err::FileNotFound;
        // Names a file may hold that are no picture file: refused before anything is read.
        QTest::newRow("device that never ends") << QStringLiteral("/dev/zero") << err::InvalidPicture;
        const QString fifo = dir_.filePath("fifo.bmp");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QTest::newRow("FIFO nobody writes") << fifo << err::InvalidPicture;
        const QString huge = made("huge.bmp", "BM");
        QVERIFY(QFile::resize(huge, MaxPictureFileBytes + 1));
        QTest::newRow("past the size limit") << huge << err::InvalidPicture;
        QTest::newRow("empty path") << QString() << err::FileNotFound;
    }
    void badFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, error);
        QCOMPARE(errorOf([&] { loadPicture(path); }), error);
    }

    // A picture file right at the size limit is still read whole.
    void pictureAtTheSizeLimit()
    {
        const QString path = made("limit.bmp", encode(halves(8, 4), "bmp"));
        QVERIFY(QFile::resize(path, MaxPictureFileBytes));
        const Picture p = loadPicture(path);
        QCOMPARE(p.naturalSizeTwips(), QSizeF(8 * 15, 4 * 15));
    }

    // Every cut and a run of flipped bytes of each metafile either loads or gives 481.
    void damagedMetafilesNeverCrash_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("placeable wmf") << testsupport::fixture("pictures/placeable.wmf");
        QTest::newRow("plain wmf") << testsupport::fixture("pictures/plain.wmf");
        QTest::newRow("emf") << testsupport::fixture("pictures/frame.emf");
        QTest::newRow("wmf with bitmap and text") << testsupport::fixture("pictures/bitmap.wmf");
        QTest::newRow("emf with bitmap and text") << testsupport::fixture("pictures/bitmap.emf");
        // Found by fuzzing: drawn in the program's own process, libemf2svg led fontconfig
        // into a failed assertion that ended the program.
        QTest::newRow("emf that aborted the program") << testsupport::fixture("pictures/metafile-abort.emf");
    }
    void damagedMetafilesNeverCrash()
    {
        QFETCH(QString, path);
        const QByteArray bytes = testsupport::readAll(path);
        QImage page(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&page);
        auto tryOne = [&](const QByteArray &damaged) {
            try {
                const Picture p = pictureFromData(damaged);
                p.draw(painter, QRectF(0, 0, 64, 64));
                p.toImage();
            } catch (const RuntimeError &e) {
                QCOMPARE(e.number(), err::InvalidPicture);
            }
        };
        for (qsizetype n = 0; n < bytes.size(); ++n)
            tryOne(bytes.left(n));
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            QByteArray damaged = bytes;
            damaged[at] = char(~damaged[at]);
            tryOne(damaged);
        }
    }

    // An EMF with no frame whose bounds span the whole 32-bit range: its size is
    // worked out without overflowing (the sanitizer build stops on that), and it loads
    // at that size or gives 481.
    void emfBoundsAcrossTheWholeRange()
    {
        QByteArray bytes = testsupport::readAll(testsupport::fixture("pictures/frame.emf"));
        QVERIFY(bytes.size() >= 88);
        const qint32 corners[8] = {std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max(),
                                   std::numeric_limits<qint32>::max(),
                                   0,
                                   0,
                                   0,
                                   0};
        for (int i = 0; i < 8; ++i)
            qToLittleEndian<qint32>(corners[i], bytes.data() + 8 + 4 * i);
        try {
            const Picture p = pictureFromData(bytes);
            QCOMPARE(p.naturalSizeTwips(), QSizeF(4294967296.0 * 15, 4294967296.0 * 15));
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), err::InvalidPicture);
        }
    }

    // Whatever becomes of the converter, the caller gets 481 and goes on; a converter
    // that hangs is killed at the time limit, one that floods its output is cut off.
    void converterFailures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("aborts") << "kill -ABRT $$";
        QTest::newRow("crashes") << "kill -SEGV $$";
        QTest::newRow("fails") << "exit 1";
        QTest::newRow("hangs") << "exec sleep 60";
        QTest::newRow("hangs without reading") << "exec sleep 60 </dev/null";
        QTest::newRow("hangs with its output closed") << "exec sleep 60 >&-";
        QTest::newRow("writes nothing") << "cat >/dev/null";
        QTest::newRow("writes no drawing") << "cat >/dev/null; printf 'no drawing'";
        QTest::newRow("writes for ever") << "exec cat /dev/zero";
        QTest::newRow("missing") << QString();
    }
    void converterFailures()
    {
        QFETCH(QString, script);
        const QString program = dir_.filePath("converter.sh");
        if (!script.isEmpty()) {
            made("converter.sh", "#!/bin/sh\n" + script.toUtf8() + "\n");
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            QFile::remove(program);
        }
        metafile::setConverter(program);
        metafile::setConverterTimeLimit(1500);
        auto restore = qScopeGuard([] {
            metafile::setConverter({});
            metafile::setConverterTimeLimit(0);
        });
        QElapsedTimer clock;
        clock.start();
        for (const char *name : {"pictures/placeable.wmf", "pictures/plain.wmf", "pictures/frame.emf"})
            QCOMPARE(errorOf([&] { loadPicture(testsupport::fixture(name)); }), err::InvalidPicture);
        QVERIFY2(clock.elapsed() < 20000, "the converter was not stopped at its time limit");
        restore.dismiss();
        metafile::setConverter({});
        metafile::setConverterTimeLimit(0);
        // The real converter still draws the same file afterwards.
        QVERIFY(loadPicture(testsupport::fixture("pictures/frame.emf")).isMetafile());
    }

    // Installed, the converter lies in libexec/lottery-suite/ beside the programs' bin/.
    void installedConverterIsFound()
    {
        const QByteArray real = qgetenv("SUITE_METAFILE_CONVERTER");
        QVERIFY2(!real.isEmpty(), "the test runs with the built converter named");
        const QString libexec = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../libexec");
        const QString installed = libexec + "/lottery-suite/metafile-convert";
        QVERIFY(!QFileInfo::exists(installed));
        qunsetenv("SUITE_METAFILE_CONVERTER");
        auto restore = qScopeGuard([&] {
            qputenv("SUITE_METAFILE_CONVERTER", real);
            QDir(libexec).removeRecursively();
        });
        const QString wmf = testsupport::fixture("pictures/placeable.wmf");
        // Nothing beside the test's executable draws it.
        QCOMPARE(errorOf([&] { loadPicture(wmf); }), err::InvalidPicture);
        QVERIFY(QDir().mkpath(libexec + "/lottery-suite"));
        QVERIFY(QFile::link(QString::fromLocal8Bit(real), installed));
        bool drawn = false;
        QCOMPARE(errorOf([&] { drawn = loadPicture(wmf).isMetafile(); }), 0);
        QVERIFY(drawn);
    }

    void fromImage()
    {
        const Picture p = Picture::fromImage(halves(10, 20));
        QCOMPARE(p.naturalSizeTwips(), QSizeF(150, 300));
        QVERIFY(!p.isMetafile());
        QVERIFY(Picture::fromImage(QImage()).isNull());
    }
};

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
