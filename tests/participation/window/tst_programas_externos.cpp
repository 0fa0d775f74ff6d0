// The outside programs the main window starts (installers, Brasolin, calculator,
// text editor, web pages), the help pages, and the windows the help menu shows, for
// DalvoraV4 and for Korvad, which carries the calculator and the help.

#include "participation/window/AyudaVP.h"
#include "participation/window/ayudavp_test_door.h"
#include "participation/window/frmAbout.h"
#include "participation/window/frmabout_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/programas_externos.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace participation;
using platform::WindowStyle;
using Modal = platform::ScriptedDialogs::ModalAction;
namespace vb = platform::vb;

// Lets a WindowStyle travel in a QVariant, which the style column of starts_data() and its QFETCH
// need. It stands outside the unnamed namespace because the macro specialises a Qt template at
// global scope.
Q_DECLARE_METATYPE(platform::WindowStyle)

namespace {

// One program's helper windows and shared-module globals over a temporary
// workstation, scripted dialogs and recorded starts.
struct Fixture {
    // Members are built in the order they are declared, not in the order of this list: the folder
    // first, then the workstation inside it, then the settings and regional data that take their
    // paths from the workstation. The name given to the dialogs is "DALVORA", while the program
    // folder and the settings use "DalvoraV4".
    explicit Fixture(bool korvad = false)
        : korvad(korvad), workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs(korvad ? "Korvad" : "DALVORA"),
          helpers(korvad ? ProgramProfile::korvad() : ProgramProfile::dalvora(),
                  HelperGlobals{TextoDialogo, NumeroError, ErrorRegistrado, ComprobacionFallida,
                                SalidaSolicitada},
                  dialogs, workstation, regional, workstation.root() + (korvad ? "/Korvad" : "/DalvoraV4"))
    {
        // A fixed screen size keeps the run independent of the machine's own screen. The program
        // folder has to exist before seedHelp() runs, since QFile::copy creates no folders and
        // Korvad's page goes straight into it.
        workstation.setScreenSizeOverride(QSize(1024, 768));
        QDir().mkpath(programFolder());
    }

    QString programFolder() const { return helpers.programFolder(); }
    QString settingsApplication() const { return korvad ? "Korvad" : "DalvoraV4"; }

    // As each program hands them over: Korvad keeps only the calculator's flag and
    // process, and its help's contents page lies in the program folder itself.
    OutsidePrograms programs()
    {
        // The list stops after the calculator's process, so the last three members keep their
        // defaults. The result is built anew on each call, yet the calculator's flag and process
        // live in the fixture, which is how a second command finds what the first one started.
        if (korvad)
            return {helpers,     processes,      settings, settingsApplication(),
                    "ayuda.htm", CarpetaWindows, calcOpen, calcProcess};
        // The last three go in by address because a program may do without them; the tests read
        // the results back from the fixture's own variables.
        return {helpers,           processes,      settings,        settingsApplication(),
                "ayuda/ayuda.htm", CarpetaWindows, calcOpen,        calcProcess,
                &RutaPrograma,     &IdPrograma,    &ProgramaLanzado};
    }

    // The help pages DalvoraV4 ships, or a contents page of Korvad's own.
    void seedHelp()
    {
        if (korvad) {
            // QFile::copy refuses to overwrite, which is no obstacle here because every fixture
            // starts with a fresh temporary folder.
            QFile::copy(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/ayuda.htm"),
                        programFolder() + "/ayuda.htm");
            return;
        }
        // Only the files directly in the folder are copied. A page moved into a subfolder of the
        // assets would not reach the program folder.
        const QDir from(QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora/ayuda"));
        QDir().mkpath(programFolder() + "/ayuda");
        for (const QString &name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), programFolder() + "/ayuda/" + name);
    }

    // The messages asked so far, as "title|text"; the titles of the windows shown modally.
    QStringList messages() const { return testsupport::messagesAsked(dialogs); }
    QStringList modals() const { return testsupport::modalsShown(dialogs); }

