// DalvoraV4's side of the windows it shares with Korvad: the history window over the
// program's history file, the calculator and help through the program's module and
// folder, the start-model window's globals.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/shared_windows.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "participation/printing/registro_trabajo.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace dalvora;
using namespace participation;

namespace {

struct Program {
    Program()
        : workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs("DalvoraV4"),
          app({workstation, dialogs, processes, settings, regional})
    {
        workstation.setScreenSizeOverride(QSize(1024, 768));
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
        QVERIFY(p.regional.setLanguageName(language));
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
        QVERIFY(testsupport::writeAll(p.workstation.systemFolder() + "/OIEMRUT3.INF",
                                      QByteArray(RegistroTrabajo::Longitud, '\0') + r.encode()));

        platform::Printer printer(std::make_unique<platform::RecordingBackend>());
        Form1 w(serviciosHistorial(p.app, printer));
        w.Check1->setChecked(true);
        QVERIFY(p.dialogs.questions.isEmpty());
        QCOMPARE(w.windowTitle(), "Trabajos realizados");
        QCOMPARE(w.TextMatrix(1, 3), QString("C:\\LOTERIA\\RUN1.LOT"));
        QCOMPARE(w.TextMatrix(1, 6), word);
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
        mnucalc_Click(outsidePrograms(p.app));
        QCOMPARE(p.processes.ended, QList<qint64>{first});
        QCOMPARE(m.ProcesoPrograma, p.processes.starts.last().id);

        p.processes.failingNames.insert("calc.exe");
        mnucalc_Click(outsidePrograms(p.app));
        QVERIFY(!m.CalculadoraLanzada);
        QCOMPARE(testsupport::messageTexts(p.dialogs).size(), 1);
        QVERIFY(testsupport::messageTexts(p.dialogs).first().contains("como accesorio de DALVORA pero"));
    }

    void installerIdInTheModule()
    {
        Program p;
        mnuBrasolin_Click(outsidePrograms(p.app));
        QCOMPARE(p.processes.starts.size(), 1);
        QCOMPARE(p.processes.starts.last().programPath, p.app.programFolder() + "\\Brasolin.exe");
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
        p.settings.saveSetting(DalvoraApp::programName(), seccionNovedades(), "Fabricante",
                               "https://www.ejemplo.es/");
        QCOMPARE(direccionFabricante(outsidePrograms(p.app)), "https://www.ejemplo.es/");
    }

    void iniGlobalsAreTheModules()
    {
        Program p;
        Module1 &m = p.app.module1();
        IniGlobals g = iniGlobals(p.app);
        QCOMPARE(&g.SeparadorDecimal, &m.SeparadorDecimal);
        QCOMPARE(&g.InicioDefinido, &m.InicioDefinido);
        QCOMPARE(&g.ModeloInicio, &m.ModeloInicio);
    }
};

QTEST_MAIN(tst_shared_windows)
#include "tst_shared_windows.moc"
