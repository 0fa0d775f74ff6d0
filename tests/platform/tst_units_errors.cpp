/*
 * Checks the unit conversions, the Spanish error texts and the Windows-1252 codec against values
 * written out by hand. A slot ending in _data fills a table and the slot of the same name runs
 * once for each row, so a new case is usually one more row. Doubles are compared within a
 * tolerance, Singles bit by bit and pixels as whole numbers. No state is shared between the tests,
 * so they can run in any order.
 */
#include "platform/codepage1252.h"
#include "platform/errors.h"
#include "platform/units.h"

#include <QtTest>
#include <cstring>
#include <type_traits>

using namespace platform;

class tst_units_errors : public QObject {
    Q_OBJECT
private slots:
    void conversions_data()
    {
        QTest::addColumn<double>("got");
        QTest::addColumn<double>("want");
        QTest::newRow("1 cm") << units::cmToTwips(1) << 567.0;
        QTest::newRow("1 inch of mm") << units::mmToTwips(25.4) << 1440.0;
        // Offsets count 56.7 twips to the millimetre (5 * 56.7 = 283.5), while mmToTwips goes by
        // the inch, 1440 / 25.4 = 56.69, so the two must not be merged.
        QTest::newRow("offset mm") << units::offsetMmToTwips(5) << 283.5;
        QTest::newRow("15 twips a pixel") << units::twipsToPixels(567) << 37.8;
        QTest::newRow("cm back") << units::twipsToCm(1134) << 2.0;
        QTest::newRow("pt") << units::pointsToTwips(12) << 240.0;
        QTest::newRow("Korvad's design cm of the inch") << units::inchCmToTwips(2.54) << 1440.0;
        QTest::newRow("Korvad's design cm back") << units::twipsToInchCm(1440) << 2.54;
        // 1440 / 2.54 is about 566.93, so the difference is about -0.07 twips.
        QTest::newRow("the two centimetres differ")
            << units::TwipsPerInchCm - units::TwipsPerCm << 1440.0 / 2.54 - 567.0;
    }
    void conversions()
    {
        QFETCH(double, got);
        QFETCH(double, want);
        // The tolerance absorbs binary rounding yet stays far below the 0.07 twips between the two
        // centimetres.
        QVERIFY(qAbs(got - want) < 1e-9);
    }

    // The surface's centimetres are Singles: the same value the old window's single
    // division gave, not a double rounded later, and exact where a Single can be.
    void singleCentimetres_data()
    {
        QTest::addColumn<float>("twips");
        QTest::addColumn<float>("want");
        QTest::newRow("1 cm") << 567.0f << 1.0f;
        QTest::newRow("a grip of 100 twips") << 100.0f << 100.0f / 567.0f;
        QTest::newRow("a mouse position with a fraction") << 1234.5f << 1234.5f / 567.0f;
        QTest::newRow("negative") << -15.0f << -15.0f / 567.0f;
        QTest::newRow("the wizard's help panel") << 5610.0f << 5610.0f / 567.0f;
        QTest::newRow("0") << 0.0f << 0.0f;
    }
    void singleCentimetres()
    {
        QFETCH(float, twips);
        QFETCH(float, want);
        const float got = units::twipsToCmF(twips);
        QCOMPARE(got, want); // QCOMPARE on floats is fuzzy: also compare the bits
        QCOMPARE(std::memcmp(&got, &want, sizeof got), 0);
        // Even an int argument must give a float; a double overload would stop the build here.
        static_assert(std::is_same_v<decltype(units::twipsToCmF(0)), float>);
    }

    // Whole pixels: the nearest where a window rounds, the ones below where the old
    // forms' integer division cut them (towards zero, as integer division does).
    void wholePixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<int>("truncated");
        QTest::newRow("a whole pixel") << 3450 << 230 << 230;
        QTest::newRow("under a half") << 7 << 0 << 0;
        QTest::newRow("over a half") << 8 << 1 << 0;
        QTest::newRow("nearly two") << 29 << 2 << 1;
        QTest::newRow("the dates window") << 7470 << 498 << 498;
        // -8 / 15 is -0.53: the nearest pixel is -1, but cutting towards zero gives 0.
        QTest::newRow("negative over a half") << -8 << -1 << 0;
        QTest::newRow("negative") << -20 << -1 << -1;
    }
    void wholePixels()
    {
        QFETCH(int, twips);
        QFETCH(int, rounded);
        QFETCH(int, truncated);
        QCOMPARE(units::twipsToPixelsRounded(twips), rounded);
        QCOMPARE(units::twipsToPixelsTruncated(twips), truncated);
        // Going back gives the twips of the whole pixels only: 29 twips are cut to 1 pixel, which
        // returns as 15.
        QCOMPARE(units::wholePixelsToTwips(truncated), truncated * 15);
    }
    void wholePixelsOfCentimetres()
    {
        QCOMPARE(units::cmToPixelsRounded(2.9), 110); // 109.62 pixels
        QCOMPARE(units::cmToPixelsRounded(-50), -1890);
        QCOMPARE(units::twipsToPixelsRounded(22.5), 2); // a half away from zero
        QCOMPARE(units::twipsToPixelsRounded(-22.5), -2);
    }

    void errorNumbersAndTexts()
    {
        // If nothing is thrown, QFAIL ends the test as failed.
        try {
            raise(err::InputPastEndOfFile);
            QFAIL("no throw");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 62);
            QCOMPARE(e.description(), QStringLiteral("La entrada pasa del final del archivo"));
        }
        QCOMPARE(errorDescription(481), QStringLiteral("Imagen no válida"));
        // A number with no text of its own gets the general message.
        QCOMPARE(errorDescription(123456), QStringLiteral("Error definido por la aplicación o el objeto"));
    }

    void codePage()
    {
        // All 256 bytes must survive the round trip, so decode has to give a different character
        // for each one, including the bytes Windows-1252 leaves undefined.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::decode(all);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0xF1), QChar(u'ñ'));
        QCOMPARE(cp1252::encode(text), all);
        // A character outside the code page becomes a question mark.
        QCOMPARE(cp1252::encode(QStringLiteral("€ Ñ \u4E00")), QByteArray("\x80 \xD1 ?"));
    }
};

QTEST_GUILESS_MAIN(tst_units_errors)
#include "tst_units_errors.moc"