    bool korvad;
    // Declared before everything that keeps files in it, so it is destroyed, and the folder
    // removed, after those members are gone.
    QTemporaryDir dir;
    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    // Stands in for the desktop: it records starts, ended processes and opened pages, and the
    // tests make it fail through failingNames and openSucceeds.
    platform::FakeProcesses processes;
    QString TextoDialogo;
    std::int32_t NumeroError = 0;
    bool ErrorRegistrado = false;
    bool ComprobacionFallida = false;
    bool SalidaSolicitada = false;
    // Empty until a test sets it. The Windows programs' paths are built from it, so while it is
    // empty the calculator's path is just "\CALC.EXE".
    QString CarpetaWindows;
    // This flag and the process below carry over from one calculator command to the next; the
    // second command uses them to end the calculator the first one left running.
    bool calcOpen = false;
    qint64 calcProcess = 0;
    // Handed over for DalvoraV4 only; in a Korvad fixture these three keep their initial values.
    // IdPrograma receives the calculator's id, ProgramaLanzado that of the installers and
    // Brasolin.
    QString RutaPrograma;
    std::int32_t IdPrograma = 0;
    std::int32_t ProgramaLanzado = 0;
    // Kept last because its initialiser uses the dialogs, workstation, regional data and globals
    // declared above; moved up, it would be given members not yet constructed.
    HelperWindows helpers;
};

// Counts how often a handler asks for the main window to be unloaded. The count adds up over
// several runHandler() calls made with the same Run.
struct Run {
    std::function<void()> unloadMain;
    int unloads = 0;
};

// Only the two installers receive the unload callback. The callback captures run by reference, so
// the Run must outlive any use of unloadMain. QFAIL returns from this function alone: the calling
// test is marked as failed but continues with its own checks.
void runHandler(const QString &name, Fixture &f, Run &run)
{
    const OutsidePrograms p = f.programs();
    run.unloadMain = [&run] { ++run.unloads; };
    if (name == "clitra")
        clitra_Click(p, run.unloadMain);
    else if (name == "reader")
        reader_Click(p, run.unloadMain);
    else if (name == "Brasolin")
        mnuBrasolin_Click(p);
    else if (name == "calc")
        mnucalc_Click(p);
    else if (name == "aces")
        aces_Click(p);
    else
        QFAIL("unknown handler");
}

// The program is named as in the dialogs' title, "DALVORA" rather than "DalvoraV4". The text is
// compared character by character with the message shown, so a change of wording has to be made in
// both places.
QString calcFailure(const QString &program)
{
    return "Se ha intentado lanzar la carculadora del sistema como accesorio de " + program +
           " pero el Agente de inicialización no la ha encontrado. Asegúrese de que la tiene correctamente "
           "instalada. Consulte la ayuda de Windows";
}

} // namespace

