/*
 * Checks how number and money separators are first taken from the locale variables, then kept in
 * an ini file and changed there. init() provides an empty folder and clears those variables, so a
 * test sees only what it sets itself, and it must do so before building a Regional, whose
 * construction does the seeding. A second Regional on the same path plays the part of a restarted
 * program.
 */
#include "platform/regional.h"
#include "support/not_a_file.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

class tst_regional : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        // Variables belong to the whole process: without this, the machine's own locale or one set
        // by the previous test would decide the result.
        for (const char *v : {"LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LC_MESSAGES", "LANG"})
            qunsetenv(v);
    }

    void seededFromLocale_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("moneyDecimal");
        QTest::addColumn<QString>("moneyThousands");
        QTest::newRow("Spain") << QByteArray("LANG") << QByteArray("es_ES.UTF-8") << ","
                               << "."
                               << ","
                               << ".";
        // No encoding is given and a modifier follows the country; the Spanish separators must
        // still be found.
        QTest::newRow("Spain with euro") << QByteArray("LANG") << QByteArray("es_ES@euro") << ","
                                         << "."
                                         << ","
                                         << ".";
        // Only the numeric category is set, so money falls back to the defaults, with the point as
        // decimal and the comma for thousands.
        QTest::newRow("numbers only Spanish") << QByteArray("LC_NUMERIC") << QByteArray("es_ES.UTF-8") << ","
                                              << "."
                                              << "."
                                              << ",";
        // The same language as Spain with the separators the other way round: the country has to
        // be looked at too.
        QTest::newRow("Mexico") << QByteArray("LC_ALL") << QByteArray("es_MX.UTF-8") << "."
                                << ","
                                << "."
                                << ",";
        QTest::newRow("English") << QByteArray("LANG") << QByteArray("en_GB.UTF-8") << "."
                                 << ","
                                 << "."
                                 << ",";
        QTest::newRow("C") << QByteArray("LC_ALL") << QByteArray("C") << "."
                           << ","
                           << "."
                           << ",";
        // The empty variable name makes the test skip qputenv(), and the outcome must equal that
        // of the C locale.
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << "."
                                     << ","
                                     << "."
                                     << ",";
    }
    void seededFromLocale()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(QString, moneyDecimal);
        QFETCH(QString, moneyThousands);
        if (!variable.isEmpty())
            qputenv(variable.constData(), locale);
        Regional r(dir_->filePath("regional.ini"));
        QCOMPARE(r.decimalSeparator(), decimal);
        QCOMPARE(r.thousandsSeparator(), thousands);
        QCOMPARE(r.monetaryDecimalSeparator(), moneyDecimal);
        QCOMPARE(r.monetaryThousandsSeparator(), moneyThousands);
        // Seeding writes the file straight away, before any setter has been called.
        QVERIFY(QFile::exists(dir_->filePath("regional.ini")));
    }

    void numericCategoryWins()
    {
        qputenv("LANG", "en_US.UTF-8");
        qputenv("LC_NUMERIC", "es_ES.UTF-8");
        Regional r(dir_->filePath("regional.ini"));
        // The comma comes from es_ES in LC_NUMERIC; en_US in LANG would have given a point.
        QCOMPARE(r.decimalSeparator(), QStringLiteral(","));
        // LC_ALL overrides every category.
        qputenv("LC_ALL", "en_US.UTF-8");
        // Asks the static function and not a new Regional, because the file already holds the
        // seeded comma and would be read instead.
        QCOMPARE(Regional::environmentLocale("LC_NUMERIC"), QStringLiteral("en_US.UTF-8"));
    }

    void languageName_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("Spain") << QByteArray("es_ES.UTF-8") << QStringLiteral("español (España)");
        QTest::newRow("Mexico") << QByteArray("es_MX.UTF-8") << QStringLiteral("español (México)");
        // The C locale stands for no language, so the name is empty.
        QTest::newRow("C") << QByteArray("C") << QString();
    }
    void languageName()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, name);
        qputenv("LANG", locale);
        Regional r(dir_->filePath("regional.ini"));
        QCOMPARE(r.languageName(), name);
    }

    void switchAndBackSurvivesRestart()
    {
        // LANG stays Spanish throughout, so a second seeding would show up as a comma where the
        // saved point is expected.
        qputenv("LANG", "es_ES.UTF-8");
        const QString file = dir_->filePath("regional.ini");
        {
            // The inner scope destroys this object before the next is built, as the end of a run
            // would.
            Regional r(file);
            QCOMPARE(r.decimalSeparator(), QStringLiteral(","));
            QVERIFY(r.setDecimalSeparator("."));
            QVERIFY(r.setThousandsSeparator(","));
            QVERIFY(r.setMonetaryDecimalSeparator("."));
            QVERIFY(r.setMonetaryThousandsSeparator(","));
        }
        // A new run reads the switched values and is not seeded again.
        Regional second(file);
        QCOMPARE(second.decimalSeparator(), QStringLiteral("."));
        QCOMPARE(second.thousandsSeparator(), QStringLiteral(","));
        QCOMPARE(second.monetaryDecimalSeparator(), QStringLiteral("."));
        QCOMPARE(second.monetaryThousandsSeparator(), QStringLiteral(","));
        QVERIFY(second.setDecimalSeparator(","));
        QVERIFY(second.setThousandsSeparator("."));
        // The new objects read the file while second is still alive, so a setter must have stored
        // its value by the time it returns.
        QCOMPARE(Regional(file).decimalSeparator(), QStringLiteral(","));
        QCOMPARE(Regional(file).thousandsSeparator(), QStringLiteral("."));
    }

    void blankSeparatorKept()
    {
        Regional r(dir_->filePath("regional.ini"));
        // A lone blank is easily lost when ini values are trimmed, yet it has to come back as
        // exactly one blank.
        QVERIFY(r.setThousandsSeparator(" "));
        QCOMPARE(Regional(dir_->filePath("regional.ini")).thousandsSeparator(), QStringLiteral(" "));
    }

    void emptyOrUnwritableRefused()
    {
        Regional r(dir_->filePath("regional.ini"));
        QVERIFY(!r.setDecimalSeparator(QString()));
        // A refused value leaves the old one in place, here the point seeded with no locale set.
        QCOMPARE(r.decimalSeparator(), QStringLiteral("."));

        // A plain file where a folder is needed makes the path below it impossible to create,
        // whatever rights the user running the test has.
        QFile blocker(dir_->filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Regional bad(blocker.fileName() + QStringLiteral("/regional.ini"));
        QVERIFY(!bad.setDecimalSeparator("."));
    }

    // A FIFO, a device or a folder in the file's place reads as no separators at once,
    // and a switch is refused and leaves it there.
    void noFileInItsPlace_data() { testsupport::notAFileRows(); }
    void noFileInItsPlace()
    {
        QFETCH(testsupport::NotAFile, kind);
        const QString file = dir_->filePath("regional.ini");
        // Placed before the Regional is built, so the constructor already meets it.
        QVERIFY(testsupport::place(kind, file));
        const testsupport::Watchdog watch(QStringLiteral("The regional settings"));
        Regional r(file);
        // Empty, not the default point: something that is no regular file must not be treated like
        // a missing file and seeded.
        QCOMPARE(r.decimalSeparator(), QString());
        QCOMPARE(r.thousandsSeparator(), QString());
        // The setter reports the refusal, and the check after it confirms that the object was not
        // replaced by a new file.
        QVERIFY(!r.setDecimalSeparator(QStringLiteral(".")));
        QVERIFY(testsupport::stillThere(kind, file));
    }

private:
    // Replacing or destroying the QTemporaryDir also deletes its folder, so nothing carries over
    // to the next test.
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(tst_regional)
#include "tst_regional.moc"
