#include "dalvora/dalvora_app.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "participation/window/frmSplash.h"
#include "participation/window/frmsplash_test_door.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace dalvora;

namespace {

// A program object over a temporary workstation and fakes.
struct Fixture {
    Fixture()
        : workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs("DalvoraV4"),
          app({workstation, dialogs, processes, settings, regional})
    {
        app.setNarrationPlayerMaker([] { return std::make_unique<ScriptedNarrationPlayer>(); });
    }
    // The order of these members matters: each is built from those above it, and the program
    // object comes last because it uses the others. Destruction runs backwards, so the program
    // goes first and the temporary folder last.
    QTemporaryDir dir;
    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    DalvoraApp app;
};

} // namespace

class tst_dalvora_app : public QObject {
    Q_OBJECT
private slots:
    void seedsItsFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("designs") << "Archivos";
        QTest::newRow("models") << "Modelos";
        // The accent makes this row also test that the upper-case path, IMÁGENES, is matched to
        // the folder beyond plain ASCII letters.
        QTest::newRow("pictures") << "Imágenes";
    }
    void seedsItsFolder()
    {
        QFETCH(QString, folder);
        Fixture f;
        QVERIFY(f.dir.isValid());
        QCOMPARE(f.app.prepareProgramFolder(), f.workstation.root() + "/DalvoraV4");
        QCOMPARE(f.app.programFolder(), f.workstation.root() + "/DalvoraV4");
        const QString path = f.app.programFolder() + "/" + folder;
        QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
        QVERIFY(!QFileInfo::exists(path + "/.keep"));
        // Reached the way the program writes it.
        QCOMPARE(f.workstation.nativePath(f.app.programFolder() + "\\" + folder.toUpper() + "\\"),
                 path + "/");
        QVERIFY(QFileInfo(f.workstation.systemFolder()).isDir());
    }

    void startsEmpty()
    {
        Fixture f;
        // Nothing has been called on the program yet, so these are the values it is constructed
        // with.
        const Module1 &m = f.app.module1();
        QVERIFY(m.CarpetaArchivos.isEmpty());
        QVERIFY(m.CarpetaModelos.isEmpty());
        QVERIFY(m.CarpetaImagenes.isEmpty());
        QVERIFY(m.CarpetaSistema.isEmpty());
        QVERIFY(m.CarpetaWindows.isEmpty());
        QVERIFY(m.FicheroHistorial.isEmpty());
        for (const QString &month : m.MesesLetras)
            QVERIFY(month.isEmpty());
        QCOMPARE(m.IdPrograma, 0);
        QVERIFY(!m.CalculadoraLanzada);
        // Comparing addresses proves that the program uses the very object it was given. The cast
        // gives both sides the same pointer type.
        QCOMPARE(&f.app.dialogs(), static_cast<platform::Dialogs *>(&f.dialogs));
        QCOMPARE(&f.app.processes(), static_cast<platform::Processes *>(&f.processes));
    }

    // The program's start-up picture: DalvoraV4's, centred on the workstation's
    // screen, loaded once and gone when unloaded.
    void splashOnTheWorkstationsScreen()
    {
        Fixture f;
        // Set before the form is first asked for, so that its placing can use this size.
        f.workstation.setScreenSizeOverride(QSize(1280, 1024));
        participation::frmSplash &s = f.app.frmSplashForm();
        QVERIFY(f.app.isFrmSplashLoaded());
        QCOMPARE(&f.app.frmSplashForm(), &s);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Centred across only: a picture 400 wide would stand at 640 - 200 = 440, with its top at
        // the screen's edge.
        QCOMPARE(s.x(), 1280 / 2 - s.width() / 2);
        QCOMPARE(s.y(), 0);
        QCOMPARE(door(s).lblVersion->text(), QString(" Versión 4.0"));
        // The reference `s` must not be used after this call.
        f.app.unloadFrmSplash();
        QVERIFY(!f.app.isFrmSplashLoaded());
    }

    void twoProgramsShareNothing()
    {
        // Both objects are alive at once, so a value kept in common would show up in the second.
        Fixture a;
        Fixture b;
        a.app.module1().CarpetaArchivos = "x";
        QVERIFY(b.app.module1().CarpetaArchivos.isEmpty());
    }
};

QTEST_MAIN(tst_dalvora_app)
#include "tst_dalvora_app.moc"
