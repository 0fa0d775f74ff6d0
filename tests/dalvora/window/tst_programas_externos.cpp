// The outside programs the main window starts (installers, Brasolin, calculator,
// text editor, web pages), the help pages, and the windows the help menu shows.

#include "dalvora/window/programas_externos.h"
#include "helper_fixture.h"
#include "participation/window/AyudaVP.h"
#include "support/test_support.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

using namespace dalvora;
using helperstest::Fixture;
using platform::WindowStyle;
using Modal = platform::ScriptedDialogs::ModalAction;
namespace vb = platform::vb;

// Lets a WindowStyle travel through the test table as a column. The macro has to stand outside any
// namespace, so it comes before the anonymous one.
Q_DECLARE_METATYPE(platform::WindowStyle)

namespace {

// Stands in for the main window's closing: instead of unloading anything, the callback counts how
// often a handler asked for it.
struct Run {
    std::function<void()> unloadMain;
    int unloads = 0;
};

// Turns a table row's name into a call of the real handler. Only the two installers are given
// unloadMain; the others have no way to close the main window. QFAIL returns from this helper
// alone, so after an unknown name the calling test still runs on to its own checks.
void runHandler(const QString &name, Fixture &f, Run &run)
{
    DalvoraApp &app = *f.app;
    // The callback holds run by reference, so the Run must outlive the call. A second call with
    // the same Run goes on counting from the earlier total.
    run.unloadMain = [&run] { ++run.unloads; };
    if (name == "clitra")
        clitra_Click(app, run.unloadMain);
    else if (name == "reader")
        reader_Click(app, run.unloadMain);
    else if (name == "Brasolin")
        mnuBrasolin_Click(app);
    else if (name == "calc")
        mnucalc_Click(app);
    else if (name == "aces")
        aces_Click(app);
    else
        QFAIL("unknown handler");
}

const char *calcFailure =
    "Se ha intentado lanzar la carculadora del sistema como accesorio de DALVORA pero el "
    "Agente de inicialización no la ha encontrado. Asegúrese de que la tiene correctamente "
    "instalada. Consulte la ayuda de Windows";

} // namespace

