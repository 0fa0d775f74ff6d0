/*
 * Drives SettingsStore through a real folder on disk and checks what it returns, what it raises
 * and what it leaves in its files. Values are addressed by application, section and key. A fresh
 * temporary folder and store are made before each test row, so nothing saved in one row reaches
 * the next. Ordinary saves, reads and deletes come first, then refused arguments, and last the
 * cases where the file system or the file's content stands in the way.
 */
#include "platform/errors.h"
#include "platform/settings_store.h"
#include "support/not_a_file.h"
#include "support/test_support.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

class tst_settings_store : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row. Replacing dir_
    // removes the previous temporary folder along with its settings files.
    void init()
    {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        // The "settings" subfolder does not exist yet, so a test that only calls saveSetting also
        // relies on the store creating it.
        store_.reset(new SettingsStore(dir_->path() + QStringLiteral("/settings")));
    }

    void missingGivesDefault()
    {
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
        // With no default given, a missing value reads as an empty string and raises nothing.
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainLeft"), QString());
        QVERIFY(store_->getAllSettings("DalvoraV4", "Settings").isEmpty());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("number") << QStringLiteral("6500");
        QTest::newRow("decimal") << QStringLiteral("1234.5");
        // QSettings' INI format splits an unquoted value at its commas into a list, so this one
        // must be protected to come back as a single string.
        QTest::newRow("commas") << QStringLiteral("Válido hasta el 5, de mayo");
        // A leading @ marks an encoded type in QSettings' format. This text must return as plain
        // characters, not be decoded.
        QTest::newRow("leading at") << QStringLiteral("@Variant(x)");
        QTest::newRow("blanks kept") << QStringLiteral("  dos  ");
        QTest::newRow("quotes") << QStringLiteral("\"OK\"");
        QTest::newRow("line break") << QStringLiteral("uno\r\ndos");
        // A stored empty value differs from a missing one: reading it must give the empty string,
        // not the "default" that roundTrip passes.
        QTest::newRow("empty") << QString();
        QTest::newRow("true") << QStringLiteral("true");
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        // Saved in mixed case and read back in capitals, so matching has to fold á to Á as well as
        // the ASCII letters.
        store_->saveSetting("DalvoraV4", "settings", "Texto válido 1", value);
        QCOMPARE(store_->getSetting("DalvoraV4", "settings", "TEXTO VÁLIDO 1", "default"), value);
        // A fresh store on the same folder reads what was written to disk.
        SettingsStore again(store_->folder());
        QCOMPARE(again.getSetting("DalvoraV4", "settings", "TEXTO VÁLIDO 1", "default"), value);
    }

    void namesWithoutCase_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("same") << "Settings"
                              << "MainTop";
        QTest::newRow("section lower") << "settings"
                                       << "MainTop";
        QTest::newRow("section upper") << "SETTINGS"
                                       << "maintop";
    }
    void namesWithoutCase()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        store_->saveSetting("DalvoraV4", "Settings", "MainTop", "1200");
        QCOMPARE(store_->getSetting("DalvoraV4", section, key), QStringLiteral("1200"));
        // Writing through another spelling replaces the one value.
        store_->saveSetting("DalvoraV4", section, key, "1300");
        // After the second save there must be one entry, not two. It keeps the name as first
        // written: in the "section upper" row "maintop" sets 1300, yet the listed name stays
        // MainTop.
        const auto all = store_->getAllSettings("DalvoraV4", "Settings");
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().first, QStringLiteral("MainTop"));
        QCOMPARE(all.first().second, QStringLiteral("1300"));
    }

    void applicationsAreSeparate()
    {
        store_->saveSetting("DalvoraV4", "Settings", "MainLeft", "1");
        // Same section and key as the line before. If the application were left out of the lookup,
        // this save would turn the first value into 2.
        store_->saveSetting("Korvad", "Settings", "MainLeft", "2");
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainLeft"), QStringLiteral("1"));
        QCOMPARE(store_->getSetting("Korvad", "Settings", "MainLeft"), QStringLiteral("2"));
    }

    void deleteKeyAndSection()
    {
        store_->saveSetting("DalvoraV4", "Settings", "MainLeft", "1");
        store_->saveSetting("DalvoraV4", "Settings", "MainTop", "2");
        store_->deleteSetting("DalvoraV4", "settings", "mainleft");
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainLeft", "x"), QStringLiteral("x"));
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainTop"), QStringLiteral("2"));
        // Without a key the whole section goes. MainLeft is already deleted, so MainTop is what
        // shows it, falling back to "x".
        store_->deleteSetting("DalvoraV4", "SETTINGS");
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainTop", "x"), QStringLiteral("x"));
    }

    void errors_data()
    {
        // Selects the call in errors(): 0 reads, 1 saves, anything else deletes.
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("number");
        // An empty name is an error even for a read, which does not fall back to a default.
        QTest::newRow("get, no application") << 0 << ""
                                             << "Settings"
                                             << "MainLeft" << 5;
        QTest::newRow("get, no section") << 0 << "DalvoraV4"
                                         << ""
                                         << "MainLeft" << 5;
        QTest::newRow("save, no key") << 1 << "DalvoraV4"
                                      << "Settings"
                                      << "" << 5;
        // QSettings uses the slash to separate groups, so a section named "a/b" would otherwise
        // become a group nested in another.
        QTest::newRow("save, slash in section") << 1 << "DalvoraV4"
                                                << "a/b"
                                                << "k" << 5;
        QTest::newRow("delete missing key") << 2 << "DalvoraV4"
                                            << "Settings"
                                            << "Nope" << 5;
        QTest::newRow("delete missing section") << 2 << "DalvoraV4"
                                                << "Otra"
                                                << "" << 5;
    }
    void errors()
    {
        QFETCH(int, op);
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, number);
        // Gives DalvoraV4 a file with a Settings section, so the "delete missing key" row fails
        // for the key alone and not for want of a file.
        store_->saveSetting("DalvoraV4", "Settings", "MainLeft", "1");
        try {
            if (op == 0)
                store_->getSetting(application, section, key);
            else if (op == 1)
                store_->saveSetting(application, section, key, "v");
            else
                store_->deleteSetting(application, section, key);
            // Reached only when the call returned normally. QFAIL records the failure and leaves
            // the function.
            QFAIL("no error raised");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), number);
        }
    }

    void unwritableFolderRaises75()
    {
        // The settings folder's place is taken by a file.
        QFile blocker(dir_->path() + QStringLiteral("/blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The folder would be "blocked/settings", beneath a regular file, so it cannot be created.
        SettingsStore bad(blocker.fileName() + QStringLiteral("/settings"));
        try {
            bad.saveSetting("DalvoraV4", "Settings", "MainLeft", "1");
            QFAIL("no error raised");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 75);
        }
    }

    // A FIFO, a device or a folder in the settings file's place reads as no settings at
    // once, and a save refuses it and leaves it there.
    void noFileInItsPlace_data() { testsupport::notAFileRows(); }
    void noFileInItsPlace()
    {
        QFETCH(testsupport::NotAFile, kind);
        const QString ini = store_->fileFor("DalvoraV4");
        QVERIFY(testsupport::place(kind, ini));
        // Opening a FIFO that has no writer can block forever, so the watch starts before the
        // first read.
        const testsupport::Watchdog watch(QStringLiteral("The settings"));
        QCOMPARE(store_->getSetting("DalvoraV4", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
        QVERIFY(store_->getAllSettings("DalvoraV4", "Settings").isEmpty());
        using testsupport::errorOf;
        QCOMPARE(errorOf([&] { store_->saveSetting("DalvoraV4", "Settings", "MainLeft", "5"); }),
                 err::PathFileAccessError);
        // Saving several values at once is a separate entry point and must refuse in the same way.
        QCOMPARE(errorOf([&] {
                     store_->saveSettings("DalvoraV4", "Settings", {{"MainTop", "7"}});
                 }),
                 err::PathFileAccessError);
        // The file reads as empty, so the section counts as missing and the delete raises for
        // that, not for file access.
        QCOMPARE(errorOf([&] { store_->deleteSetting("DalvoraV4", "Settings"); }), err::InvalidProcedureCall);
        QVERIFY(testsupport::stillThere(kind, ini));
        // Another application's file is its own.
        store_->saveSetting("Korvad", "Settings", "MainLeft", "5");
        QCOMPARE(store_->getSetting("Korvad", "Settings", "MainLeft"), QStringLiteral("5"));
    }

    // A settings file the reader cannot make sense of would refuse every later save:
    // it is kept aside as "<file>.dañado" and a new one is written.
    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("garbage");
        QTest::newRow("section left open") << QByteArray("[Settings\r\nMainLeft=1000\r\n");
        // Holds no zero byte, at which a QByteArray built from a literal would be cut short.
        QTest::newRow("bytes") << QByteArray("\x89PNG\r\n\x1a\n[\xff\xfe\x01 basura\r\nA=1");
    }
    void unreadableFileIsSetAside()
    {
        QFETCH(QByteArray, garbage);
        const QString file = store_->fileFor("Korvad");
        // Nothing has been saved yet, so the folder must be made before the file is planted by
        // hand.
        QVERIFY(QDir().mkpath(store_->folder()));
        {
            // The inner scope closes the file, so the bytes are on disk before QSettings reads
            // them.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        // Confirms the premise: QSettings itself rejects this content.
        QCOMPARE(QSettings(file, QSettings::IniFormat).status(), QSettings::FormatError);

        store_->saveSetting("Korvad", "Settings", "MainLeft", "1000");
        // A second save must add to the new file. Were the file set aside again, MainLeft would be
        // lost and the kept copy would no longer match the garbage.
        store_->saveSetting("Korvad", "Settings", "MainTop", "2000");
        QCOMPARE(store_->getSetting("Korvad", "Settings", "MainLeft"), QStringLiteral("1000"));
        QCOMPARE(SettingsStore(store_->folder()).getSetting("Korvad", "Settings", "MainTop"),
                 QStringLiteral("2000"));
        QCOMPARE(QSettings(file, QSettings::IniFormat).status(), QSettings::NoError);
        QFile aside(file + QStringLiteral(".dañado"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), garbage);
    }

private:
    // Declared before store_, so the store is destroyed first, while its folder still exists.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_settings_store)
#include "tst_settings_store.moc"
