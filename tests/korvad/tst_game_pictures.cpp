// The game logos Korvad ships: each loads as a metafile at its size, and the "90"
// pictures are the same drawings turned a quarter clockwise; every family of the game
// table has both its pictures for the slip once the program has loaded them.
#include "korvad/files/imagenes_sistema.h"
#include "korvad/lottery_game.h"
#include "korvad/module1.h"
#include "korvad_fixture.h"
#include "platform/pictures.h"

#include <QImage>
#include <QTransform>
#include <QtTest>

namespace {

QString asset(const QString &name)
{
    return QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/") + name;
}

// Whether the 3 x 3 pixels around (x, y) are all of one colour: a point well inside
// a shape, away from the smoothing at its edges.
bool uniforme(const QImage &img, int x, int y)
{
    const QRgb c = img.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.pixel(x + dx, y + dy) != c)
                return false;
    return true;
}

} // namespace

class tst_game_pictures : public QObject {
    Q_OBJECT
private slots:
    void loadsAtItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("twips");
        QTest::newRow("El Gordo") << "Gordo.wmf" << QSizeF(2268, 1134);
        QTest::newRow("El Gordo turned") << "Gordo90.wmf" << QSizeF(1134, 2268);
        QTest::newRow("Euromillones") << "Euromillones.WMF" << QSizeF(2835, 1134);
        QTest::newRow("Euromillones turned") << "Euromillones90.WMF" << QSizeF(1134, 2835);
    }
    void loadsAtItsSize()
    {
        QFETCH(QString, name);
        QFETCH(QSizeF, twips);
        const platform::Picture p = platform::loadPicture(asset(name));
        QVERIFY(!p.isNull());
        QVERIFY(p.isMetafile());
        QCOMPARE(p.naturalSizeTwips(), twips);
        // It draws something in colour, not an empty frame.
        const QImage img = p.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(img.size(), (twips / 15).toSize());
        QVERIFY(qAlpha(img.pixel(img.width() / 2, img.height() / 2)) == 255);
    }

    void turnedAQuarter_data()
    {
        QTest::addColumn<QString>("upright");
        QTest::addColumn<QString>("turned");
        QTest::newRow("El Gordo") << "Gordo.wmf"
                                  << "Gordo90.wmf";
        QTest::newRow("Euromillones") << "Euromillones.WMF"
                                      << "Euromillones90.WMF";
    }
    void turnedAQuarter()
    {
        QFETCH(QString, upright);
        QFETCH(QString, turned);
        const QImage a = platform::loadPicture(asset(upright))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32)
                             .transformed(QTransform().rotate(90));
        const QImage b =
            platform::loadPicture(asset(turned)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(a.size(), b.size());
        int compared = 0;
        QSet<QRgb> colours;
        for (int y = 2; y < a.height() - 2; y += 4) {
            for (int x = 2; x < a.width() - 2; x += 4) {
                if (!uniforme(a, x, y) || !uniforme(b, x, y))
                    continue;
                QCOMPARE(b.pixel(x, y), a.pixel(x, y));
                colours.insert(a.pixel(x, y));
                ++compared;
            }
        }
        QVERIFY(compared > 50);
        QVERIFY(colours.size() >= 4);
    }

    void everyFamilyHasItsPictures_data()
    {
        QTest::addColumn<int>("family");
        for (const korvad::GameFamilyRow &r : korvad::kGameFamilyRows)
            QTest::newRow(r.caption) << korvad::familyIndex(r.family);
    }
    void everyFamilyHasItsPictures()
    {
        QFETCH(int, family);
        KorvadFixture f;
        f.app.loadGamePictures();
        const korvad::GamePictures p =
            korvad::picturesOf(korvad::GameFamily(family), f.app.module1().TablaImagenesJuego);
        QVERIFY(!p.arriba.isNull());
        QVERIFY(!p.girada.isNull());
        const QSize arriba = p.arriba.toImage().size();
        QVERIFY(arriba.width() > arriba.height());
        QCOMPARE(p.girada.toImage().size(), arriba.transposed());
    }
};

QTEST_MAIN(tst_game_pictures)
#include "tst_game_pictures.moc"
