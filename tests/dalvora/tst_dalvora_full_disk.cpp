// DalvoraV4's writers on a disk that fills up half way: each write is refused with the
// disk-full or file-access error and the earlier file is left whole; where a window
// saves, the error agent tells the user and the window keeps what was not saved.
// The file-size limit stands in for the full disk (the write fails with EFBIG where
// a full disk fails with ENOSPC); a small tmpfs left with a few KB is the real one,
// which takes part of a write and says nothing: that too is the disk full (61).

#include "commands_fixture.h"
#include "dalvora/files/design_file.h"
#include "dalvora/frmMain_test_door.h"
#include "dalvora/window/shared_windows.h"
#include "participation/files/picture_backup.h"
#include "participation/printing/params_dat.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/LISTAR.h"
#include "participation/window/ini_test_door.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/window_place.h"
#include "platform/settings_store.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

using namespace dalvora;
using namespace participation;
using testsupport::errorOf;
using testsupport::filesIn;
using testsupport::FileSizeLimit;
using testsupport::readAll;
using testsupport::SmallDisk;
using testsupport::writeAll;

namespace {

bool isWriteError(int number)
{
    return number == platform::err::DiskFull || number == platform::err::PathFileAccessError;
}

struct Case {
    QString file;       // under the program folder
    QByteArray earlier; // its bytes before the write; empty: as the program folder has it
    qint64 limit;       // the largest file the disk still takes
    std::function<void(Session &, const QString &path)> write;
};

DisenoArchivo basicModel(Session &s)
{
    DisenoArchivo d;
    LeeArchivo(s.programFile("Modelos/Basico.MBS"), d);
    d.datos.BaseNum = 17;
    return d;
}

QByteArray historyOf(int records)
{
    QByteArray bytes;
    for (int i = 0; i < records; ++i)
        bytes += QByteArray(RegistroTrabajo::Longitud, char('a' + i));
    return bytes;
}

QMap<QString, Case> cases()
{
    QMap<QString, Case> all;
    all["design"] = {"Archivos/pena.LOT", "", 1000,
                     [](Session &s, const QString &path) { GuardaArchivo(path, basicModel(s)); }};
    all["model"] = {"Modelos/Basico.MBS", "", 1000,
                    [](Session &s, const QString &path) { GuardaArchivo(path, basicModel(s)); }};
    all["history added"] = {
        "OIEMRUT3.INF", historyOf(6), 6 * RegistroTrabajo::Longitud + 10,
        [](Session &, const QString &path) { HistorialTrabajos(path).anade(RegistroTrabajo()); }};
    // A shop's history after a few weeks (37 628 bytes), past the writer's buffer.
    all["history of 23 runs added"] = {
        "OIEMRUT3.INF", historyOf(23), 23 * RegistroTrabajo::Longitud + 10,
        [](Session &, const QString &path) { HistorialTrabajos(path).anade(RegistroTrabajo()); }};
    all["history first run"] = {"OIEMRUT3.INF", "", 10, [](Session &, const QString &path) {
                                    HistorialTrabajos(path).anade(RegistroTrabajo());
                                }};
    // The run's result is patched into its record: not even a copy of the same size fits.
    all["history completed"] = {"OIEMRUT3.INF", historyOf(6), 3 * RegistroTrabajo::Longitud,
                                [](Session &, const QString &path) {
                                    HistorialTrabajos(path).completa(4, QStringLiteral("CORRELATIVA"));
                                }};
    all["PARAMS.DAT"] = {"PARAMS.DAT", "5\r\n3\r\n", 3, [](Session &, const QString &path) {
                             ParamsDat p;
                             p.offset = QStringLiteral("12");
                             p.OFFSETY = QStringLiteral("7");
                             escribeParamsDat(path, p);
                         }};
    all["RUTAS.DAT appended"] = {
        "RUTAS.DAT", "C:\\IMAGENES\\uno.bmp\r\n", 30, [](Session &s, const QString &) {
            PictureBackup(s.workstation, s.app.programFolder())
                .appendToList(QStringLiteral("C:\\IMAGENES\\otra imagen más larga.bmp"));
        }};
    all["RUTAS.DAT dropped"] = {"RUTAS.DAT", "C:\\IMAGENES\\uno.bmp\r\nC:\\IMAGENES\\dos.bmp\r\n", 10,
                                [](Session &s, const QString &) {
                                    PictureBackup(s.workstation, s.app.programFolder())
                                        .dropFromList(QStringLiteral("C:\\IMAGENES\\uno.bmp"));
                                }};
    all["picture copied"] = {"copia de small.gif", "GIF89a earlier", 20, [](Session &, const QString &path) {
                                 PictureBackup::copyFile(testsupport::fixture("pictures/small.gif"), path);
                             }};
    return all;
}

// What the error agent showed while it was up.
platform::ScriptedDialogs::ModalAction lookAtAgent(QString &shownError)
{
    return [&shownError](QDialog &d) {
        auto *agent = qobject_cast<LISTAR *>(&d);
        QVERIFY(agent);
        shownError = door(*agent).lerror->text();
    };
}

} // namespace

