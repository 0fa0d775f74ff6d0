/*
 * Runs the process layer against real child processes, real files and a scripted desktop opener,
 * inside a temporary folder. QtTest calls init() before each test function and each data row, and
 * it builds the chain anew: folder, workstation rooted in it, settings store in the workstation's
 * settings folder, SystemProcesses over both. Tests save program settings first and then resolve
 * or start a Windows path, because the setting decides which command comes out. The id that
 * start() returns is then handed to wait(), end() and isRunning(). The last test uses
 * FakeProcesses instead and leaves that chain alone.
 */
#include "platform/processes.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// Creates missing parent folders first, since opening a file for writing does not. A failed
// QVERIFY here returns only from this helper: the failure is recorded, but the calling test
// carries on.
void makeScript(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // A freshly written file has no execute bit. The bits it has are kept and only the owner's is
    // added.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace

class tst_processes : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The order follows the dependencies: the workstation needs the folder's path, the store
        // needs the workstation's settings folder, and SystemProcesses takes both.
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        ws_.reset(new Workstation(dir_->filePath("ws")));
        settings_.reset(new SettingsStore(ws_->settingsFolder()));
        procs_.reset(new SystemProcesses(*ws_, *settings_));
    }

    // An empty expected program means that the path must resolve to nothing runnable.
    void resolve_data()
    {
        QTest::addColumn<QString>("setting"); // "KEY=value" or empty
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("program"); // "@" is the workstation root
        QTest::addColumn<QStringList>("expectedArguments");
        QTest::newRow("calculator by setting")
            << "CALC.EXE=/usr/bin/galculator"
            << "C:\\WINDOWS\\CALC.EXE" << QStringList() << "/usr/bin/galculator" << QStringList();
        // The path is lower case and the key upper case, so names must match regardless of case.
        // The words after the program in the setting become leading arguments: --new-window comes
        // before the caller's file.
        QTest::newRow("editor with its own arguments")
            << "NOTEPAD.EXE=/usr/bin/editor --new-window"
            << "c:\\windows\\notepad.exe" << QStringList{"@/DalvoraV4/InicioDLV3.txt"} << "/usr/bin/editor"
            << QStringList{"--new-window", "@/DalvoraV4/InicioDLV3.txt"};
        QTest::newRow("browser") << "IEXPLORE.EXE=/usr/bin/xdg-open"
                                 << "C:\\Archivos de programa\\Internet Explorer\\IEXPLORE.EXE"
                                 << QStringList{"https://example.org/"} << "/usr/bin/xdg-open"
                                 << QStringList{"https://example.org/"};
        // With no setting saved, BRASOLIN.EXE behind a mixed separator must still find the script
        // Brasolin: the extension is dropped and the case on disk wins.
        QTest::newRow("program in the program folder")
            << ""
            << "@/DalvoraV4\\BRASOLIN.EXE" << QStringList() << "@/DalvoraV4/Brasolin" << QStringList();
        // No file for fpp202 is put in the program folder, so the search there comes up empty.
        QTest::newRow("installer not here")
            << ""
            << "@/DalvoraV4\\fpp202.exe" << QStringList() << "" << QStringList();
        // This file does exist, as resolve() creates it, so the empty result shows that existence
        // alone is not enough.
        QTest::newRow("not an executable")
            << ""
            << "@/DalvoraV4\\InicioDLV3.txt" << QStringList() << "" << QStringList();
        QTest::newRow("empty path") << ""
                                    << "" << QStringList() << "" << QStringList();
    }
    void resolve()
    {
        QFETCH(QString, setting);
        QFETCH(QString, path);
        QFETCH(QStringList, arguments);
        QFETCH(QString, program);
        QFETCH(QStringList, expectedArguments);
        makeScript(ws_->root() + "/DalvoraV4/Brasolin");
        QFile inicio(ws_->root() + "/DalvoraV4/InicioDLV3.txt");
        QVERIFY(inicio.open(QIODevice::WriteOnly));
        inicio.close();
        // Cuts at the first '=': section 0 is the key and everything from section 1 on is the
        // value, even if it holds another '='. "CALC.EXE=/usr/bin/galculator" is saved as CALC.EXE
        // with /usr/bin/galculator.
        if (!setting.isEmpty())
            settings_->saveSetting(SystemProcesses::settingsApplication(), SystemProcesses::settingsSection(),
                                   setting.section('=', 0, 0), setting.section('=', 1));
        // The table cannot hold the real root, because init() makes a new one after the rows are
        // filled in. QString::replace() works in place, hence the parameter by value.
        const auto fill = [this](QString s) { return s.replace("@", ws_->root()); };
        for (QString &a : arguments)
            a = fill(a);
        for (QString &a : expectedArguments)
            a = fill(a);
        const Command c = procs_->resolve(fill(path), arguments);
        QCOMPARE(c.program, fill(program));
        QCOMPARE(c.arguments, expectedArguments);
    }

    void ownProgramByItsWindowsName()
    {
        // A binary named tst_processes is asked for as C:\DalvoraV4\TST_PROCESSES.EXE and must
        // come back as its real path in its real case.
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
        const Command c = procs_->resolve("C:\\DalvoraV4\\" + name + ".EXE", {});
        QCOMPARE(c.program, QCoreApplication::applicationFilePath());
    }

    void startWaitAndEnd()
    {
        // Thirty seconds outlast both waits below, so the process can only be gone in time because
        // end() ended it.
        settings_->saveSetting(SystemProcesses::settingsApplication(), SystemProcesses::settingsSection(),
                               "CALC.EXE", "/bin/sleep 30");
        const qint64 id = procs_->start("C:\\WINDOWS\\CALC.EXE", {}, WindowStyle::MinimizedNoFocus);
        QVERIFY(id > 0);
        QVERIFY(SystemProcesses::isRunning(id));
        // False here means that the 50 ms ran out with the process still running.
        QVERIFY(!procs_->wait(id, 50));
        QVERIFY(procs_->end(id));
        QVERIFY(procs_->wait(id, 5000) || !SystemProcesses::isRunning(id));
        QTRY_VERIFY(!SystemProcesses::isRunning(id));
        // Ending it again, as a second close would, does nothing.
        QVERIFY(!procs_->end(id));
    }

    void endingAProcessThatEndedByItself()
    {
        const qint64 id = procs_->start("/bin/true", {}, WindowStyle::NormalFocus);
        QVERIFY(id > 0);
        // Waiting first settles the order: without it /bin/true might still be running when end()
        // is called, and the answer could be either.
        QVERIFY(procs_->wait(id, 5000));
        QVERIFY(!procs_->end(id));
    }

    void neverEndsWhatItDidNotStart()
    {
        // If this succeeded the test run would kill itself, and on POSIX a signal to process 0
        // reaches the caller's whole group. Only ids handed out by start() may be ended.
        QVERIFY(!procs_->end(QCoreApplication::applicationPid()));
        QVERIFY(!procs_->end(0));
    }

    void failedStartGivesZero()
    {
        // Two failures share the answer 0: a program absent from the program folder, and below it
        // a setting naming a file that is not there. Real ids are above 0, so the two cannot be
        // confused.
        QCOMPARE(
            procs_->start(ws_->root() + "/DalvoraV4\\AdbeRdr60_esp_full.exe", {}, WindowStyle::NormalNoFocus),
            qint64(0));
        settings_->saveSetting(SystemProcesses::settingsApplication(), SystemProcesses::settingsSection(),
                               "CALC.EXE", "/no/such/calculator");
        QCOMPARE(procs_->start("C:\\WINDOWS\\CALC.EXE", {}, WindowStyle::MinimizedNoFocus), qint64(0));
    }

    void argumentsNeverReachAShell()
    {
        const QString was = QDir::currentPath();
        // touch gets relative names and the child inherits the working folder at its start. The
        // old folder is put back before the first check, since a failing check returns at once.
        QDir::setCurrent(dir_->path());
        const qint64 id = procs_->start("/usr/bin/touch", {"a; touch b", "$(touch c)"}, WindowStyle::Hide);
        QDir::setCurrent(was);
        QVERIFY(id > 0);
        QVERIFY(procs_->wait(id, 5000));
        // One file per argument, named by its raw text. A shell would have split at the semicolon
        // and run both inner commands, creating b and c.
        QVERIFY(QFile::exists(dir_->filePath("a; touch b")));
        QVERIFY(QFile::exists(dir_->filePath("$(touch c)")));
        QVERIFY(!QFile::exists(dir_->filePath("b")));
        QVERIFY(!QFile::exists(dir_->filePath("c")));
    }

    void onlyWebAndMailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("javascript") << "javascript:alert(1)";
        // Without a scheme QUrl takes the text as a plain path, so there is no scheme to accept.
        QTest::newRow("no scheme") << "www.example.org";
        QTest::newRow("custom handler") << "smb://server/share";
    }
    void onlyWebAndMailAddresses()
    {
        QFETCH(QString, address);
        QVERIFY(!procs_->openAddress(QUrl(address)));
    }

    // What the desktop's opener answers is what the program is told: a machine with no
    // browser makes xdg-open fail, and so must opening the help page. An opener that
    // stays (as some do until their browser closes) is not waited for long.
    void openingSaysWhatTheDesktopDid_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("opened");
        // $0 is the script's own path, so its argument lands in xdg-open.args beside it. echo,
        // exit and kill are built into the shell and work with the reduced PATH.
        QTest::newRow("opened") << QByteArray("echo \"$1\" > \"$0.args\"\nexit 0\n") << true;
        QTest::newRow("no tool for it") << QByteArray("echo \"$1\" > \"$0.args\"\nexit 3\n") << false;
        QTest::newRow("the tool failed") << QByteArray("echo \"$1\" > \"$0.args\"\nexit 4\n") << false;
        // $$ is the shell's own id, so it dies by a signal and leaves no ordinary exit code.
        QTest::newRow("killed") << QByteArray("echo \"$1\" > \"$0.args\"\nkill -9 $$\n") << false;
        // exec turns the opener itself into the sleep, which lasts longer than the 4500 ms allowed
        // below. The full path is needed because PATH holds only the test's folder.
        QTest::newRow("stays with its browser")
            << QByteArray("echo \"$1\" > \"$0.args\"\nexec /bin/sleep 5\n") << true;
        QTest::newRow("no opener installed") << QByteArray() << false;
    }
    void openingSaysWhatTheDesktopDid()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, opened);
        const QString bin = dir_->filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        const QString script = bin + "/xdg-open";
        if (!opener.isEmpty()) {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n" + opener);
            f.close();
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // Only our folder: no real opener may answer in its place.
        qputenv("PATH", bin.toLocal8Bit());
        // A failing check leaves the function early, and the guard still restores PATH for the
        // tests that follow.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

        const QString page = dir_->filePath("ayuda.htm");
        QFile p(page);
        QVERIFY(p.open(QIODevice::WriteOnly));
        p.close();
        QElapsedTimer t;
        t.start();
        QCOMPARE(procs_->openFile(page), opened);
        QVERIFY(t.elapsed() < 4500); // the opener that stays is not waited for
        if (!opener.isEmpty()) {
            // The opener is another process and may still be writing when openFile() returns, so
            // the file is polled for.
            QTRY_VERIFY(QFile::exists(script + ".args"));
            QFile args(script + ".args");
            QVERIFY(args.open(QIODevice::ReadOnly));
            QCOMPARE(args.readAll().trimmed(), QUrl::fromLocalFile(page).toEncoded());
            QVERIFY(QFile::remove(script + ".args"));
        }
        QCOMPARE(procs_->openAddress(QUrl("https://example.org/ayuda")), opened);
    }

    void fakeRecords()
    {
        FakeProcesses fake;
        // Matching ignores case: this entry makes the start of FPP202.EXE fail with 0, yet that
        // start is still recorded.
        fake.failingNames = {"fpp202.exe"};
        const qint64 calc = fake.start("C:\\WINDOWS\\CALC.EXE", {}, WindowStyle::MinimizedNoFocus);
        const qint64 installer = fake.start("C:\\DalvoraV4\\FPP202.EXE", {}, WindowStyle::NormalNoFocus);
        QVERIFY(calc > 0);
        QCOMPARE(installer, qint64(0));
        QCOMPARE(fake.starts.size(), 2);
        QCOMPARE(fake.starts.at(0).programPath, QStringLiteral("C:\\WINDOWS\\CALC.EXE"));
        QCOMPARE(fake.starts.at(0).style, WindowStyle::MinimizedNoFocus);
        QCOMPARE(fake.starts.at(1).id, qint64(0));
        // Nothing runs behind the fake, so wait() goes by end(): false before the id was ended,
        // true afterwards.
        QVERIFY(!fake.wait(calc, 0));
        QVERIFY(fake.end(calc));
        QVERIFY(!fake.end(calc));
        // The second end() answered false but is recorded as well, so a test can see a repeated
        // close.
        QCOMPARE(fake.ended, (QList<qint64>{calc, calc}));
        QVERIFY(fake.wait(calc, 0));
        QVERIFY(fake.openAddress(QUrl("https://example.org/")));
        QCOMPARE(fake.openedAddresses.size(), 1);
    }

private:
    // Members are destroyed in reverse order, so procs_ goes before the store and the workstation
    // it was built on.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Workstation> ws_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SystemProcesses> procs_;
};

QTEST_GUILESS_MAIN(tst_processes)
#include "tst_processes.moc"
