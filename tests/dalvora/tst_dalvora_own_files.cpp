// DalvoraV4's own files with something else in their place: a FIFO no one writes, a
// link to a device that never ends, a folder. The print history, the settings file and
// the licence each give the program's answer at once, and none is written through or
// replaced. A watchdog ends the test when the program waits on one instead.

#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/window/resumen.h"
#include "print_fixture.h"
#include "startup_fixture.h"
#include "support/named_control.h"
#include "support/not_a_file.h"

#include <QAction>
#include <QtTest>

namespace {

using testsupport::NotAFile;
using testsupport::Watchdog;

const QString kImpresion = QStringLiteral("..¿Cuando? En plena ejecución, durante la impresión.");

} // namespace

using platform::PrintCall;

class tst_dalvora_own_files : public QObject {
    Q_OBJECT
private slots:
    void answeredAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<NotAFile>("kind");
        // What the history's step raises: no file to read, or a folder in its place.
        QTest::addColumn<int>("error");
        for (const char *file : {"history", "settings", "licence"}) {
            QTest::newRow(qPrintable(QString(file) + ", FIFO")) << file << NotAFile::Fifo << 53;
            QTest::newRow(qPrintable(QString(file) + ", link to /dev/zero"))
                << file << NotAFile::DeviceLink << 53;
            QTest::newRow(qPrintable(QString(file) + ", folder")) << file << NotAFile::Folder << 75;
        }
    }
    void answeredAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(NotAFile, kind);
        QFETCH(int, error);
        if (file == QStringLiteral("history")) {
            // The print run's history step reports the error through the run's trap;
            // nothing is printed and the history is left as it stands.
            PrintFixture f;
            QVERIFY(testsupport::place(kind, f.historial()));
            f.aceptaDialogo();
            f.enAviso(QStringLiteral("Command2"));
            {
                const Watchdog watch(QStringLiteral("The print run"));
                testsupport::namedControl<QAction>(*f.main, QStringLiteral("mnuFilePrint"))->trigger();
            }
            QCOMPARE(f.dialogs.pending(), 0);
            QVERIFY(f.app.module1().ErrorRegistrado);
            QCOMPARE(f.app.module1().NumeroError, error);
            const QStringList log = f.app.resumen().lines();
            QVERIFY(!log.isEmpty());
            QVERIFY2(log.last().startsWith(QStringLiteral("Error: [ %1]").arg(error)),
                     qPrintable(log.last()));
            QVERIFY(log.last().endsWith(kImpresion));
            QCOMPARE(f.recorder->callsOf(PrintCall::KillDoc).size(), 1);
            QVERIFY(f.recorder->callsOf(PrintCall::EndDoc).isEmpty());
            QVERIFY(!f.main->datos.IMPRIMIENDO);
            QVERIFY(testsupport::stillThere(kind, f.historial()));
            // The history's viewer reads no records out of it either.
            {
                const Watchdog watch(QStringLiteral("The history's viewer"));
                testsupport::namedControl<QAction>(*f.main, QStringLiteral("ListPtr"))->trigger();
            }
            QVERIFY(testsupport::stillThere(kind, f.historial()));
        } else if (file == QStringLiteral("settings")) {
            // The start goes on as with no settings at all: the window's defaults.
            StartupFixture f;
            const QString ini = f.settings.fileFor(QStringLiteral("DalvoraV4"));
            QVERIFY(testsupport::place(kind, ini));
            {
                const Watchdog watch(QStringLiteral("The start"));
                QVERIFY(dalvora::Main(f.app, {}));
                QVERIFY(QTest::qWaitForWindowExposed(&f.app.frmMainForm()));
            }
            QVERIFY(f.app.frmMainForm().isVisible());
            {
                // Its place is not kept over what stands there, and the close is not held.
                const Watchdog watch(QStringLiteral("The close"));
                f.app.frmMainForm().close();
            }
            // Keeping the window's place on leaving cannot be done: the exit's trap says so.
            QVERIFY(f.messages().isEmpty());
            QVERIFY(f.app.resumen().lines().contains(
                QStringLiteral("Error: [ 75]Error de acceso a la ruta o el archivo..¿Cuando? En plena "
                               "ejecución, al querer salir del programa.")));
            QVERIFY(testsupport::stillThere(kind, ini));
        } else {
            // The viewer opens empty with the program's message.
            StartupFixture f;
            dalvora::frmMain &w = f.shownMain();
            QVERIFY(testsupport::place(kind, f.programFile(QStringLiteral("Licencia.rtf"))));
            QString shown;
            // The message comes as the viewer loads, before it is shown.
            f.dialogs.answer(platform::vb::vbOK);
            f.dialogs.answer(
                platform::ScriptedDialogs::ModalAction([&](QDialog &d) { shown = d.windowTitle(); }));
            {
                const Watchdog watch(QStringLiteral("The licence"));
                testsupport::namedControl<QAction>(w, QStringLiteral("Lic"))->trigger();
            }
            QCOMPARE(shown, QStringLiteral("Licencia de uso"));
            QCOMPARE(f.messages(),
                     QStringList{QStringLiteral("No se encuentra el archivo de la licencia de uso.")});
            QVERIFY(testsupport::stillThere(kind, f.programFile(QStringLiteral("Licencia.rtf"))));
        }
    }
};

QTEST_MAIN(tst_dalvora_own_files)
#include "tst_dalvora_own_files.moc"
