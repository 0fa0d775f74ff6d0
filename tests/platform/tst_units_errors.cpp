#include "platform/codepage1252.h"
#include "platform/errors.h"
#include "platform/units.h"

#include <QtTest>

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
        QTest::newRow("offset mm") << units::offsetMmToTwips(5) << 283.5;
        QTest::newRow("15 twips a pixel") << units::twipsToPixels(567) << 37.8;
        QTest::newRow("cm back") << units::twipsToCm(1134) << 2.0;
        QTest::newRow("pt") << units::pointsToTwips(12) << 240.0;
    }
    void conversions()
    {
        QFETCH(double, got);
        QFETCH(double, want);
        QVERIFY(qAbs(got - want) < 1e-9);
    }

    void errorNumbersAndTexts()
    {
        try {
            raise(err::InputPastEndOfFile);
            QFAIL("no throw");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 62);
            QCOMPARE(e.description(), QStringLiteral("La entrada pasa del final del archivo"));
        }
        QCOMPARE(errorDescription(481), QStringLiteral("Imagen no válida"));
        QCOMPARE(errorDescription(123456), QStringLiteral("Error definido por la aplicación o el objeto"));
    }

    void codePage()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::decode(all);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0xF1), QChar(u'ñ'));
        QCOMPARE(cp1252::encode(text), all);
        QCOMPARE(cp1252::encode(QStringLiteral("€ Ñ \u4E00")), QByteArray("\x80 \xD1 ?"));
    }
};

QTEST_GUILESS_MAIN(tst_units_errors)
#include "tst_units_errors.moc"
