#include "platform/errors.h"
#include "platform/number_format.h"

#include <QtTest>

class tst_parte_entera : public QObject {
    Q_OBJECT
private slots:
    void wholePart_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<qint64>("want");
        QTest::newRow("positive") << 12.7 << qint64(12);
        QTest::newRow("negative cuts towards zero") << -12.7 << qint64(-12);
        QTest::newRow("minus half") << -0.5 << qint64(0);
        QTest::newRow("whole") << 7.0 << qint64(7);
        QTest::newRow("zero") << 0.0 << qint64(0);
        QTest::newRow("quotient 0.3 / 0.1") << 0.3 / 0.1 << qint64(3);
        QTest::newRow("just above 100") << 100.00000000000001 << qint64(100);
        QTest::newRow("just below 5") << 4.9999999999999991 << qint64(5);
        QTest::newRow("top of 32 bits") << 2147483647.9 << qint64(2147483647);
        QTest::newRow("bottom of 32 bits") << -2147483648.4 << qint64(-2147483648);
        QTest::newRow("tiny") << 1.5e-7 << qint64(0);
        QTest::newRow("tiny negative") << -2.5e-9 << qint64(0);
    }
    void wholePart()
    {
        QFETCH(double, valor);
        QFETCH(qint64, want);
        QCOMPARE(qint64(platform::numfmt::ParteEntera(valor)), want);
    }

    void overflow_data()
    {
        QTest::addColumn<double>("valor");
        QTest::newRow("2^31") << 2147483648.0;
        QTest::newRow("below -2^31") << -2147483649.0;
        QTest::newRow("exponent form") << 1e15;
    }
    void overflow()
    {
        QFETCH(double, valor);
        try {
            platform::numfmt::ParteEntera(valor);
            QFAIL("no overflow");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.number(), platform::err::Overflow);
        }
    }
};

QTEST_GUILESS_MAIN(tst_parte_entera)
#include "tst_parte_entera.moc"