class tst_programas_externos : public QObject {
    Q_OBJECT
private slots:
    // One table serves both starts and failedStarts, and each fetches just the columns it needs. A
    // new row must therefore be right for the successful start and for the failing one.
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
        QTest::newRow("PDF printer installer")
            << "clitra"
            << "fpp202.exe"
            << "program" << WindowStyle::NormalNoFocus << true
            << "Se ha producido un error al iniciar el Asistente para la instalación de PDF Factory."
            << vb::vbCritical << "Agente de seguridad";
        QTest::newRow("PDF reader installer")
            << "reader"
            << "AdbeRdr60_esp_full.exe"
            << "program" << WindowStyle::NormalNoFocus << true
            << "Se ha producido un error al iniciar el Asistente para la instalación de Acrobat Reader 6.0."
            << vb::vbCritical << "Agente de seguridad";
        QTest::newRow("Brasolin") << "Brasolin"
                                  << "Brasolin.exe"
                                  << "program" << WindowStyle::NormalFocus << false
                                  << "Se ha producido un error al iniciar Brasolin." << vb::vbCritical
                                  << "Agente de seguridad";
        QTest::newRow("calculator") << "calc"
                                    << "CALC.EXE"
                                    << "windows" << WindowStyle::MinimizedNoFocus << false << calcFailure
                                    << vb::vbInformation << "Agente de inicialización";
        QTest::newRow("text editor") << "aces"
                                     << "notepad.exe"
                                     << "windows" << WindowStyle::NormalFocus << false
                                     << "Se ha intentado abrir el archivo de configuración. Compruebe que "
                                        "tiene cargado el bloc de notas "
                                        "en Windows."
                                     << vb::vbExclamation << "Agente de configuración";
    }

    void starts()
    {
        QFETCH(QString, handler);
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QFETCH(platform::WindowStyle, style);
        QFETCH(bool, unloadsMain);
        Fixture f;
        // The fixture does not fill this in. Left empty, the calculator's path would come out as
        // "\CALC.EXE", and the check against the Windows folder would fail.
        f.app->module1().CarpetaWindows = f.workstation.windowsFolder();
        Run run;
        runHandler(handler, f, run);
        QCOMPARE(f.processes.starts.size(), 1);
        const auto &s = f.processes.starts.first();
        const QString base = folder == "program" ? f.app->programFolder() : f.workstation.windowsFolder();
        // The program path is joined with a backslash, while the settings file passed to the text
        // editor below is joined with a forward slash. Both are compared as plain strings, so the
        // separators matter.
        QCOMPARE(s.programPath, base + "\\" + fileName);
        QCOMPARE(s.style, style);
        // An id of 0 is what ProgramaLanzado holds after a failed start, so a real start must
        // never give it.
        QVERIFY(s.id != 0);
        QCOMPARE(run.unloads, unloadsMain ? 1 : 0);
        QVERIFY(f.messages().isEmpty());
        if (handler == "aces")
            QCOMPARE(s.arguments, QStringList{f.app->programFolder() + "/InicioDLV3.txt"});
        else
            QVERIFY(s.arguments.isEmpty());
        // The calculator keeps its id in ProcesoPrograma and IdPrograma instead, and the text
        // editor's is not looked for here. The cast gives QCOMPARE the same type on both sides.
        if (handler != "calc" && handler != "aces")
            QCOMPARE(qint64(f.app->module1().ProgramaLanzado), s.id);
    }

    void failedStarts_data() { starts_data(); }
    void failedStarts()
    {
        QFETCH(QString, handler);
        QFETCH(QString, fileName);
        QFETCH(QString, failure);
        QFETCH(int, icon);
        QFETCH(QString, title);
        Fixture f;
        // The failure is set by bare file name, so it works whichever folder the handler puts in
        // front. That is why CarpetaWindows can stay unset in this test.
        f.processes.failingNames.insert(fileName);
        Run run;
        runHandler(handler, f, run);
        // Each message is reported as title, bar, text. Comparing the whole list also proves that
        // a failure shows one message and not two.
        QCOMPARE(f.messages(), QStringList{title + "|" + failure});
        QCOMPARE(f.dialogs.questions.last().icon, icon);
        QCOMPARE(f.dialogs.questions.last().buttons, vb::vbOKOnly);
        // A failed installer never closes the main window.
        QCOMPARE(run.unloads, 0);
        if (handler != "calc" && handler != "aces")
            QCOMPARE(f.app->module1().ProgramaLanzado, 0);
    }

    void aFailureAfterASuccessShowsItsOwnMessage()
    {
        Fixture f;
        f.processes.failingNames.insert("fpp202.exe");
        Run run;
        runHandler("Brasolin", f, run);
        QVERIFY(f.app->module1().ProgramaLanzado != 0);
        // Brasolin has just left its id in ProgramaLanzado. The failed installer must put 0 there,
        // or the old id would pass for the installer's own.
        runHandler("clitra", f, run);
        QCOMPARE(f.app->module1().ProgramaLanzado, 0);
        QCOMPARE(f.messages(),
                 QStringList{"Agente de seguridad|Se ha producido un error al iniciar el Asistente "
                             "para la instalación de PDF Factory."});
        QCOMPARE(run.unloads, 0);
    }

    void twoCalculatorCommandsLeaveOneCalculator()
    {
        Fixture f;
        Module1 &m = f.app->module1();
        mnucalc_Click(*f.app);
        const qint64 first = f.processes.starts.last().id;
        QVERIFY(m.CalculadoraLanzada);
        QCOMPARE(m.ProcesoPrograma, first);
        // The second command ends the calculator that the first one recorded and then records its
        // own. With ids a and b, ended is {a}, running is {b}, and both id fields hold b.
        mnucalc_Click(*f.app);
        const qint64 second = f.processes.starts.last().id;
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QCOMPARE(f.processes.running, QSet<qint64>{second});
        QCOMPARE(m.ProcesoPrograma, second);
        QCOMPARE(qint64(m.IdPrograma), second);
        QCOMPARE(m.RutaPrograma, "\\CALC.EXE"); // CarpetaWindows not set in this run
        QVERIFY(m.CalculadoraLanzada);
        QVERIFY(f.messages().isEmpty());
    }

    void aFailedCalculatorIsNotRecorded()
    {
        Fixture f;
        Module1 &m = f.app->module1();
        mnucalc_Click(*f.app);
        const qint64 first = f.processes.starts.last().id;
        // The name is given in lower case while the handler asks for CALC.EXE; the start still
        // fails, so the match does not depend on case.
        f.processes.failingNames.insert("calc.exe");
        mnucalc_Click(*f.app);
        // The earlier calculator is ended even though its replacement could not start. The user is
        // left with none, and CalculadoraLanzada has to say so.
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QVERIFY(!m.CalculadoraLanzada);
        QCOMPARE(f.messages().size(), 1);
        // Nothing left to end: the next start ends nothing.
        f.processes.failingNames.clear();
        mnucalc_Click(*f.app);
        // The list still holds the first id alone: the flag cleared by the failed start kept this
        // command from ending the same process again.
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QVERIFY(m.CalculadoraLanzada);
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::newRow("htmlar") << "htmlar"
                                << "Acrobat";
        QTest::newRow("mnuWebFabricante") << "mnuWebFabricante"
                                          << "Fabricante";
        // The label and the menu entry share one settings key, so a single saved address changes
        // both.
        QTest::newRow("Label5") << "Label5"
                                << "Fabricante";
    }
    void webPages()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        Fixture f;
        // Called three times on the same fixture: with the default address, with a saved one, and
        // with a desktop that refuses to open it.
        const auto open = [&] {
            if (entry == "htmlar")
                htmlar_Click(*f.app);
            else if (entry == "mnuWebFabricante")
                mnuWebFabricante_Click(*f.app);
            else
                Label5_Click(*f.app);
        };
        // The default address, then the one the settings give.
        open();
        QCOMPARE(f.processes.openedAddresses.size(), 1);
        QCOMPARE(f.processes.openedAddresses.last().toString(),
                 key == "Acrobat" ? direccionAcrobat(*f.app) : direccionFabricante(*f.app));
        // The check above compares the handler with the function that supplies the address, so
        // this one makes sure the result is a web address at all. The prefix accepts both http and
        // https.
        QVERIFY(f.processes.openedAddresses.last().scheme().startsWith("http"));
        // Saved while the program is already running. The next click must use it, which holds only
        // if the address is looked up at each click and not kept from the first.
        f.settings.saveSetting(DalvoraApp::programName(), seccionNovedades(), key,
                               "https://www.ejemplo.es/ruta");
        open();
        QCOMPARE(f.processes.openedAddresses.last(), QUrl("https://www.ejemplo.es/ruta"));
        QVERIFY(f.messages().isEmpty());
        QVERIFY(f.processes.starts.isEmpty());

        f.processes.openSucceeds = false;
        open();
        QCOMPARE(f.messages(), QStringList{"Agente de errores|No se ha podido lanzar el explorador"});
        QCOMPARE(f.dialogs.questions.last().icon, vb::vbInformation);
    }

    void helpOpensItsContentsPage()
    {
        Fixture f;
        // Puts the shipped help pages in the program folder. Without them the handler reports the
        // help file as missing, as the first row of missingHelp shows.
        f.app->prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora"));
        bool CDOK = false;
        mnuHelpContents_Click(*f.app, CDOK);
        QVERIFY(CDOK);
        QCOMPARE(f.processes.openedFiles, QStringList{f.app->programFolder() + "/ayuda/ayuda.htm"});
        QVERIFY(f.messages().isEmpty());
    }

    void missingHelp_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no help pages") << false << true;
        QTest::newRow("the desktop cannot open them") << true << false;
    }
    // Each row breaks one thing only: either the pages are absent and the desktop works, or the
    // pages are there and the desktop refuses. Both must end in the same message.
    void missingHelp()
    {
        QFETCH(bool, present);
        QFETCH(bool, opens);
        Fixture f;
        if (present)
            f.app->prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora"));
        f.processes.openSucceeds = opens;
        bool CDOK = false;
        mnuHelpContents_Click(*f.app, CDOK);
        // CDOK is set even when the help could not be shown, so a caller can't read it as a sign
        // of success.
        QVERIFY(CDOK);
        QCOMPARE(f.messages(), QStringList{"Agente de errores|No se encuentra el archivo de ayuda."});
        QCOMPARE(f.dialogs.questions.last().icon, vb::vbExclamation);
    }

    // Every page the help links to is shipped, and each page leads back to the contents.
    void helpPagesLinkToPagesThatExist()
    {
        const QString folder = QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora/ayuda");
        const QByteArray contents = testsupport::readAll(folder + "/ayuda.htm");
        QVERIFY(!contents.isEmpty());
        // The captured part may hold no quote and no "#". A link such as "ayuda.htm#x" is
        // therefore skipped altogether, while "ayuda.htm" is taken whole.
        const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)\""));
        QStringList pages{"ayuda.htm"};
        // The list grows while it is walked, so the size is read again on each round and the index
        // is used instead of iterators, which an append could invalidate. Starting from the
        // contents page, the loop reaches every page linked from a page already found.
        for (int i = 0; i < pages.size(); ++i) {
            const QString html = QString::fromUtf8(testsupport::readAll(folder + "/" + pages[i]));
            QVERIFY2(!html.isEmpty(), qPrintable(pages[i]));
            QVERIFY2(html.contains("charset=\"utf-8\""), qPrintable(pages[i]));
            // This holds for the contents page too, since it is first in the list: it must carry a
            // link to itself.
            QVERIFY2(html.contains("href=\"ayuda.htm\""), qPrintable(pages[i]));
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(QFile::exists(folder + "/" + target), qPrintable(pages[i] + " -> " + target));
                // Targets other than .htm need only exist; they are not opened. The contains check
                // is what ends the loop, because the pages all link back to the contents page.
                if (target.endsWith(".htm") && !pages.contains(target))
                    pages.append(target);
            }
        }
        // A lower bound on the walk. If the pattern stopped matching, the loop would end after one
        // page with nothing to complain about, and this line would catch it.
        QVERIFY(pages.size() >= 5);
    }

    void previewHelpWindow()
    {
        Fixture f;
        QString caption;
        QRect first;
        QString third;
        bool closed = false;
        // The answer runs while the handler's modal window is open. What the later checks need is
        // copied out, because the window may not be touched once vp_Click has returned. A QCOMPARE
        // that fails in here leaves only the lambda, before the click, so closed stays false.
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto &w = static_cast<AyudaVP &>(d);
            caption = w.windowTitle();
            first = w.Label2[0]->geometry();
            third = w.Label2[2]->text();
            QCOMPARE(w.Command1->text(), "&Cerrar");
            QCOMPARE(w.size(), QSize(435, 281));
            QVERIFY(w.Label1->text().startsWith("   Para obtener vistas previas de sus trabajos"));
            QCOMPARE(w.Label2[0]->text(), "1.- En el menú <Programas>, seleccione instalar PDF Factory.");
            w.Command1->click();
            // The button has to hide the window and also end it as accepted.
            closed = !w.isVisible() && w.result() == QDialog::Accepted;
        }));
        vp_Click(*f.app);
        QCOMPARE(caption, "¿Cómo obtener una vista preliminar?");
        QCOMPARE(f.modals(), QStringList{"¿Cómo obtener una vista preliminar?"});
        QCOMPARE(first, QRect(59, 62, 339, 19));
        QCOMPARE(third,
                 "3.- Ahora, cuando se imprima un trabajo nos saldrá una pantalla con una vista preliminar "
                 "del mismo. Entre otras tendremos la opción de \"enviar\" (en inglés \"Send\").");
        QVERIFY(closed);
    }

    // SHOTS=<folder> keeps a picture of the preview-help window.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            QSKIP("SHOTS not set");
        // The window is built directly, without a program object, as its picture needs none of the
        // program's state.
        AyudaVP w;
        w.show();
        QVERIFY(w.grab().save(folder + "/AyudaVP.png"));
    }
};

QTEST_MAIN(tst_programas_externos)
#include "tst_programas_externos.moc"
