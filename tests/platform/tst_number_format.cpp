#include "platform/errors.h"
#include "platform/number_format.h"
#include "support/test_support.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace platform;

namespace {
using testsupport::errorOf;
} // namespace

class tst_number_format : public QObject {
    Q_OBJECT
private slots:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("want");
        QTest::newRow("plain") << "12.5" << 12.5;
        QTest::newRow("print form") << " 5.4 " << 5.4;
        QTest::newRow("no leading zero") << " .6 " << 0.6;
        QTest::newRow("negative") << "-.5 " << -0.5;
        QTest::newRow("blanks inside") << " 1 2\t3\n4" << 1234.0;
        QTest::newRow("blank after sign") << "- 7" << -7.0;
        QTest::newRow("stops at comma") << "3,75" << 3.0;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "1E+07" << 1e7;
        QTest::newRow("D exponent") << "25d-1" << 2.5;
        QTest::newRow("bare E") << "4e" << 4.0;
        QTest::newRow("E without digits") << "4e+x" << 4.0;
        QTest::newRow("carriage return ends") << "12\r3" << 12.0;
        QTest::newRow("text") << "abc" << 0.0;
        QTest::newRow("design text") << "Introduzca código" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("double sign") << "--5" << 0.0;
        QTest::newRow("leading zeros") << "07" << 7.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex 16-bit") << "&HFFFF" << -1.0;
        QTest::newRow("hex 32-bit") << "&H10000" << 65536.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("underflow") << "1e-400" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, want);
        QCOMPARE(numfmt::val(text), want);
    }

    void valOverflow()
    {
        QCOMPARE(errorOf([] { numfmt::val(u"1e400"); }), err::Overflow);
        QCOMPARE(errorOf([] { numfmt::val(u"&H123456789"); }), err::Overflow);
    }

    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<double>("want");
        QTest::addColumn<int>("error");
        QTest::newRow("measure") << " 12.34567 "
                                 << "." << 12.34567 << 0;
        QTest::newRow("no leading zero") << " .6 "
                                         << "." << 0.6 << 0;
        QTest::newRow("trailing point") << "5."
                                        << "." << 5.0 << 0;
        QTest::newRow("exponent") << "-1.5E-07"
                                  << "." << -1.5e-7 << 0;
        QTest::newRow("regional comma") << "2,5"
                                        << "," << 2.5 << 0;
        QTest::newRow("point under comma") << "2.5"
                                           << "," << 0.0 << 13;
        QTest::newRow("empty") << ""
                               << "." << 0.0 << 13;
        QTest::newRow("blanks only") << "   "
                                     << "." << 0.0 << 13;
        QTest::newRow("trailing text") << "12cm"
                                       << "." << 0.0 << 13;
        QTest::newRow("blank inside") << "1 2"
                                      << "." << 0.0 << 13;
        QTest::newRow("sign only") << "-"
                                   << "." << 0.0 << 13;
        QTest::newRow("bare exponent") << "1e"
                                       << "." << 0.0 << 13;
        QTest::newRow("text") << "FINDEREGISTRO"
                              << "." << 0.0 << 13;
        QTest::newRow("too large") << "1e309"
                                   << "." << 0.0 << 6;
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(QString, decimal);
        QFETCH(double, want);
        QFETCH(int, error);
        double got = 0;
        QCOMPARE(errorOf([&] { got = numfmt::cDbl(text, decimal.at(0)); }), error);
        if (error == 0)
            QCOMPARE(got, want);
    }

    void single()
    {
        QCOMPARE(numfmt::cSng(u"0.1"), 0.1f);
        QCOMPARE(errorOf([] { numfmt::cSng(u"1e39"); }), err::Overflow);
        QCOMPARE(errorOf([] { numfmt::cSng(-3.5e38); }), err::Overflow);
        QCOMPARE(numfmt::cSng(u"3.4028235E+38"), std::numeric_limits<float>::max());
        QCOMPARE(errorOf([] { numfmt::cSng(u"x"); }), err::TypeMismatch);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("cint"); // 0 in error means a result
        QTest::addColumn<int>("cintError");
        QTest::addColumn<qint64>("clng");
        QTest::addColumn<int>("clngError");
        QTest::newRow("half down to even") << 2.5 << 2 << 0 << qint64(2) << 0;
        QTest::newRow("half up to even") << 3.5 << 4 << 0 << qint64(4) << 0;
        QTest::newRow("negative half") << -2.5 << -2 << 0 << qint64(-2) << 0;
        QTest::newRow("just above half") << 2.5000001 << 3 << 0 << qint64(3) << 0;
        QTest::newRow("16-bit top") << 32767.4 << 32767 << 0 << qint64(32767) << 0;
        QTest::newRow("16-bit overflow by rounding") << 32767.5 << 0 << 6 << qint64(32768) << 0;
        QTest::newRow("16-bit bottom half") << -32768.5 << -32768 << 0 << qint64(-32768) << 0;
        QTest::newRow("32-bit top") << 2147483647.4 << 0 << 6 << qint64(2147483647) << 0;
        QTest::newRow("32-bit overflow") << 2147483647.5 << 0 << 6 << qint64(0) << 6;
        QTest::newRow("32-bit bottom") << -2147483648.5 << 0 << 6 << qint64(-2147483648) << 0;
        QTest::newRow("not a number") << std::nan("") << 0 << 6 << qint64(0) << 6;
    }
    void wholeNumbers()
    {
        QFETCH(double, value);
        QFETCH(int, cint);
        QFETCH(int, cintError);
        QFETCH(qint64, clng);
        QFETCH(int, clngError);
        int gotInt = 0;
        QCOMPARE(errorOf([&] { gotInt = numfmt::cInt(value); }), cintError);
        if (cintError == 0)
            QCOMPARE(gotInt, cint);
        qint64 gotLng = 0;
        QCOMPARE(errorOf([&] { gotLng = numfmt::cLng(value); }), clngError);
        if (clngError == 0)
            QCOMPARE(gotLng, clng);
    }

    void wholeNumberOfText()
    {
        QCOMPARE(numfmt::cLng(u" 2.5 "), 2);
        QCOMPARE(numfmt::cInt(u"7"), 7);
        QCOMPARE(errorOf([] { numfmt::cLng(u"dos"); }), err::TypeMismatch);
        QCOMPARE(errorOf([] { numfmt::cInt(u"40000"); }), err::Overflow);
    }

    void fixAndInt()
    {
        QCOMPARE(numfmt::fix(-2.7), -2.0);
        QCOMPARE(numfmt::intFloor(-2.7), -3.0);
        QCOMPARE(numfmt::fix(2.7), 2.0);
        QCOMPARE(numfmt::intFloor(2.7), 2.0);
    }

    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("str");
        QTest::addColumn<QString>("print");
        QTest::newRow("zero") << 0.0 << "0"
                              << " 0"
                              << " 0 ";
        QTest::newRow("whole") << 3.0 << "3"
                               << " 3"
                               << " 3 ";
        QTest::newRow("amount") << 6000.0 << "6000"
                                << " 6000"
                                << " 6000 ";
        QTest::newRow("price") << 5.4 << "5.4"
                               << " 5.4"
                               << " 5.4 ";
        QTest::newRow("below one") << 0.6 << "0.6"
                                   << " .6"
                                   << " .6 ";
        QTest::newRow("negative below one") << -0.5 << "-0.5"
                                            << "-.5"
                                            << "-.5 ";
        QTest::newRow("negative") << -53.0 << "-53"
                                  << "-53"
                                  << "-53 ";
        QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3"
                                   << " .3"
                                   << " .3 ";
        QTest::newRow("quotient") << 0.3 / 0.1 << "3"
                                  << " 3"
                                  << " 3 ";
        QTest::newRow("near 100") << 100.00000000000001 << "100"
                                  << " 100"
                                  << " 100 ";
        QTest::newRow("largest plain") << 123456789012345.0 << "123456789012345"
                                       << " 123456789012345"
                                       << " 123456789012345 ";
        QTest::newRow("1E15") << 1e15 << "1E+15"
                              << " 1E+15"
                              << " 1E+15 ";
        QTest::newRow("rounds up to 1E15") << 999999999999999.9 << "1E+15"
                                           << " 1E+15"
                                           << " 1E+15 ";
        QTest::newRow("large mantissa") << -1.5e20 << "-1.5E+20"
                                        << "-1.5E+20"
                                        << "-1.5E+20 ";
        QTest::newRow("small plain") << 0.0001 << "0.0001"
                                     << " .0001"
                                     << " .0001 ";
        QTest::newRow("small exponent") << 0.00001 << "1E-05"
                                        << " 1E-05"
                                        << " 1E-05 ";
        QTest::newRow("tiny") << 1.25e-100 << "1.25E-100"
                              << " 1.25E-100"
                              << " 1.25E-100 ";
        QTest::newRow("long fraction") << 1.0 / 3 << "0.333333333333333"
                                       << " .333333333333333"
                                       << " .333333333333333 ";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, str);
        QFETCH(QString, print);
        QCOMPARE(numfmt::toText(value), text);
        QCOMPARE(numfmt::str(value), str);
        QCOMPARE(numfmt::printForm(value), print);
    }

    void singleForms_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("print");
        QTest::newRow("measure") << 12.34567f << "12.34567"
                                 << " 12.34567 ";
        QTest::newRow("tenth") << 0.1f << "0.1"
                               << " .1 ";
        QTest::newRow("third") << 1.0f / 3 << "0.3333333"
                               << " .3333333 ";
        QTest::newRow("7 digits") << 1234567.0f << "1234567"
                                  << " 1234567 ";
        QTest::newRow("ten million") << 1e7f << "1E+07"
                                     << " 1E+07 ";
        QTest::newRow("negative mm") << -25.4f << "-25.4"
                                     << "-25.4 ";
    }
    void singleForms()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(QString, print);
        QCOMPARE(numfmt::toTextSingle(value), text);
        QCOMPARE(numfmt::printFormSingle(value), print);
    }

    void regionalSeparator()
    {
        QCOMPARE(numfmt::toText(2.5, u','), QStringLiteral("2,5"));
        QCOMPARE(numfmt::printForm(-0.25, u','), QStringLiteral("-,25 "));
        QCOMPARE(numfmt::str(2.5), QStringLiteral(" 2.5"));
        QCOMPARE(numfmt::format(0.0, u"#.#", u','), QStringLiteral(","));
    }

    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("want");
        QTest::newRow("money whole keeps point") << 4.0 << "0.####"
                                                 << "4.";
        QTest::newRow("money") << 5.4 << "0.####"
                               << "5.4";
        QTest::newRow("money rounds") << 1.23456 << "0.####"
                                      << "1.2346";
        QTest::newRow("money below one") << 0.25 << "0.####"
                                         << "0.25";
        QTest::newRow("money zero") << 0.0 << "0.####"
                                    << "0.";
        QTest::newRow("money tiny negative") << -1e-12 << "0.####"
                                             << "0.";
        QTest::newRow("money negative") << -2.5 << "0.####"
                                        << "-2.5";
        QTest::newRow("money float noise") << 100 - 33 * 3.03 << "0.####"
                                           << "0.01";
        QTest::newRow("measure") << 2.0 << "###0.00"
                                 << "2.00";
        QTest::newRow("measure below one") << 0.5 << "###0.00"
                                           << "0.50";
        QTest::newRow("measure rounds half up") << 2.675 << "###0.00"
                                                << "2.68";
        QTest::newRow("measure negative") << -1.234 << "###0.00"
                                          << "-1.23";
        QTest::newRow("measure no grouping") << 12345.678 << "###0.00"
                                             << "12345.68";
        QTest::newRow("measure carry") << 9.999 << "###0.00"
                                       << "10.00";
        QTest::newRow("separator alone") << 0.0 << "#.#"
                                         << ".";
        QTest::newRow("hash fraction") << 0.5 << "#.#"
                                       << ".5";
        QTest::newRow("hash rounds") << 1.25 << "#.#"
                                     << "1.3";
        QTest::newRow("whole half up") << 2.5 << "0"
                                       << "3";
        QTest::newRow("whole half away") << -2.5 << "0"
                                         << "-3";
        QTest::newRow("whole small") << 0.4 << "0"
                                     << "0";
        QTest::newRow("whole big") << 150.0 << "0"
                                   << "150";
        QTest::newRow("zeros pad") << 7.0 << "000"
                                   << "007";
        QTest::newRow("zeros longer number") << 1234.0 << "000"
                                             << "1234";
        QTest::newRow("four zeros") << 1.0 << "0000"
                                    << "0001";
        QTest::newRow("two decimals") << 3.0 << "0.00"
                                      << "3.00";
        QTest::newRow("literal suffix") << 12.5 << "0.0 mm"
                                        << "12.5 mm";
        QTest::newRow("empty pattern") << 0.5 << ""
                                       << "0.5";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, want);
        QCOMPARE(numfmt::format(value, pattern), want);
    }

    void formatText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("want");
        QTest::newRow("number rounds") << "2.5"
                                       << "3";
        QTest::newRow("blanks around") << " 7 "
                                       << "7";
        QTest::newRow("not a number stays") << "12a"
                                            << "12a";
        QTest::newRow("empty stays") << ""
                                     << "";
    }
    void formatText()
    {
        QFETCH(QString, text);
        QFETCH(QString, want);
        QCOMPARE(numfmt::format(QStringView(text), u"0"), want);
    }

    void roundTripOfPrintForm()
    {
        // What the design files write must read back to the same value.
        for (double v : {0.6, 5.4, -0.5, 6000.0, 1e15, 1.5e-7, 123.456789012345}) {
            const QString written = numfmt::printForm(v);
            QCOMPARE(numfmt::val(written), numfmt::cDbl(written));
            QCOMPARE(numfmt::toText(numfmt::cDbl(written)), numfmt::toText(v));
        }
        for (float v : {12.34567f, 0.1f, 297.0f, -3.25f}) {
            QCOMPARE(numfmt::cSng(numfmt::printFormSingle(v)), v);
        }
    }
};

QTEST_GUILESS_MAIN(tst_number_format)
#include "tst_number_format.moc"