class tst_dalvora_full_disk : public QObject {
    Q_OBJECT
private slots:
    void writerRaisesAndKeepsEarlierFile_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : cases().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void writerRaisesAndKeepsEarlierFile()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        CommandsFixture f;
        const QString path = f->programFile(c.file);
        if (!c.earlier.isEmpty())
            QVERIFY(writeAll(path, c.earlier));
        else if (!QFile::exists(path))
            QVERIFY(QFile::copy(f->programFile("Modelos/Basico.MBS"), path));
        const QByteArray earlier = readAll(path);
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList before = filesIn(folder);

        int number = 0;
        {
            FileSizeLimit full(c.limit);
            number = errorOf([&] { c.write(*f, path); });
        }
        QVERIFY2(isWriteError(number), qPrintable(QStringLiteral("raised %1").arg(number)));
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(filesIn(folder), before);

        // With room again the same write goes through.
        QCOMPARE(errorOf([&] { c.write(*f, path); }), 0);
        QVERIFY(readAll(path) != earlier);
    }

    // On a real disk: with room for the new copy the write goes through; with a page
    // less than it needs the disk takes part of it, which is the disk full.
    void writerOnSmallDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        for (const QString &name : cases().keys()) {
            QTest::addRow("%s, room for it", qPrintable(name)) << name << true;
            QTest::addRow("%s, a page short", qPrintable(name)) << name << false;
        }
    }
    void writerOnSmallDisk()
    {
        if (!SmallDisk::unavailable().isEmpty())
            QSKIP(qPrintable(SmallDisk::unavailable()));
        QFETCH(QString, name);
        QFETCH(bool, fits);
        const Case c = cases().value(name);
        SmallDisk disk;
        QVERIFY(disk.isValid());
        CommandsFixture f;
        const QString path = f->programFile(c.file);
        QVERIFY(path.startsWith(disk.path() + "/"));
        if (!c.earlier.isEmpty())
            QVERIFY(writeAll(path, c.earlier));
        else if (!QFile::exists(path))
            QVERIFY(QFile::copy(f->programFile("Modelos/Basico.MBS"), path));
        const QByteArray earlier = readAll(path);
        // The size of the new version, from the same write with room.
        QCOMPARE(errorOf([&] { c.write(*f, path); }), 0);
        const qint64 size = readAll(path).size();
        QVERIFY(writeAll(path, earlier));
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList before = filesIn(folder);

        QVERIFY(disk.leaveFree((testsupport::pagesFor(size) + (fits ? 0 : -1)) * SmallDisk::Page));
        const int number = errorOf([&] { c.write(*f, path); });
        if (fits) {
            QCOMPARE(number, 0);
            QCOMPARE(readAll(path).size(), size);
            return;
        }
        QCOMPARE(number, int(platform::err::DiskFull));
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(filesIn(folder), before);
    }

    // Ctrl+S in the main window on a full disk: the agent says why, the design stays
    // unsaved and the file on disk is the one saved before.
    void ctrlSOnFullDiskKeepsTheEarlierDesign_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("file-size limit") << false;
        QTest::newRow("small disk") << true;
    }
    void ctrlSOnFullDiskKeepsTheEarlierDesign()
    {
        QFETCH(bool, smallDisk);
        std::unique_ptr<SmallDisk> disk;
        if (smallDisk) {
            if (!SmallDisk::unavailable().isEmpty())
                QSKIP(qPrintable(SmallDisk::unavailable()));
            disk = std::make_unique<SmallDisk>();
            QVERIFY(disk->isValid());
        }
        CommandsFixture f;
        frmMain &w = f->w();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString path = f->programFile("Archivos/pena.LOT");
        w.datos.ficheroLOT = path;
        QVERIFY(door(w).GuardaArchivo());
        const QByteArray earlier = readAll(path);
        QVERIFY(earlier.size() > 1000);
        const QStringList before = filesIn(QFileInfo(path).absolutePath());
        designSomething(w);
        QVERIFY(w.datos.modifica);

        QString shownError;
        f->dialogs.answer(lookAtAgent(shownError));
        {
            std::optional<FileSizeLimit> full;
            if (disk)
                QVERIFY(disk->leaveFree(earlier.size() / 2));
            else
                full.emplace(earlier.size() / 2);
            QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        }
        if (disk)
            disk->makeRoom();
        const int number = f->app.module1().NumeroError;
        QVERIFY2(isWriteError(number), qPrintable(QString::number(number)));
        if (disk)
            QCOMPARE(number, int(platform::err::DiskFull));
        QCOMPARE(shownError, " " + QString::number(number));
        QVERIFY(w.datos.modifica);
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(filesIn(QFileInfo(path).absolutePath()), before);
        QVERIFY(logHas(*f, QStringLiteral("Se ha producido el error: [ %1]").arg(number)));
        QVERIFY(logHas(*f, "..¿Cuando? En plena ejecución, al intentar guardar el archivo " + path + "."));
        const QStringList log = f->log();
        QCOMPARE(log.filter("SE HA GUARDADO EL ARCHIVO").size(), 1); // the save before only

        // With room again Ctrl+S saves it.
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w.datos.modifica);
        QVERIFY(readAll(path) != earlier);
    }

    // The start-model window's OK on a full disk: the agent says why and the window
    // stays up with the earlier InicioDLV3.txt kept.
    void startModelOnFullDiskKeepsTheEarlierFile()
    {
        CommandsFixture f;
        const QString path = f->programFile("InicioDLV3.txt");
        const QByteArray earlier = "[CONFIGURACI\xd3N REGIONAL]\r\n.\r\n[CALCULADORA]\r\n0\r\n"
                                   "[INICIO]\r\n-->\r\nBasico.MBS\r\n";
        QVERIFY(writeAll(path, earlier));
        ini window(f->app.helpers(), iniGlobals(f->app));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(door(window).FLB->count() > 0);
        QListWidgetItem *item = door(window).FLB->item(0);
        QTest::mouseClick(door(window).FLB->viewport(), Qt::LeftButton, {},
                          door(window).FLB->visualItemRect(item).center());
        QVERIFY(door(window).cmdOK->isEnabled());

        QString shownError;
        f->dialogs.answer(lookAtAgent(shownError));
        {
            FileSizeLimit full(20);
            QTest::mouseClick(door(window).cmdOK, Qt::LeftButton);
        }
        const int number = f->app.module1().NumeroError;
        QVERIFY2(isWriteError(number), qPrintable(QString::number(number)));
        QCOMPARE(shownError, " " + QString::number(number));
        QVERIFY(window.isVisible());
        QCOMPARE(readAll(path), earlier);
    }

    // The window's place is stored in one write: a disk that fills while it is stored
    // keeps all four measures or none, never a settings file holding the left edge (or
    // the first two or three measures) alone. The file holds a long text stored before,
    // so that the settings writer's own lock file still fits on the disk.
    void closeOnFillingDiskStoresThePlaceWholeOrNot_data()
    {
        QTest::addColumn<int>("measures"); // those the disk has room for, one write each
        QTest::newRow("room for the left edge") << 1;
        QTest::newRow("for the left and top edges") << 2;
        QTest::newRow("for all but the height") << 3;
    }
    void closeOnFillingDiskStoresThePlaceWholeOrNot()
    {
        QFETCH(int, measures);
        CommandsFixture f;
        frmMain &w = f->w();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.datos.modifica = false;
        const QString file = f->settings.fileFor("DalvoraV4");
        QFile::remove(file);
        const QString texto(400, u'x');
        f->settings.saveSetting("DalvoraV4", "Settings", "Texto", texto);
        const QByteArray earlier = readAll(file);
        // The size of the settings file with the first measures of this window added.
        const QStringList keys{"MainLeft", "MainTop", "MainWidth", "MainHeight"};
        const QList<int> values{w.pos().x(), w.pos().y(), w.width(), w.height()};
        QTemporaryDir scratch;
        platform::SettingsStore partial(scratch.path());
        partial.saveSetting("DalvoraV4", "Settings", "Texto", texto);
        for (int i = 0; i < measures; ++i)
            partial.saveSetting("DalvoraV4", "Settings", keys[i], participation::twipsText(values[i]));
        const qint64 room = QFileInfo(partial.fileFor("DalvoraV4")).size();
        {
            FileSizeLimit full(room);
            QVERIFY(w.close());
        }
        QVERIFY(f->log().join('\n').contains("Error: ["));
        QCOMPARE(readAll(file), earlier);
        for (const QString &key : keys)
            QVERIFY2(f->settings.getSetting("DalvoraV4", "Settings", key).isNull(), qPrintable(key));
    }

    // Leaving the program on a full disk: Config.ini keeps saying "OK" when "NO"
    // cannot be written (the next run puts the separators back again), and the
    // window's stored place stays the one stored before.
    void closeOnFullDiskKeepsConfigIni()
    {
        CommandsFixture f;
        const QString config = f->programFile("Config.ini");
        QVERIFY(writeAll(config, "\"OK\"\r\n"));
        frmMain &w = f->w();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.datos.modifica = false;
        const QString settingsFolder = f->workstation.settingsFolder();
        f->settings.saveSetting("DalvoraV4", "Settings", "MainLeft", "1234");
        QMap<QString, QByteArray> settingsBefore;
        for (const QString &name : filesIn(settingsFolder))
            settingsBefore[name] = readAll(settingsFolder + "/" + name);
        {
            FileSizeLimit full(3);
            QVERIFY(w.close());
        }
        QCOMPARE(readAll(config), QByteArray("\"OK\"\r\n"));
        QCOMPARE(filesIn(settingsFolder), settingsBefore.keys());
        for (const QString &name : settingsBefore.keys())
            QCOMPARE(readAll(settingsFolder + "/" + name), settingsBefore[name]);
    }
};

QTEST_MAIN(tst_dalvora_full_disk)
#include "tst_dalvora_full_disk.moc"
