#include "dalvora/module1.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Imprimir.h"
#include "participation/window/agente.h"
#include "participation/window/agente_test_door.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/startup_windows.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "print_fixture.h"
#include "startup_fixture.h"
#include "support/printed_sheets.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using Kind = platform::ScriptedDialogs::Kind;
using Question = platform::ScriptedDialogs::Question;

namespace {

// The message boxes asked, leaving out the windows shown modally.
QList<Question> messages(const DalvoraSession &f)
{
    // The questions keep the order in which they were asked, so index 0 is the first message. The
    // list is a copy: a test that expects more messages must call this again.
    QList<Question> out;
    for (const Question &q : f.dialogs.questions)
        if (q.kind == Kind::Message)
            out.append(q);
    return out;
}

// Counterpart of messages() for windows shown modally. An undisturbed start gives two entries, the
// checks and then the wizard, and an error agent adds its own, so tests count them or pick them by
// title.
QList<Question> modals(const DalvoraSession &f)
{
    QList<Question> out;
    for (const Question &q : f.dialogs.questions)
        if (q.kind == Kind::Modal)
            out.append(q);
    return out;
}

// The program started as its command starts it, up to its main window on screen.
bool startsShown(DalvoraSession &s, const QStringList &arguments = {})
{
    // The order matters: frmMainForm() is reached only when Main returned true, so a start that
    // ended early never asks for a main window. Waiting for exposure lets callers check visibility
    // and send input at once.
    return Main(s.app, arguments) && QTest::qWaitForWindowExposed(&s.app.frmMainForm());
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name. That slot runs once for each row and builds a new fixture each time,
// so no row sees what another left.
class tst_startup : public QObject {
    Q_OBJECT
private slots:
    // A decimal comma makes Main switch all four separators, write Config.ini, launch the program
    // again and return false. The second half feeds the recorded arguments to another start, which
    // is how the restart is kept from looping.
    void commaSwitchesWritesOkAndRestartsOnce()
    {
        StartupFixture f;
        f.regional.setDecimalSeparator(",");
        f.regional.setThousandsSeparator(".");
        QVERIFY(!Main(f.app));

        QCOMPARE(f.regional.decimalSeparator(), QString("."));
        QCOMPARE(f.regional.thousandsSeparator(), QString(","));
        QCOMPARE(f.regional.monetaryDecimalSeparator(), QString("."));
        QCOMPARE(f.regional.monetaryThousandsSeparator(), QString(","));
        // Compared as raw bytes: the quotes and the CRLF belong to the file. It reads "OK" once
        // the separators are switched and "NO" after closing the main window has put them back.
        QCOMPARE(testsupport::readAll(f.programFile("Config.ini")), QByteArray("\"OK\"\r\n"));
        QCOMPARE(f.processes.starts.size(), 1);
        QVERIFY(f.processes.starts[0].programPath.endsWith("\\DALVORAV4.EXE"));
        QCOMPARE(f.processes.starts[0].style, platform::WindowStyle::NormalFocus);
        // A launch that worked leaves its identifier here; when the launch fails it stays 0, as
        // restartThatFailsSaysSo checks.
        QVERIFY(f.app.module1().IdPrograma != 0);
        QVERIFY(f.app.module1().CambioRegional);
        // This run ends without a window or a question.
        QVERIFY(!f.app.isFrmMainLoaded());
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(f.dialogs.questions.isEmpty());

        // The run it started carries the marker; should it still find "," (the switch
        // did not hold), it goes on instead of restarting again.
        StartupFixture second;
        second.regional.setDecimalSeparator(",");
        QVERIFY(startsShown(second, f.processes.starts[0].arguments));
        QVERIFY(second.processes.starts.isEmpty());
        QVERIFY(second.app.isFrmMainLoaded());
        // This run was started with a decimal comma on the desktop, yet the shared module still
        // settles on the point.
        QCOMPARE(second.app.module1().SeparadorDecimal, QString("."));
    }

    // A fresh workstation on a Spanish desktop: the first run switches the separators it
    // was seeded with and starts the program again; that run comes up with no question
    // asked, and closing its window gives the desktop its separators back.
    void spanishDesktopRestartsOnceAndPutsTheSeparatorsBack()
    {
        // Declared before both sessions so that the Spanish locale is in force when each is built.
        // No separator is set by hand in this test: the comma checked below comes from this
        // locale.
        const testsupport::DesktopLocale escritorio({"LANG=es_ES.UTF-8"});
        // Both sessions share this folder, so the second finds what the first wrote. It is
        // declared ahead of them and therefore outlives them.
        TemporaryRoot root;
        const QString ws = root.dir.filePath("ws");
        QStringList arguments;
        {
            // The inner block ends the first session before the second is built, as the first
            // process would be gone by then. Its arguments are copied out beforehand because they
            // are needed after it is destroyed.
            DalvoraSession first(ws, true);
            QCOMPARE(first.regional.decimalSeparator(), QString(","));
            QVERIFY(!Main(first.app));
            QCOMPARE(first.processes.starts.size(), 1);
            arguments = first.processes.starts[0].arguments;
            QVERIFY(first.dialogs.questions.isEmpty());
        }
        DalvoraSession second(ws, true);
        // Checked before Main runs: the point was kept from the first session, although the locale
        // still says comma. If the session were seeded afresh, the comma would be back here.
        QCOMPARE(second.regional.decimalSeparator(), QString("."));
        QVERIFY(startsShown(second, arguments));
        QVERIFY(second.processes.starts.isEmpty());
        QVERIFY(messages(second).isEmpty());
        QVERIFY(!second.app.module1().ComprobacionFallida);
        QVERIFY(second.app.isFrmMainLoaded());
        // The separators are put back when the window closes, so they can be compared only after
        // close() has returned true for an accepted close.
        QVERIFY(second.app.frmMainForm().close());
        QCOMPARE(second.regional.decimalSeparator(), QString(","));
        QCOMPARE(second.regional.thousandsSeparator(), QString("."));
        QCOMPARE(second.regional.monetaryDecimalSeparator(), QString(","));
        QCOMPARE(second.regional.monetaryThousandsSeparator(), QString("."));
        QCOMPARE(testsupport::readAll(second.programFile("Config.ini")), QByteArray("\"NO\"\r\n"));
    }

    void restartThatFailsSaysSo()
    {
        StartupFixture f;
        f.regional.setDecimalSeparator(",");
        f.processes.failingNames.insert("DALVORAV4.EXE");
        QVERIFY(!Main(f.app));
        QCOMPARE(f.app.module1().IdPrograma, 0);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].text, QString("No se ha podido lanzar Dalvora."));
        QCOMPARE(f.dialogs.questions[0].title, QString("Agente de configuración"));
        QCOMPARE(f.dialogs.questions[0].icon, platform::vb::vbExclamation);
        // The file still says "OK" after the failed launch: a failure to start the new run does
        // not take back the record of the switch.
        QCOMPARE(testsupport::readAll(f.programFile("Config.ini")), QByteArray("\"OK\"\r\n"));
        QVERIFY(!f.app.isFrmMainLoaded());
    }