// Each test builds its own Fixture, so no process, setting or message passes from one test or data
// row to the next.
class tst_programas_externos : public QObject {
    Q_OBJECT
private slots:
    // One table serves both starts() and failedStarts(). QFETCH finds a column by its name, so
    // each test takes just those it needs: the folder, style and unloading matter to a start that
    // succeeds, the message, icon and title to one that fails.
    void starts_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("fileName"); // what the start asks for
        QTest::addColumn<QString>("folder");   // "program" or "windows"
        QTest::addColumn<platform::WindowStyle>("style");
        QTest::addColumn<bool>("unloadsMain");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("korvad");
        // For the two installers a successful start also unloads the main window, hence the true
        // after the style; the other programs run beside it.
        QTest::newRow("PDF printer installer")
            << "clitra"
            << "fpp202.exe"
            << "program" << WindowStyle::NormalNoFocus << true
            << "Se ha producido un error al iniciar el Asistente para la instalación de PDF Factory."
            << vb::vbCritical << "Agente de seguridad" << false;
        QTest::newRow("PDF reader installer")
            << "reader"
            << "AdbeRdr60_esp_full.exe"
            << "program" << WindowStyle::NormalNoFocus << true
            << "Se ha producido un error al iniciar el Asistente para la instalación de Acrobat Reader 6.0."
            << vb::vbCritical << "Agente de seguridad" << false;
        QTest::newRow("Brasolin") << "Brasolin"
                                  << "Brasolin.exe"
                                  << "program" << WindowStyle::NormalFocus << false
                                  << "Se ha producido un error al iniciar Brasolin." << vb::vbCritical
                                  << "Agente de seguridad" << false;
        QTest::newRow("calculator") << "calc"
                                    << "CALC.EXE"
                                    << "windows" << WindowStyle::MinimizedNoFocus << false
                                    << calcFailure("DALVORA") << vb::vbInformation
                                    << "Agente de inicialización" << false;
        // Differs from the row above only in the program named in the failure text and in the
        // fixture used, which shows that the calculator works without the three DalvoraV4
        // variables.
        QTest::newRow("Korvad's calculator")
            << "calc"
            << "CALC.EXE"
            << "windows" << WindowStyle::MinimizedNoFocus << false << calcFailure("Korvad")
            << vb::vbInformation << "Agente de inicialización" << true;
        QTest::newRow("text editor") << "aces"
                                     << "notepad.exe"
                                     << "windows" << WindowStyle::NormalFocus << false
                                     << "Se ha intentado abrir el archivo de configuración. Compruebe que "
                                        "tiene cargado el bloc de notas "
                                        "en Windows."
                                     << vb::vbExclamation << "Agente de configuración" << false;
    }

    void starts()
    {
        QFETCH(QString, handler);
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QFETCH(platform::WindowStyle, style);
        QFETCH(bool, unloadsMain);
        QFETCH(bool, korvad);
        Fixture f(korvad);
        // Set before runHandler() builds the OutsidePrograms, so that the calculator and the
        // editor are looked for in the workstation's Windows folder.
        f.CarpetaWindows = f.workstation.windowsFolder();
        Run run;
        runHandler(handler, f, run);
        QCOMPARE(f.processes.starts.size(), 1);
        const auto &s = f.processes.starts.first();
        const QString base = folder == "program" ? f.programFolder() : f.workstation.windowsFolder();
        // The file name is joined with a backslash even though the folder itself is written with
        // slashes: the Brasolin row expects the workstation's root followed by
        // "/DalvoraV4\Brasolin.exe".
        QCOMPARE(s.programPath, base + "\\" + fileName);
        QCOMPARE(s.style, style);
        // A real start never has id 0, which leaves 0 free to mean "nothing started" in
        // ProgramaLanzado.
        QVERIFY(s.id != 0);
        QCOMPARE(run.unloads, unloadsMain ? 1 : 0);
        QVERIFY(f.messages().isEmpty());
        // The editor is the only program started with an argument, the configuration file in the
        // program folder, and this path is joined with a slash.
        if (handler == "aces")
            QCOMPARE(s.arguments, QStringList{f.programFolder() + "/InicioDLV3.txt"});
        else
            QVERIFY(s.arguments.isEmpty());
        // The calculator's id goes to IdPrograma instead, and the editor's is not checked here.
        // The cast is needed because QCOMPARE wants both sides of the same type and
        // ProgramaLanzado has 32 bits.
        if (handler != "calc" && handler != "aces")
            QCOMPARE(qint64(f.ProgramaLanzado), s.id);
    }

    // QtTest looks for a data slot with the test's name plus "_data", so the shared table needs
    // this forwarding slot.
    void failedStarts_data() { starts_data(); }
    void failedStarts()
    {
        QFETCH(QString, handler);
        QFETCH(QString, fileName);
        QFETCH(QString, failure);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(bool, korvad);
        Fixture f(korvad);
        // The name alone is enough to make a start fail, whatever its folder. CarpetaWindows is
        // left empty in this test, so the calculator's and the editor's rows fail without a
        // Windows folder in their path.
        f.processes.failingNames.insert(fileName);
        Run run;
        runHandler(handler, f, run);
        // Comparing the whole list also proves that a failure is reported once and not repeated.
        QCOMPARE(f.messages(), QStringList{title + "|" + failure});
        QCOMPARE(f.dialogs.questions.last().icon, icon);
        QCOMPARE(f.dialogs.questions.last().buttons, vb::vbOKOnly);
        // A failed installer never closes the main window.
        QCOMPARE(run.unloads, 0);
        // The variable was 0 from the start, so this shows that a failure stores no id; clearing
        // an earlier one is the subject of the next test.
        if (handler != "calc" && handler != "aces")
            QCOMPARE(f.ProgramaLanzado, 0);
    }

    // Both handlers share one fixture. Brasolin leaves its id in ProgramaLanzado, and the
    // installer's failure must replace it with 0, or the old id would still stand there as if the
    // installer had started.
    void aFailureAfterASuccessShowsItsOwnMessage()
    {
        Fixture f;
        f.processes.failingNames.insert("fpp202.exe");
        Run run;
        runHandler("Brasolin", f, run);
        QVERIFY(f.ProgramaLanzado != 0);
        runHandler("clitra", f, run);
        QCOMPARE(f.ProgramaLanzado, 0);
        QCOMPARE(f.messages(),
                 QStringList{"Agente de seguridad|Se ha producido un error al iniciar el Asistente "
                             "para la instalación de PDF Factory."});
        QCOMPARE(run.unloads, 0);
    }

    // Rows for the tests that run once per program. QtTest does not run slots ending in "_data" as
    // tests, and the tests reach this one through their own forwarding slots.
    void programs_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::newRow("DalvoraV4") << false;
        QTest::newRow("Korvad") << true;
    }

    void twoCalculatorCommandsLeaveOneCalculator_data() { programs_data(); }
    void twoCalculatorCommandsLeaveOneCalculator()
    {
        QFETCH(bool, korvad);
        Fixture f(korvad);
        mnucalc_Click(f.programs());
        const qint64 first = f.processes.starts.last().id;
        QVERIFY(f.calcOpen);
        QCOMPARE(f.calcProcess, first);
        mnucalc_Click(f.programs());
        const qint64 second = f.processes.starts.last().id;
        // The first calculator is ended once, and the set of running processes then holds the
        // second alone.
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QCOMPARE(f.processes.running, QSet<qint64>{second});
        QCOMPARE(f.calcProcess, second);
        QVERIFY(f.calcOpen);
        QVERIFY(f.messages().isEmpty());
        if (!korvad) {
            // DalvoraV4 keeps the calculator's id twice, in calcProcess and in IdPrograma, and
            // both must follow the newer process.
            QCOMPARE(qint64(f.IdPrograma), second);
            QCOMPARE(f.RutaPrograma, "\\CALC.EXE"); // CarpetaWindows not set in this run
        }
    }

    void aFailedCalculatorIsNotRecorded_data() { programs_data(); }
    void aFailedCalculatorIsNotRecorded()
    {
        QFETCH(bool, korvad);
        Fixture f(korvad);
        mnucalc_Click(f.programs());
        const qint64 first = f.processes.starts.last().id;
        // Written in lower case while the handler starts "CALC.EXE": the fake is expected to match
        // names regardless of case.
        f.processes.failingNames.insert("calc.exe");
        mnucalc_Click(f.programs());
        // The earlier calculator is ended even though its replacement fails to start, so none is
        // left and the flag must go back to false.
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QVERIFY(!f.calcOpen);
        QCOMPARE(f.messages().size(), 1);
        // Nothing left to end: the next start ends nothing.
        f.processes.failingNames.clear();
        mnucalc_Click(f.programs());
        // The list of ended processes has not grown. Had the flag stayed true after the failure,
        // this start would have tried to end the first process a second time.
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QVERIFY(f.calcOpen);
    }

    // The key names both the setting that replaces the address and, in the test, the default to
    // expect. Two of the entries share "Fabricante" and so must open the same page.
    void webPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::newRow("htmlar") << "htmlar"
                                << "Acrobat";
        QTest::newRow("mnuWebFabricante") << "mnuWebFabricante"
                                          << "Fabricante";
        QTest::newRow("Label5") << "Label5"
                                << "Fabricante";
    }
    void webPages()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        Fixture f;
        // Calls programs() each time and leaves the choice of address to the handler, so a setting
        // saved between two calls takes effect on the second.
        const auto open = [&] {
            if (entry == "htmlar")
                htmlar_Click(f.programs());
            else if (entry == "mnuWebFabricante")
                mnuWebFabricante_Click(f.programs());
            else
                Label5_Click(f.programs());
        };
        // The default address, then the one the settings give.
        open();
        QCOMPARE(f.processes.openedAddresses.size(), 1);
        // The settings lie in the fixture's new temporary workstation and hold nothing yet, so the
        // address opened must be the built-in one.
        QCOMPARE(f.processes.openedAddresses.last().toString(),
                 key == "Acrobat" ? direccionAcrobat(f.programs()) : direccionFabricante(f.programs()));
        // The prefix accepts both http and https.
        QVERIFY(f.processes.openedAddresses.last().scheme().startsWith("http"));
        // Application, section and key must all match what the handlers read; with any of them
        // different the default address would be opened again.
        f.settings.saveSetting(f.settingsApplication(), seccionNovedades(), key,
                               "https://www.ejemplo.es/ruta");
        open();
        QCOMPARE(f.processes.openedAddresses.last(), QUrl("https://www.ejemplo.es/ruta"));
        QVERIFY(f.messages().isEmpty());
        QVERIFY(f.processes.starts.isEmpty());

        // No message has been shown up to here, so the single one expected below can only come
        // from this refused opening.
        f.processes.openSucceeds = false;
        open();
        QCOMPARE(f.messages(), QStringList{"Agente de errores|No se ha podido lanzar el explorador"});
        QCOMPARE(f.dialogs.questions.last().icon, vb::vbInformation);
    }

    void helpOpensItsContentsPage_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::addColumn<QString>("page");
        QTest::newRow("DalvoraV4") << false << "/ayuda/ayuda.htm";
        QTest::newRow("Korvad") << true << "/ayuda.htm";
    }
    void helpOpensItsContentsPage()
    {
        QFETCH(bool, korvad);
        QFETCH(QString, page);
        Fixture f(korvad);
        f.seedHelp();
        QCOMPARE(paginaAyuda(f.programs()), f.programFolder() + page);
        // Starts as false so that the check after the call proves the handler set it.
        // missingHelp() expects true as well, so the flag does not tell whether the help was
        // opened.
        bool CDOK = false;
        mnuHelpContents_Click(f.programs(), CDOK);
        QVERIFY(CDOK);
        QCOMPARE(f.processes.openedFiles, QStringList{f.programFolder() + page});
        QVERIFY(f.messages().isEmpty());
    }

    // Two different causes lead to one message. In the first row of each program opening would
    // succeed, so only the absent page can explain the message; in the second the page is there
    // and the desktop refuses it.
    void missingHelp_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        for (bool korvad : {false, true}) {
            // The name ends in a space because the format strings below put it directly before
            // their text: "%sno help pages" gives "Korvad: no help pages".
            const char *program = korvad ? "Korvad: " : "DalvoraV4: ";
            QTest::addRow("%sno help pages", program) << korvad << false << true;
            QTest::addRow("%sthe desktop cannot open them", program) << korvad << true << false;
        }
    }
    void missingHelp()
    {
        QFETCH(bool, korvad);
        QFETCH(bool, present);
        QFETCH(bool, opens);
        Fixture f(korvad);
        if (present)
            f.seedHelp();
        f.processes.openSucceeds = opens;
        bool CDOK = false;
        mnuHelpContents_Click(f.programs(), CDOK);
        QVERIFY(CDOK);
        QCOMPARE(f.messages(), QStringList{"Agente de errores|No se encuentra el archivo de ayuda."});
        QCOMPARE(f.dialogs.questions.last().icon, vb::vbExclamation);
    }

    // On a desktop with no browser the opener fails: the help says it cannot be shown,
    // and a web page says the browser could not be started, each program alike.
    void noBrowserOnTheDesktop_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::newRow("DalvoraV4") << false;
        QTest::newRow("Korvad") << true;
    }
    // Uses the real SystemProcesses instead of the fake, with a small script in place of xdg-open,
    // so that the path from a failing opener to the user's message is run in full.
    void noBrowserOnTheDesktop()
    {
        QFETCH(bool, korvad);
        Fixture f(korvad);
        f.seedHelp();
        // xdg-open's answer when the desktop has nothing for a page.
        const QString bin = f.dir.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        QFile opener(bin + "/xdg-open");
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // The script has to work with a PATH that holds nothing but its own folder: the shell is
        // given by its full path, and echo and exit are built into it. The non-zero exit status is
        // what reports the failure.
        opener.write("#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit 3\n");
        // Closing writes out the buffered text and releases the file; Linux refuses to execute a
        // file that is still open for writing.
        opener.close();
        // A file created by QFile is not executable, and without this permission the script would
        // not be found as a program.
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Replaces the search path instead of adding to it, so that no browser or opener installed
        // on the machine can be found and started.
        qputenv("PATH", bin.toLocal8Bit());
        // Puts PATH back on every way out, including the early return of a failed check, so that
        // later tests see the machine's own value.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

        platform::SystemProcesses system(f.workstation, f.settings);
        OutsidePrograms p = f.programs();
        // The processes are held by reference and cannot be exchanged in an existing
        // OutsidePrograms, so a second one is built from the fields of the first. The values go by
        // position and must keep the order used in Fixture::programs().
        OutsidePrograms withSystem{p.helpers,      system,           p.settings,       p.settingsApplication,
                                   p.helpPage,     p.CarpetaWindows, p.calculatorOpen, p.calculatorProcess,
                                   p.RutaPrograma, p.IdPrograma,     p.ProgramaLanzado};
        bool CDOK = false;
        mnuHelpContents_Click(withSystem, CDOK);
        // The pages were copied above, so the message comes from the opener's failure and not from
        // a missing file.
        QCOMPARE(f.messages(), QStringList{"Agente de errores|No se encuentra el archivo de ayuda."});
        QCOMPARE(f.dialogs.questions.last().icon, vb::vbExclamation);
        mnuWebFabricante_Click(withSystem);
        QCOMPARE(f.messages().last(),
                 QStringLiteral("Agente de errores|No se ha podido lanzar el explorador"));
    }

    // Every page the help links to is shipped, and each page leads back to the contents.
    void helpPagesLinkToPagesThatExist_data()
    {
        QTest::addColumn<QString>("folder");
        // Guards against a contents page that has lost its links: the walk would then visit one
        // page and find nothing wrong. DalvoraV4 must reach at least five pages, while Korvad's
        // contents page may stand alone.
        QTest::addColumn<int>("fewestPages");
        QTest::newRow("DalvoraV4") << QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora/ayuda") << 5;
        QTest::newRow("Korvad") << QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad") << 1;
    }
    void helpPagesLinkToPagesThatExist()
    {
        QFETCH(QString, folder);
        QFETCH(int, fewestPages);
        const QByteArray contents = testsupport::readAll(folder + "/ayuda.htm");
        QVERIFY(!contents.isEmpty());
        // Takes the text between the quotes only if it has no "#", so a link to a place within a
        // page is neither checked nor followed. Every other link is taken as a file relative to
        // the folder, so a web address in a help page would fail the test.
        const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)\""));
        QStringList pages{"ayuda.htm"};
        // The list grows while it is walked, so the size is read again on each turn and pages are
        // reached by index; an iterator could be invalidated by the append.
        for (int i = 0; i < pages.size(); ++i) {
            const QString html = QString::fromUtf8(testsupport::readAll(folder + "/" + pages[i]));
            QVERIFY2(!html.isEmpty(), qPrintable(pages[i]));
            // The text is decoded as UTF-8 above, and each page must declare that same encoding
            // for a browser to show its accents correctly.
            QVERIFY2(html.contains("charset=\"utf-8\""), qPrintable(pages[i]));
            // Applies to the contents page too, which must therefore carry a link to itself.
            QVERIFY2(html.contains("href=\"ayuda.htm\""), qPrintable(pages[i]));
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(QFile::exists(folder + "/" + target), qPrintable(pages[i] + " -> " + target));
                // Other targets, such as images, only have to exist. Leaving out pages already
                // listed is what ends the walk, since every page links back to "ayuda.htm".
                if (target.endsWith(".htm") && !pages.contains(target))
                    pages.append(target);
            }
        }
        QVERIFY(pages.size() >= fewestPages);
    }

    void previewHelpWindow()
    {
        Fixture f;
        QString caption;
        QRect first;
        QString third;
        bool closed = false;
        // The action runs while vp_Click() has the window open, so what the later checks need is
        // copied into local variables. A failed QCOMPARE in here leaves only the action; closed
        // then stays false and the test fails further down as well.
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto &w = static_cast<AyudaVP &>(d);
            caption = w.windowTitle();
            first = door(w).Label2[0]->geometry();
            third = door(w).Label2[2]->text();
            QCOMPARE(door(w).Command1->text(), "&Cerrar");
            QCOMPARE(w.size(), QSize(435, 281));
            QVERIFY(door(w).Label1->text().startsWith("   Para obtener vistas previas de sus trabajos"));
            QCOMPARE(door(w).Label2[0]->text(),
                     "1.- En el menú <Programas>, seleccione instalar PDF Factory.");
            door(w).Command1->click();
            // Read straight after the click: the button must have both hidden the window and set
            // the Accepted result.
            closed = !w.isVisible() && w.result() == QDialog::Accepted;
        }));
        vp_Click(f.programs());
        QCOMPARE(caption, "¿Cómo obtener una vista preliminar?");
        QCOMPARE(f.modals(), QStringList{"¿Cómo obtener una vista preliminar?"});
        QCOMPARE(first, QRect(59, 62, 339, 19));
        QCOMPARE(third,
                 "3.- Ahora, cuando se imprima un trabajo nos saldrá una pantalla con una vista preliminar "
                 "del mismo. Entre otras tendremos la opción de \"enviar\" (en inglés \"Send\").");
        QVERIFY(closed);
    }

    // The about box over the main window, captioned with the program's name.
    void aboutBoxOverTheMainWindow_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::addColumn<QString>("caption");
        QTest::newRow("DalvoraV4") << false << "Acerca de Dalvora";
        QTest::newRow("Korvad") << true << "Acerca de Korvad";
    }
    void aboutBoxOverTheMainWindow()
    {
        QFETCH(bool, korvad);
        QFETCH(QString, caption);
        Fixture f(korvad);
        QWidget owner;
        // Stays null if the window is never shown, so the comparison with the owner below also
        // proves that the action ran.
        QWidget *parent = nullptr;
        f.dialogs.answer(Modal([&](QDialog &d) {
            // The mouse click is sent to the button as a real event, so the window is first given
            // time to appear on screen.
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            parent = d.parentWidget();
            QTest::mouseClick(door(static_cast<frmAbout &>(d)).cmdOK, Qt::LeftButton);
        }));
        mnuHelpAbout_Click(f.programs(), &owner);
        QCOMPARE(f.modals(), QStringList{caption});
        QCOMPARE(parent, &owner);
        QVERIFY(f.messages().isEmpty());
    }

    // SHOTS=<folder> keeps a picture of the preview-help window.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            QSKIP("SHOTS not set");
        AyudaVP w;
        w.show();
        // The file's ending selects the picture format. The folder must already exist, since
        // saving does not create it and the check would fail.
        QVERIFY(w.grab().save(folder + "/AyudaVP.png"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_programas_externos)
#include "tst_programas_externos.moc"
