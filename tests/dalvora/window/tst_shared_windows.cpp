// DalvoraV4's side of the windows it shares with Korvad: the history window over the
// program's history file, the calculator and help through the program's module and
// folder, the start-model window's globals, the question windows, the error trap and
// the about window through the program object.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/shared_windows.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Dialog.h"
#include "participation/window/Dialogo.h"
#include "participation/window/LISTAR.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/error_trap.h"
#include "participation/window/form1_test_door.h"
#include "participation/window/frmAbout.h"
#include "participation/window/frmabout_test_door.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace dalvora;
using namespace participation;

namespace {

// The member order matters. The folder comes first, the workstation lives in it, the settings and
// regional data take their places from the workstation, and app is built from all of them. Being
// last, app is also destroyed first, while the services it was given still exist.
struct Program {
    Program()
        : workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs("DalvoraV4"),
          app({workstation, dialogs, processes, settings, regional})
    {
        workstation.setScreenSizeOverride(QSize(1024, 768));
        // Fills the program folder for every test here, so the help test can open its page with no
        // preparation of its own.
        app.prepareProgramFolder();
        app.setNarrationPlayerMaker([] { return std::make_unique<ScriptedNarrationPlayer>(); });
    }

    QTemporaryDir dir;
    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    DalvoraApp app;
};

} // namespace

class tst_shared_windows : public QObject {
    Q_OBJECT
private slots:
    void historyFromTheProgram_data()
    {
        QTest::addColumn<QString>("programPath"); // FicheroHistorial; empty before start-up sets it
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("as start-up writes it") << "C:\\Windows\\System32\\OIEMRUT3.INF"
                                               << "español (España)"
                                               << "Verdadero";
        QTest::newRow("other case") << "C:\\WINDOWS\\SYSTEM32\\oiemrut3.inf"
                                    << "English (United States)"
                                    << "True";
        QTest::newRow("not set yet") << ""
                                     << "español (México)"
                                     << "Verdadero";
    }
    void historyFromTheProgram()
    {
        QFETCH(QString, programPath);
        QFETCH(QString, language);
        QFETCH(QString, word);
        Program p;
        // Set before the window is built, since the word expected in the grid follows this
        // language and not the program's Spanish texts: "English (United States)" gives "True".
        QVERIFY(p.regional.setLanguageName(language));
        // The record below is written to the workstation's system folder whatever this path says.
        // The usual spelling, another case and an empty path must all lead the window to that same
        // file.
        p.app.module1().FicheroHistorial = programPath;
        RegistroTrabajo r;
        r.Fecha = "17/05/2026";
        r.Hora = "11:58:07";
        r.Fichero = "C:\\LOTERIA\\RUN1.LOT";
        r.Desde = 1;
        r.Hasta = 11;
        r.Base = 1;
        r.Tipo = 4;
        r.Imagen = "Ninguno";
        r.Papel = 9;
        r.Resultado = true;
        r.Prueba = true;
        // One record's length of zero bytes goes first, so the real record starts at byte
        // Longitud. It must still come out as row 1 of the grid.
        QVERIFY(testsupport::writeAll(p.workstation.systemFolder() + "/OIEMRUT3.INF",
                                      QByteArray(RegistroTrabajo::Longitud, '\0') + r.encode()));

        platform::Printer printer(std::make_unique<platform::RecordingBackend>());
        Form1 w(serviciosHistorial(p.app, printer));
        door(w).Check1->setChecked(true);
        // No question was asked, so the window opened and read the history without reporting a
        // problem.
        QVERIFY(p.dialogs.questions.isEmpty());
        QCOMPARE(w.windowTitle(), "Trabajos realizados");
        QCOMPARE(door(w).TextMatrix(1, 3), QString("C:\\LOTERIA\\RUN1.LOT"));
        QCOMPARE(door(w).TextMatrix(1, 6), word);
    }

    // The calculator is DalvoraV4's module's: the main window's closing ends it
    // through CalculadoraLanzada and ProcesoPrograma.
    void calculatorThroughTheModule()
    {
        Program p;
        Module1 &m = p.app.module1();
        m.CarpetaWindows = p.workstation.windowsFolder();
        mnucalc_Click(outsidePrograms(p.app));
        const qint64 first = p.processes.starts.last().id;
        QVERIFY(m.CalculadoraLanzada);
        QCOMPARE(m.ProcesoPrograma, first);
        QCOMPARE(qint64(m.IdPrograma), first);
        QCOMPARE(m.RutaPrograma, p.workstation.windowsFolder() + "\\CALC.EXE");
        // The second start must end the process recorded by the first and put its own id in
        // ProcesoPrograma.
        mnucalc_Click(outsidePrograms(p.app));
        QCOMPARE(p.processes.ended, QList<qint64>{first});
        QCOMPARE(m.ProcesoPrograma, p.processes.starts.last().id);

        // From here a calculator is recorded as running, yet the failed start has to clear the
        // flag; otherwise closing the main window would act on a stale id.
        p.processes.failingNames.insert("calc.exe");
        mnucalc_Click(outsidePrograms(p.app));
        QVERIFY(!m.CalculadoraLanzada);
        QCOMPARE(testsupport::messageTexts(p.dialogs).size(), 1);
        // The wording names DALVORA, which shows that the shared handler took its text from this
        // program and not from Korvad.
        QVERIFY(testsupport::messageTexts(p.dialogs).first().contains("como accesorio de DALVORA pero"));
    }

