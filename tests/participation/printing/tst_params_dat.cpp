/*
 * Checks the small text file that keeps the two printing offsets in millimetres, one to a line.
 * The offsets are held as text, exactly as read or typed, and turned into numbers when mmX, spinX
 * and their Y twins are called. Reading is lenient: whatever cannot be used gives the defaults 5
 * and 3. Writing is strict: it replaces the file and throws when it cannot.
 */
#include "participation/printing/params_dat.h"
#include "platform/errors.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using participation::ParamsDat;

namespace {
// Sets the texts as given, without the checks leeParamsDat makes, so unusable values can be tried
// too.
ParamsDat params(const QString &x, const QString &y)
{
    ParamsDat p;
    p.offset = x;
    p.OFFSETY = y;
    return p;
}
} // namespace

// The read test goes through the whole cycle of read, write and read again for each row; the other
// slots cover defaults, failures and conversion to numbers.
class tst_params_dat : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        const ParamsDat p;
        QCOMPARE(p.offset, QString("5"));
        QCOMPARE(p.OFFSETY, QString("3"));
        QCOMPARE(p.mmX(), 5.0);
        QCOMPARE(p.mmY(), 3.0);
    }

    // A file the old program wrote opens with its offsets.
    void fixture()
    {
        const ParamsDat p = participation::leeParamsDat(testsupport::fixture("history/PARAMS.DAT"));
        QCOMPARE(p, params("4", "2"));
        QCOMPARE(p.spinX(), 4);
        QCOMPARE(p.spinY(), 2);
    }

    // Both lines must be usable or neither is kept: "4" followed by "500" gives 5 and 3, not 4 and
    // 3. The roundTrips column tells whether writing the result brings back the same bytes.
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("roundTrips");
        QTest::newRow("whole numbers") << QByteArray("4\r\n2\r\n") << "4"
                                       << "2" << true;
        QTest::newRow("from the spin controls") << QByteArray(" 7\r\n 3\r\n") << " 7"
                                                << " 3" << true;
        QTest::newRow("fraction and sign") << QByteArray("4.5\r\n-2\r\n") << "4.5"
                                           << "-2" << true;
        QTest::newRow("zero") << QByteArray("0\r\n0\r\n") << "0"
                              << "0" << true;
        // The missing line end is accepted on reading, but writing ends both lines with CR LF, so
        // the bytes differ. Extra lines, as in the next row, are dropped in the same way.
        QTest::newRow("no last line end") << QByteArray("4\r\n2") << "4"
                                          << "2" << false;
        QTest::newRow("more lines") << QByteArray("4\r\n2\r\nx\r\n") << "4"
                                    << "2" << false;
        QTest::newRow("empty") << QByteArray() << "5"
                               << "3" << false;
        QTest::newRow("one line") << QByteArray("4\r\n") << "5"
                                  << "3" << false;
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << "5"
                                     << "3" << false;
        QTest::newRow("not a number") << QByteArray("abc\r\n2\r\n") << "5"
                                      << "3" << false;
        QTest::newRow("number and text") << QByteArray("4 mm\r\n2\r\n") << "5"
                                         << "3" << false;
        QTest::newRow("beyond the sheet") << QByteArray("4\r\n500\r\n") << "5"
                                          << "3" << false;
        QTest::newRow("binary") << QByteArray::fromHex("00ff1e7f0d0a80") << "5"
                                << "3" << false;
        // A line feed alone does not end a line here, so the contents do not split into two
        // offsets and the defaults apply.
        QTest::newRow("lone line feeds") << QByteArray("4\n2\n") << "5"
                                         << "3" << false;
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, roundTrips);
        QTemporaryDir dir;
        const QString path = dir.filePath(ParamsDat::Nombre);
        QVERIFY(testsupport::writeAll(path, bytes));
        const ParamsDat p = participation::leeParamsDat(path);
        QCOMPARE(p, params(x, y));
        participation::escribeParamsDat(path, p);
        QCOMPARE(testsupport::readAll(path) == bytes, roundTrips);
        // Even where the bytes changed, a second reading must give the same offsets; after
        // unusable contents the file now holds the defaults.
        QCOMPARE(participation::leeParamsDat(path), p);
    }

    // Neither case may throw; a first start without the file has to work with the defaults.
    void missingOrUnreadable()
    {
        QTemporaryDir dir;
        QCOMPARE(participation::leeParamsDat(dir.filePath("PARAMS.DAT")), ParamsDat());
        QCOMPARE(participation::leeParamsDat(dir.path()), ParamsDat()); // a folder
    }

    // Aceptar writes the boxes as they stand: " 7" after the spin control.
    void write()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("PARAMS.DAT");
        // The old contents are longer on purpose: if the file were not cut on writing, their tail
        // would remain after the new lines.
        QVERIFY(testsupport::writeAll(path, "old contents, longer than the new ones\r\n"));
        participation::escribeParamsDat(path, params(" 7", "3"));
        QCOMPARE(testsupport::readAll(path), QByteArray(" 7\r\n3\r\n"));
    }

    void writeFailure()
    {
        QTemporaryDir dir;
        try {
            // The folder "no" does not exist and is not created, so the write must fail with a
            // platform error, which callers have to handle.
            participation::escribeParamsDat(dir.filePath("no/PARAMS.DAT"), ParamsDat());
            QFAIL("no error");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.number(), platform::err::PathNotFound);
        }
    }

    // Text that is no number counts as 0 here, not as the default. The spin value is rounded half
    // to even, so 4.5 gives 4, and stops at 100, while the millimetres keep the full value.
    void spinValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("spin");
        QTest::newRow("blank and digit") << " 7" << 7.0 << 7;
        QTest::newRow("half to even") << "4.5" << 4.5 << 4;
        QTest::newRow("negative") << "-2" << -2.0 << -2;
        QTest::newRow("text") << "abc" << 0.0 << 0;
        QTest::newRow("beyond the limit") << "1e9" << 1e9 << 100;
    }
    void spinValues()
    {
        QFETCH(QString, text);
        QFETCH(double, mm);
        QFETCH(int, spin);
        const ParamsDat p = params(text, text);
        QCOMPARE(p.mmX(), mm);
        QCOMPARE(p.spinX(), spin);
        QCOMPARE(p.spinY(), spin);
    }
};

QTEST_GUILESS_MAIN(tst_params_dat)
#include "tst_params_dat.moc"