    // The fixture starts with the point as decimal separator, so there is nothing to switch: no
    // file is written, no process is started, and this same run goes on to the main window.
    void pointLeavesConfigIniAlone()
    {
        StartupFixture f;
        QVERIFY(startsShown(f));
        QVERIFY(!QFile::exists(f.programFile("Config.ini")));
        QVERIFY(f.processes.starts.isEmpty());
        QVERIFY(!f.app.module1().CambioRegional);
        QCOMPARE(f.regional.decimalSeparator(), QString("."));
        QVERIFY(f.app.isFrmMainLoaded());
        QVERIFY(f.app.frmMainForm().isVisible());
        QVERIFY(!f.app.frmMainForm().datos.modifica);
        QVERIFY(f.app.frmMainForm().datos.DONATIVOS);
    }

    // The number is the error identifier expected in the message: 53 when the options file does
    // not exist, 62 when the file ends right after a section heading, before the value that should
    // follow it.
    void startOptionsFatal_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        QTest::newRow("missing") << false << QByteArray() << 53;
        QTest::newRow("section without its value") << true << QByteArray("[CALCULADORA]\r\n") << 62;
    }
    void startOptionsFatal()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        // The fixture brings its own options file. The "missing" row therefore has to delete it,
        // and the deletion is verified because otherwise the row would test an ordinary start.
        StartupFixture f;
        if (present)
            f.writeStartOptions(bytes);
        else
            QVERIFY(QFile::remove(f.programFile("InicioDLV3.txt")));
        QVERIFY(!Main(f.app));
        QCOMPARE(f.dialogs.questions.size(), 1);
        const auto &q = f.dialogs.questions[0];
        QCOMPARE(q.title, QString("Seguridad"));
        QCOMPARE(q.icon, platform::vb::vbCritical);
        QVERIFY2(q.text.startsWith(QString("Error grave. Identificador: %1 Descripción: ").arg(number)),
                 qPrintable(q.text));
        // Proves that a description follows the number. The prefix is measured with 53, which
        // serves both rows because 62 also has two digits; an identifier of another length would
        // need its own prefix.
        QVERIFY(q.text.size() > QString("Error grave. Identificador: 53 Descripción: ").size());
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(!f.app.isFrmMainLoaded());
        QVERIFY(!f.app.isAsistenteLoaded());
    }

    void noPrinterEnds()
    {
        StartupFixture f;
        // An empty PrinterNames stands for a workstation with no printer. The override must be in
        // place before Main, which ends on one critical message and leaves none of the windows
        // checked below loaded.
        f.workstation.setDefaultPrinterOverride(platform::PrinterNames{});
        QVERIFY(!Main(f.app));
        const QList<Question> asked = messages(f);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(
            asked[0].text,
            QString(
                "No dispone de una impresora, necesita instalar una para poder lanzar el sistema Dalvora."));
        QCOMPARE(asked[0].title, QString("Agente de configuración"));
        QCOMPARE(asked[0].icon, platform::vb::vbCritical);
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(!f.app.helpers().agenteLoaded());
        QVERIFY(!f.app.helpers().resumenLoaded());
        QVERIFY(!f.app.isFrmMainLoaded());
        QVERIFY(f.processes.starts.isEmpty());
    }

    void printerLinesInTheRunLog()
    {
        StartupFixture f;
        QVERIFY(startsShown(f));
        const QStringList log = f.app.startupWindows().logLines();
        // indexOf matches a whole line, leading blanks included, and gives -1 when the line is
        // absent. The check below asks for more than 0 because the line before it is read too.
        const int at = int(log.indexOf("       Impresora predeterminada del sistema:"));
        QVERIFY(at > 0);
        QCOMPARE(log[at - 1], QString());
        QCOMPARE(log[at + 1], QString("           Dispositivo: PDF"));
        QCOMPARE(log[at + 2], QString("           Controlador: CUPS-PDF"));
        QCOMPARE(log[at + 3], QString("           Conectada en: cups-pdf:/"));
        QCOMPARE(log[at + 4], QString());
        // The main window's banner follows them.
        QCOMPARE(log[at + 5], QString());
        QCOMPARE(log[at + 6], QString(100, '-'));
    }

    // The queue the program's set-up chose: named in the run log while it is installed;
    // once removed, said once (message and run log) and the default printer is used.
    void chosenPrinterAtStart_data()
    {
        // Both rows start with "Oficina" as the chosen printer; only the installed queues differ.
        // The expected log lines end with the blank line that closes the block, so a line too many
        // would show as well.
        QTest::addColumn<QStringList>("queues");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<bool>("said");
        QTest::newRow("installed") << QStringList{"PDF", "Oficina"}
                                   << QStringList{"       Impresora elegida en el programa: Oficina", ""}
                                   << false;
        QTest::newRow("removed")
            << QStringList{"PDF"}
            << QStringList{"       Impresora elegida en el programa no instalada: Oficina",
                           "           Se usa la impresora predeterminada del sistema.", ""}
            << true;
    }
    void chosenPrinterAtStart()
    {
        QFETCH(QStringList, queues);
        QFETCH(QStringList, logged);
        QFETCH(bool, said);
        StartupFixture f;
        f.settings.saveSetting("DalvoraV4", "Impresora", "Dispositivo", "Oficina");
        f.workstation.setPrinterQueuesOverride(queues);
        QVERIFY(startsShown(f));
        const QStringList log = f.app.startupWindows().logLines();
        // This is the last of the default printer's three detail lines. A blank line follows at at
        // + 1, so the chosen printer's lines begin at at + 2.
        const int at = int(log.indexOf("           Conectada en: cups-pdf:/"));
        QVERIFY(at > 0);
        // mid() cuts a slice as long as the row's list, two lines when installed and three when
        // removed. If the log is too short it returns fewer lines, and the comparison fails
        // instead of reading past the end.
        QCOMPARE(log.mid(at + 2, logged.size()), logged);
        const QList<Question> asked = messages(f);
        if (said) {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].text,
                     QString("La impresora Oficina, elegida en la configuración de la impresora, ya "
                             "no está instalada. Se imprimirá en la impresora predeterminada del "
                             "sistema."));
            QCOMPARE(asked[0].title, QString("Agente de configuración"));
            QCOMPARE(asked[0].icon, platform::vb::vbExclamation);
            // The stored choice is emptied along with the message, so a later start has no missing
            // printer to report. In the other branch the choice must survive untouched.
            QCOMPARE(f.settings.getSetting("DalvoraV4", "Impresora", "Dispositivo"), QString());
        } else {
            QVERIFY(asked.isEmpty());
            QCOMPARE(f.settings.getSetting("DalvoraV4", "Impresora", "Dispositivo"), "Oficina");
        }
    }

    void calculator_data()
    {
        // Only the exact text 1 under the calculator's own section starts it. "01" shows that the
        // value is not read as a number, and the last row that a 1 under another section does not
        // count; the section name itself may be in either case.
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("starts");
        QTest::newRow("1") << QByteArray("[CALCULADORA]\r\n1\r\n") << true;
        QTest::newRow("lower-case section") << QByteArray("[calculadora]\r\n1\r\n") << true;
        QTest::newRow("0") << QByteArray("[CALCULADORA]\r\n0\r\n") << false;
        QTest::newRow("01") << QByteArray("[CALCULADORA]\r\n01\r\n") << false;
        QTest::newRow("si") << QByteArray("[CALCULADORA]\r\nsi\r\n") << false;
        // The byte \xd3 is the accented capital O in Latin-1, the encoding in which these tests
        // write the options file. A UTF-8 literal would put two bytes there.
        QTest::newRow("no section") << QByteArray("[CONFIGURACI\xd3N REGIONAL]\r\n.\r\n") << false;
        QTest::newRow("1 as the regional value")
            << QByteArray("[CONFIGURACI\xd3N REGIONAL]\r\n1\r\n") << false;
    }
    void calculator()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, starts);
        StartupFixture f;
        f.writeStartOptions(options);
        QVERIFY(startsShown(f));
        const Module1 &m = f.app.module1();
        // The fixture's decimal point rules out a restart, so a process recorded here can only be
        // the calculator.
        QCOMPARE(f.processes.starts.size(), starts ? 1 : 0);
        QCOMPARE(m.CalculadoraLanzada, starts);
        if (starts) {
            QCOMPARE(f.processes.starts[0].programPath, m.CarpetaWindows + "\\CALC.EXE");
            QCOMPARE(f.processes.starts[0].style, platform::WindowStyle::MinimizedNoFocus);
            // The cast gives both sides of QCOMPARE the same type.
            QCOMPARE(qint64(m.IdPrograma), f.processes.starts[0].id);
            QCOMPARE(m.ProcesoPrograma, f.processes.starts[0].id);
        }
    }

    // Unlike an unreadable options file, a calculator that will not start is no reason to end: one
    // message is asked, CalculadoraLanzada stays false and Main still returns true.
    void calculatorMissing()
    {
        StartupFixture f;
        f.writeStartOptions("[CALCULADORA]\r\n1\r\n");
        f.processes.failingNames.insert("CALC.EXE");
        QVERIFY(startsShown(f));
        QVERIFY(!f.app.module1().CalculadoraLanzada);
        QCOMPARE(messages(f).size(), 1);
        QCOMPARE(messages(f)[0].title, QString("Agente de inicialización"));
        QVERIFY(messages(f)[0].text.startsWith("Se ha intentado lanzar la carculadora del sistema"));
        // Start-up goes on to the wizard.
        QCOMPARE(f.dialogs.questions.last().kind, Kind::Modal);
    }

    void startModel_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("defined");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file"); // the design's file under the program folder
        // The file is the real one, as the folder holds it; one not there is kept as named.
        QTest::newRow("as written") << QByteArray("[CONFIGURACI\xd3N REGIONAL]\r\n.\r\n[CALCULADORA]\r\n0\r\n"
                                                  "[INICIO]\r\n-->\r\nBASICO.MBS\r\n")
                                    << true << "BASICO.MBS"
                                    << "/Modelos/Basico.MBS";
        QTest::newRow("lower case") << QByteArray("[inicio]\r\n-->\r\nBASICO.MBS\r\n") << true << "BASICO.MBS"
                                    << "/Modelos/Basico.MBS";
        // The quotes are dropped from both marker and name, and a comma inside the quotes does not
        // split the name. No such model exists, so its path is kept as written.
        QTest::newRow("quoted, with a comma")
            << QByteArray("[Inicio]\r\n\"-->\"\r\n\"A,B.MBS\"\r\n") << true << "A,B.MBS"
            << "/Modelos/A,B.MBS";
        // "- ->" is not the marker, so no name is taken, yet the section alone counts as a start
        // model being defined. The design's file then becomes the bare models folder.
        QTest::newRow("marker with a blank") << QByteArray("[INICIO]\r\n- ->\r\nBASICO.MBS\r\n") << true << ""
                                             << "/Modelos/";
        QTest::newRow("none") << QByteArray("[CALCULADORA]\r\n0\r\n") << false << ""
                              << "";
    }
    void startModel()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, defined);
        QFETCH(QString, model);
        QFETCH(QString, file);
        StartupFixture f;
        f.writeStartOptions(options);
        QVERIFY(startsShown(f));
        QCOMPARE(f.app.module1().InicioDefinido, defined);
        QCOMPARE(f.app.module1().ModeloInicio, model);
        const frmMain &w = f.app.frmMainForm();
        // Only without the section does the design get its default name, which carries no folder.
        // With the section, the path is kept even when the named model does not exist.
        QCOMPARE(w.datos.ficheroLOT, defined ? f.app.programFolder() + file : QString("Nuevo.LOT"));
        QVERIFY(!w.datos.modifica);
    }

    // The start model is read from the models folder alone: a name that leads out of it
    // is told as a missing model is told, and nothing of the file it names is read.
    void startModelStaysInTheModelsFolder_data()
    {
        QTest::addColumn<QString>("model"); // as the start options name it
        QTest::addColumn<bool>("read");
        QTest::newRow("missing") << "NOHAY.MBS" << false;
        QTest::newRow("out of the workstation") << "..\\..\\..\\..\\outside\\Fuera.MBS" << false;
        QTest::newRow("beside the workstation") << "..\\..\\..\\outside\\Fuera.MBS" << false;
        QTest::newRow("program folder") << "..\\Fuera.MBS" << false;
        QTest::newRow("forward slashes") << "../../../outside/Fuera.MBS" << false;
        QTest::newRow("out and back in") << "..\\Modelos\\Fuera.MBS" << true;
    }
    void startModelStaysInTheModelsFolder()
    {
        QFETCH(QString, model);
        QFETCH(bool, read);
        StartupFixture f;
        // A model wherever the names lead.
        const QByteArray basico = testsupport::readAll(f.programFile("Modelos/Basico.MBS"));
        QVERIFY(QDir().mkpath(f.dir.filePath("outside")));
        // Readable designs are planted both outside and inside the models folder. A name that led
        // out and was wrongly accepted could then be read, and would show as a successful opening
        // instead of passing for a missing file.
        for (const QString &p : {f.dir.filePath("outside/Fuera.MBS"), f.programFile("Fuera.MBS"),
                                 f.programFile("Modelos/Fuera.MBS")})
            QVERIFY(testsupport::writeAll(p, basico));
        f.writeStartOptions("[INICIO]\r\n-->\r\n" + model.toLatin1() + "\r\n");
        QVERIFY(startsShown(f));
        const frmMain &w = f.app.frmMainForm();
        // cleanPath resolves the dots in the text alone. "..\Fuera.MBS" becomes Fuera.MBS in the
        // program folder, which is outside, while "..\Modelos\Fuera.MBS" comes back to
        // Modelos/Fuera.MBS, which is inside.
        const QString named =
            QDir::cleanPath(f.app.programFolder() + "/Modelos/" + QString(model).replace('\\', '/'));
        const QString log = f.app.startupWindows().logLines().join('\n');
        // Only a name inside the folder is opened (a missing one fails to open).
        const bool dentro = named.startsWith(f.app.programFolder() + "/Modelos/");
        // dentro and read are separate conditions. NOHAY.MBS is inside but unreadable, so both the
        // opening line and error 53 are logged; "..\Fuera.MBS" is outside, so only the error is;
        // "..\Modelos\Fuera.MBS" gives only the opening line.
        QCOMPARE(log.contains("NUEVO FICHERO ABIERTO: " + named), dentro);
        // Refused as a missing model is: the error agent over the main window and its
        // line in the run log.
        QCOMPARE(log.contains("Se ha producido el error: [ 53]"), !read);
        QCOMPARE(log.contains("..¿Cuando? En plena ejecución, al abrir el archivo " + named + "."), !read);
        // The checks and the wizard are modal too, so the error agent is counted by its title;
        // each match adds 1.
        int agent = 0;
        for (const Question &q : modals(f))
            agent += q.title == QStringLiteral("Agente de errores");
        QCOMPARE(agent, read ? 0 : 1);
        // A missing model inside the folder still gives the design its name. A refused path leaves
        // no trace there, and the design keeps the default name.
        QCOMPARE(w.datos.ficheroLOT, dentro ? named : QString("Nuevo.LOT"));
        QVERIFY(!w.datos.modifica);
    }

    // Started with a start model, the design's path reads the same wherever the user
    // meets it: one real path, one kind of separator, in the run log, as the design's
    // file and in the record of a test sheet printed from it.
    void startModelPathIsOneRealPath()
    {
        StartupFixture f;
        f.writeStartOptions("[INICIO]\r\n-->\r\nBASICO.MBS\r\n");
        auto backend = std::make_unique<platform::RecordingBackend>();
        // The raw pointer is taken before the move, since the Printer owns the backend from then
        // on. It is valid only while that printer exists.
        const platform::RecordingBackend *recorder = backend.get();
        f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        f.app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
        // The print history is read from this folder further down, so the folder is made before
        // start-up.
        QVERIFY(QDir().mkpath(f.workstation.systemFolder()));
        QVERIFY(startsShown(f));
        frmMain &w = f.app.frmMainForm();
        const QString model = f.app.programFolder() + QStringLiteral("/Modelos/Basico.MBS");
        // Guards the expected value itself: if the fixture's folder held a backslash, the equality
        // checks below could agree on a mixed path.
        QVERIFY(!model.contains(u'\\'));
        QCOMPARE(w.datos.ficheroLOT, model);
        const QStringList log = f.app.startupWindows().logLines();
        QVERIFY(log.contains(QStringLiteral("----------------------------------->NUEVO FICHERO ABIERTO: ") +
                             model));
        for (const QString &line : log)
            QVERIFY2(!line.contains(u'\\'), qPrintable(line));

        // Queued before the menu call, because the print dialog opens and closes inside
        // mnuFilePrint_Click. It asks for one test sheet, which is why the recorder must hold
        // exactly one.
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            auto dialogo = door(static_cast<Imprimir &>(d));
            teclea(dialogo.prueba, QStringLiteral("1"));
            dialogo.Command2->click();
        }));
        door(w).mnuFilePrint_Click();
        QCOMPARE(int(testsupport::hojasImpresas(*recorder).size()), 1);
        // The record is read back from the history file, at the window's RegistroHistorial, so the
        // path is checked as stored and not as the window holds it.
        const RegistroTrabajo r =
            HistorialTrabajos(f.workstation.systemFolder() + QStringLiteral("/OIEMRUT3.INF"))
                .lee(door(w).RegistroHistorial);
        QVERIFY(r.Prueba);
        QCOMPARE(r.Fichero, model);
    }

    void sharedModuleAfterStart()
    {
        StartupFixture f;
        QVERIFY(startsShown(f));
        const Module1 &m = f.app.module1();
        // The month names are indexed by month number, from 1 to 12: 5 gives Mayo. Index 0 is kept
        // empty, so a month number needs no shifting.
        QCOMPARE(m.MesesLetras[5], QString("Mayo"));
        QCOMPARE(m.MesesLetras[1], QString("Enero"));
        QCOMPARE(m.MesesLetras[12], QString("Diciembre"));
        QVERIFY(m.MesesLetras[0].isEmpty());
        // Real paths, written with one kind of separator.
        QCOMPARE(m.CarpetaArchivos, f.app.programFolder() + "/Archivos/");
        QCOMPARE(m.CarpetaModelos, f.app.programFolder() + "/Modelos/");
        QCOMPARE(m.CarpetaImagenes, f.app.programFolder() + "/Imágenes/");
        // No slash at the end, unlike the three program folders above. A file name is appended to
        // those directly, but here it needs its own separator, as in the history file's path
        // below.
        QCOMPARE(m.CarpetaSistema, f.workstation.systemFolder());
        QCOMPARE(m.FicheroHistorial, f.workstation.systemFolder() + "/OIEMRUT3.INF");
        QCOMPARE(m.CarpetaWindows, f.workstation.windowsFolder());
        QCOMPARE(m.SeparadorDecimal, QString("."));
        // After a start with no error, the error number rests at -1, not 0, and nothing is marked
        // as logged.
        QCOMPARE(m.NumeroError, -1);
        QVERIFY(!m.ErrorRegistrado);
    }

    void wizardLastOverTheMainWindow()
    {
        StartupFixture f;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks
        QString year;
        // changed, mainShown and ticked start at the opposite of what is expected, so the test
        // fails if the wizard's answer is never run.
        bool changed = true;
        bool mainShown = false;
        bool ticked = true;
        // The cast is unchecked and relies on this being the second answer queued. If start-up
        // showed its modal windows in another order, the dialog received here would not be an
        // Asistente.
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &wizard = static_cast<Asistente &>(d);
            year = wizard.Agno->text();
            changed = wizard.amodifica;
            ticked = wizard.Check1->isChecked();
            mainShown = f.app.frmMainForm().isVisible();
        }));
        QVERIFY(startsShown(f));
        QVERIFY(messages(f).isEmpty());
        const QList<Question> shown = modals(f);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].title, QString("Agente de configuración"));
        QCOMPARE(shown[1].title, QString("Asistente para crear participaciones"));
        QCOMPARE(f.dialogs.questions.last().kind, Kind::Modal);
        QCOMPARE(year, QString::number(QDate::currentDate().year()));
        QVERIFY(!changed);
        QVERIFY(!ticked);
        QVERIFY(mainShown);
        QVERIFY(!f.app.isAsistenteLoaded());
        QVERIFY(!f.app.isFrmSplashLoaded());
    }

    void failedCheckAndContinue()
    {
        StartupFixture f;
        // A screen of 640 by 480 makes the checks fail, so the answer below can press the button
        // that continues. Start-up then reaches the main window, with one message pointing to the
        // failure.
        f.workstation.setScreenSizeOverride(QSize(640, 480));
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [](QDialog &d) { door(static_cast<agente &>(d)).continuar->click(); }));
        QVERIFY(startsShown(f));
        QVERIFY(f.app.module1().ComprobacionFallida);
        const QList<Question> asked = messages(f);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QString("DALVORA"));
        QCOMPARE(asked[0].icon, platform::vb::vbInformation);
        QVERIFY(
            asked[0].text.startsWith("Se ha producido algún error durante la carga del programa, consulte"));
        QVERIFY(f.app.isFrmMainLoaded());
        QVERIFY(!f.app.helpers().agenteLoaded());
    }

    void leavingFromTheChecks()
    {
        StartupFixture f;
        f.workstation.setScreenSizeOverride(QSize(640, 480));
        // The same failed check as in the test above, but this answer presses the button that
        // leaves. Main returns false with SalidaSolicitada set, and no message follows, since the
        // user chose to go.
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [](QDialog &d) { door(static_cast<agente &>(d)).salir->click(); }));
        QVERIFY(!Main(f.app));
        QVERIFY(f.app.module1().SalidaSolicitada);
        QVERIFY(messages(f).isEmpty());
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(!f.app.isFrmMainLoaded());
        QVERIFY(!f.app.helpers().agenteLoaded());
        QVERIFY(!f.app.helpers().resumenLoaded());
    }

    void wizardMarksChanges_data()
    {
        // The two edits run in separate rows so that each must set the changed mark by itself;
        // done together, one could hide that the other does nothing.
        QTest::addColumn<bool>("tick"); // else the year typed
        QTest::newRow("the tick") << true;
        QTest::newRow("the year typed") << false;
    }
    void wizardMarksChanges()
    {
        QFETCH(bool, tick);
        StartupFixture f;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks
        bool before = true;
        bool after = false;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &wizard = static_cast<Asistente &>(d);
            // Simulated input needs the wizard on screen. A failed QVERIFY leaves only this
            // lambda, not the test: start-up goes on, and before keeps its true and fails the
            // check at the end.
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            before = wizard.amodifica;
            if (tick)
                marca(wizard.Check1);
            else
                teclea(wizard.Agno, QStringLiteral("2031"));
            // Read while the wizard is still open, since it is unloaded by the time start-up has
            // finished.
            after = wizard.amodifica;
        }));
        QVERIFY(startsShown(f));
        // Two modal windows mean that both queued answers had their window, so before and after
        // were read from the wizard.
        QCOMPARE(modals(f).size(), 2);
        QVERIFY(!before);
        QVERIFY(after);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