    void installerIdInTheModule()
    {
        Program p;
        mnuBrasolin_Click(outsidePrograms(p.app));
        QCOMPARE(p.processes.starts.size(), 1);
        QCOMPARE(p.processes.starts.last().programPath, p.app.programFolder() + "\\Brasolin.exe");
        // Compared with the id of the start itself, so a shared handler that kept the id anywhere
        // but in this program's module would fail here.
        QCOMPARE(qint64(p.app.module1().ProgramaLanzado), p.processes.starts.last().id);
    }

    // The shipped help opens at its contents page under "ayuda".
    void helpFromTheSeededFolder()
    {
        Program p;
        bool CDOK = false;
        mnuHelpContents_Click(outsidePrograms(p.app), CDOK);
        QVERIFY(CDOK);
        QCOMPARE(p.processes.openedFiles, QStringList{p.app.programFolder() + "/ayuda/ayuda.htm"});
        QVERIFY(p.dialogs.questions.isEmpty());
    }

    // The web pages' settings live under the program's own name.
    void webPagesUnderTheProgramsName()
    {
        Program p;
        // Saved straight into the store and read back through outsidePrograms, so the two agree
        // only if both use the same program name, section and key.
        p.settings.saveSetting(DalvoraApp::programName(), seccionNovedades(), "Fabricante",
                               "https://www.ejemplo.es/");
        QCOMPARE(direccionFabricante(outsidePrograms(p.app)), "https://www.ejemplo.es/");
    }

    void iniGlobalsAreTheModules()
    {
        Program p;
        Module1 &m = p.app.module1();
        IniGlobals g = iniGlobals(p.app);
        // Addresses are compared, not values. The struct has to refer to the module's own fields,
        // so that what the start-model window writes reaches the program; equal copies would not
        // do. For the same reason it must not outlive the module.
        QCOMPARE(&g.SeparadorDecimal, &m.SeparadorDecimal);
        QCOMPARE(&g.InicioDefinido, &m.InicioDefinido);
        QCOMPARE(&g.ModeloInicio, &m.ModeloInicio);
    }

    // The question windows take DalvoraV4's captions and the question from its module.
    void questionWindowsOfTheProgram()
    {
        Program p;
        // The question goes into the module before either window is asked for, and the label must
        // then show it.
        p.app.module1().TextoDialogo = QStringLiteral("¿Seguro?");
        // The two captions differ by one leading space, and the comparison is exact.
        QCOMPARE(p.app.dialog().windowTitle(), QStringLiteral(" Sistema Dalvora"));
        QCOMPARE(door(p.app.dialog()).Label1->text(), QStringLiteral("¿Seguro?"));
        QCOMPARE(p.app.dialogo().windowTitle(), QStringLiteral("Sistema Dalvora"));
        // Unloaded through the program object and then checked through helpers(), which shows that
        // both speak of the same window.
        p.app.unloadDialog();
        QVERIFY(!p.app.helpers().dialogLoaded());
    }

    // A trap in the program keeps the error in DalvoraV4's module and opens the agent
    // from the program's own knowledge base.
    void errorTrapThroughTheProgram()
    {
        Program p;
        // A line already in the summary, so the check below can tell that the trap adds its line
        // after it and does not replace the list.
        p.app.resumen().addLine("antes");
        QString shownNumber;
        p.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto *agent = qobject_cast<LISTAR *>(&d);
            QVERIFY(agent);
            // Read while the agent is open, because the last check of this test expects it to be
            // unloaded afterwards. The QVERIFY above returns from the lambda before a null agent
            // could be used.
            shownNumber = door(*agent).lerror->text();
        }));
        // False means that the step raised an error and the trap took it. The text given here is
        // put straight after the error's own description: "No se ha encontrado el archivo" and
        // "..¿Cuando? x" make one line.
        QVERIFY(!trapError(p.app, QStringLiteral("..¿Cuando? x"),
                           [] { platform::raise(platform::err::FileNotFound); }));
        QCOMPARE(p.app.module1().NumeroError, 53);
        QVERIFY(p.app.module1().ErrorRegistrado);
        QCOMPARE(p.app.resumen().lines(),
                 (QStringList{"antes", "Error: [ 53]No se ha encontrado el archivo..¿Cuando? x"}));
        QCOMPARE(testsupport::modalsShown(p.dialogs), QStringList{"Agente de errores"});
        // The number is shown with a leading space, so 53 reads " 53" here and "[ 53]" in the
        // summary line.
        QCOMPARE(shownNumber, QStringLiteral(" 53"));
        QVERIFY(!p.app.helpers().listarLoaded());
    }

    // The help menu's about window over DalvoraV4's outside programs.
    void aboutFromTheHelpMenu()
    {
        Program p;
        QWidget owner;
        QWidget *parent = nullptr;
        p.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            // Kept only to compare addresses with owner later. The OK click is needed to end the
            // modal window.
            parent = d.parentWidget();
            door(static_cast<frmAbout &>(d)).cmdOK->click();
        }));
        mnuHelpAbout_Click(outsidePrograms(p.app), &owner);
        QCOMPARE(testsupport::modalsShown(p.dialogs), QStringList{"Acerca de Dalvora"});
        QCOMPARE(parent, &owner);
        QVERIFY(testsupport::messageTexts(p.dialogs).isEmpty());
    }
};

QTEST_MAIN(tst_shared_windows)
#include "tst_shared_windows.moc"
