// Korvad's start-up as the user meets it: the checks, the printer, the main window
// with its default slip and the chooser over it, and what the run log keeps.

#include "entrada_test_door.h"
#include "frmMain_test_door.h"
#include "korvad/Entrada.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/startup.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/agente.h"
#include "participation/window/agente_test_door.h"
#include "participation/window/frmSplash.h"
#include "participation/window/frmsplash_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"
#include "participation/window/slip_objects.h"
#include "support/captions_fit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Kind = platform::ScriptedDialogs::Kind;
using Question = platform::ScriptedDialogs::Question;
using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

// Walks the recorded questions in the order they were asked and keeps the titles of one kind. The
// tests call it with Kind::Message and expect an empty list, which is how they show that no
// message box came up.
QStringList titles(const KorvadSession &f, Kind kind)
{
    QStringList out;
    for (const Question &q : f.dialogs.questions)
        if (q.kind == kind)
            out << q.title;
    return out;
}

// Six lines with an empty one at each end. Callers rely on both: the leading blank puts the
// block's start one line before its heading, and the count of six tells where the banner begins.
QStringList impresora()
{
    return {QString(),
            QStringLiteral("       Impresora predeterminada del sistema:"),
            QStringLiteral("           Dispositivo: PDF"),
            QStringLiteral("           Controlador: CUPS-PDF"),
            QStringLiteral("           Conectada en: cups-pdf:/"),
            QString()};
}

// The five lines that must close the log, two blanks among them. They are compared with everything
// after the printer block, so a line logged later makes the comparison fail.
QStringList banner()
{
    return {QString(), QString(100, QLatin1Char('-')),
            QStringLiteral(
                "------------------>> SISTEMA Korvad INICIALIZADO // ARCHIVO:Nuevo <<------------------"),
            QStringLiteral("PROCESO DE EJECUCIÓN"), QString()};
}

const QString kResumenCarga = QStringLiteral("Se ha producido algún error durante la carga del programa, "
                                             "consulte el resumen de carga en el menú ayuda "
                                             "de Korvad para obtener más información.");

// The checks window passes: it closes as the user would leave it.
Modal checks()
{
    // Hiding a dialog ends its modal loop without sending it a close event, unlike closeBox()
    // below.
    return [](QDialog &d) { d.hide(); };
}

Modal closeBox()
{
    // A failed QVERIFY in here returns from the lambda alone: the dialog is then not closed by it,
    // and the test function carries on with the failure recorded.
    return [](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.close();
    };
}

} // namespace

// Each test builds its own fixture, queues one action for each modal dialog it expects, in the
// order they will appear, and only then calls korvad::Main. The queue must be filled first because
// Main runs those dialogs before it returns; the checks afterwards read the state it left.
class tst_korvad_startup : public QObject {
    Q_OBJECT
private slots:
    void runLogHoldsChecksPrinterAndBanner()
    {
        KorvadFixture f;
        f.dialogs.answer(checks());
        f.dialogs.answer(closeBox()); // the chooser
        QVERIFY(korvad::Main(f.app));

        const QStringList log = f.app.helpers().resumen().lines();
        // Steps back from the heading to the blank line that opens the block. If the heading is
        // missing, indexOf gives -1 and this becomes -2; if the block opens the log it is 0. The
        // next check refuses both.
        const qsizetype printerAt =
            log.indexOf(QStringLiteral("       Impresora predeterminada del sistema:")) - 1;
        QVERIFY2(printerAt > 0, qPrintable(log.join('\n'))); // the checks wrote first
        QCOMPARE(log.mid(printerAt, 6), impresora());
        // With no length given, mid() runs to the end of the log, so the banner has to be the last
        // thing written.
        QCOMPARE(log.mid(printerAt + 6), banner());

        QVERIFY(f.app.isFrmMainLoaded());
        QVERIFY(f.app.frmMainForm().isVisible());
        QVERIFY(f.app.frmMainForm().datosParticipacion().DONATIVOS);
        // Once Main has returned, the chooser, the splash and the checks window must all be
        // unloaded, leaving the main window up.
        QVERIFY(!f.app.isEntradaLoaded());
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(!f.app.helpers().agenteLoaded());
        QVERIFY2(titles(f, Kind::Message).isEmpty(), qPrintable(log.join('\n')));
        const auto &m = f.app.module1();
        QCOMPARE(m.NumeroError, -1);
        QVERIFY(!m.ErrorRegistrado);
        QVERIFY(m.RutaHistorial.endsWith(QStringLiteral("POIPOP2.INF")));
        QVERIFY(!m.CarpetaWindows.isEmpty());
    }

    // The splash over the checks is Korvad's own: its version, its ownership notice
    // and its logo in its blues, nothing of DalvoraV4's.
    void splashIsKorvadsOwn()
    {
        KorvadFixture f;
        QStringList texts;
        QImage logo;
        bool shownAtTheTop = false;
        // The splash is examined from inside the checks window's action because it exists only
        // during start-up; after Main returns it is already unloaded. Texts and logo are therefore
        // copied out here and judged later.
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(f.app.isFrmSplashLoaded());
            participation::frmSplash &s = f.app.frmSplashForm();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            shownAtTheTop = s.isVisible() && s.y() == 0;
            for (const QLabel *l : s.findChildren<QLabel *>())
                texts.append(l->text());
            logo = door(s).imgLogo->grab().toImage();
            testsupport::grabForLooking(s, QStringLiteral("korvad_frmSplash"));
            d.hide();
        }));
        f.dialogs.answer(closeBox()); // the chooser
        QVERIFY(korvad::Main(f.app));
        QVERIFY(shownAtTheTop);
        QVERIFY2(texts.contains(QStringLiteral(" Versión 3.0")), qPrintable(texts.join('\n')));
        QVERIFY(texts.contains(QStringLiteral("© Korvad Sistemas. Reservados todos los derechos.")));
        QVERIFY(texts.contains(QStringLiteral("Para Windows 98SE/Me/XP")));
        for (const QString &t : texts)
            QVERIFY2(!t.contains(QStringLiteral("Dalvora"), Qt::CaseInsensitive), qPrintable(t));
        // The seal in the logo's left part: blue, not DalvoraV4's green.
        QVERIFY(!logo.isNull());
        // The column is taken from the height, not the width, which keeps the sample near the left
        // end of a wide logo: at 100 pixels high it reads the pixel at 15, 50.
        const QColor seal = logo.pixelColor(logo.height() * 15 / 100, logo.height() / 2);
        QVERIFY2(seal.blue() > seal.green() && seal.blue() > seal.red(), qPrintable(seal.name()));
    }

    // A fresh workstation on a Spanish desktop: the separators it is seeded with are the
    // desktop's, "," for decimals. Korvad switches them to "." and "," as it starts, so its
    // checks pass and the checks window goes by itself: nobody presses a key until the
    // chooser is up. Closing the main window puts the desktop's separators back.
    void spanishDesktopReachesTheChooser_data()
    {
        QTest::addColumn<QStringList>("entorno");
        QTest::addColumn<QString>("decimal"); // as the desktop gives it
        QTest::addColumn<QString>("miles");
        QTest::newRow("LANG Spain") << QStringList{"LANG=es_ES.UTF-8"} << ","
                                    << ".";
        QTest::newRow("LANG Spain with euro") << QStringList{"LANG=es_ES@euro"} << ","
                                              << ".";
        // LC_ALL outranks LANG, so the American LANG must have no effect. Were LANG read instead,
        // the desktop's decimal would be a point and this row would fail.
        QTest::newRow("LC_ALL Spain") << QStringList{"LC_ALL=es_ES.UTF-8", "LANG=en_US.UTF-8"} << ","
                                      << ".";
        QTest::newRow("LC_NUMERIC Spain") << QStringList{"LANG=es_ES.UTF-8", "LC_NUMERIC=es_ES.UTF-8"} << ","
                                          << ".";
        // The one row where nothing has to be switched: the separators are already the ones Korvad
        // wants, so Config.ini must not appear.
        QTest::newRow("Mexico, a point already") << QStringList{"LANG=es_MX.UTF-8"} << "."
                                                 << ",";
    }
    void spanishDesktopReachesTheChooser()
    {
        QFETCH(QStringList, entorno);
        QFETCH(QString, decimal);
        QFETCH(QString, miles);
        // Declared before the fixture so that the environment is in place when the fixture is
        // built, and stays in place until the fixture is gone.
        const testsupport::DesktopLocale escritorio(entorno);
        KorvadDesktopFixture f;
        // Starts without the file, so that finding it later, or not finding it, is the work of
        // this run alone.
        QFile::remove(f.programFile("Config.ini"));
        // True for the four comma rows, false for Mexico; it decides whether Config.ini is
        // expected.
        const bool cambia = decimal == QStringLiteral(",");

        QString estado;
        bool seFue = false;
        // The flags start at the values that fail the test, so an action that never ran cannot
        // pass for a good result.
        bool ayudaIdioma = true;
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto *agente = qobject_cast<participation::agente *>(&d);
            QVERIFY(agente);
            // No key: the window must go by itself.
            seFue = QTest::qWaitFor([&] { return !d.isVisible(); }, 5000);
            // Read while the window object still exists, even though it is hidden by now; Main
            // unloads it later.
            estado = agente->etiqueta->text();
            ayudaIdioma = door(*agente).Command1[0]->isVisible();
        }));
        bool chooser = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            chooser = qobject_cast<korvad::Entrada *>(&d) != nullptr;
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.close();
        }));
        QVERIFY(korvad::Main(f.app));

        QVERIFY2(seFue, qPrintable(estado));
        QCOMPARE(estado, QStringLiteral("Si lo desea puede consultar en detalle el proceso de carga.."));
        QVERIFY(!ayudaIdioma);
        QVERIFY(chooser);
        QVERIFY(!f.app.module1().ComprobacionFallida);
        QVERIFY(titles(f, Kind::Message).isEmpty());
        QVERIFY(f.processes.starts.isEmpty()); // this run goes on: no restart
        QVERIFY(f.app.frmMainForm().isVisible());
        const QStringList log = f.app.helpers().resumen().lines();
        // The line must be in the log exactly twice; a single one would mean that one of the two
        // checks did not pass.
        QCOMPARE(
            log.filter(QStringLiteral("El símbolo de separación decimal está correctamente configurado."))
                .size(),
            2);
        // The same four values for every row, whatever the desktop gave: point for decimals and
        // comma for thousands, in plain numbers and in money.
        QCOMPARE(f.regional.decimalSeparator(), QStringLiteral("."));
        QCOMPARE(f.regional.thousandsSeparator(), QStringLiteral(","));
        QCOMPARE(f.regional.monetaryDecimalSeparator(), QStringLiteral("."));
        QCOMPARE(f.regional.monetaryThousandsSeparator(), QStringLiteral(","));
        // The file holds the word with its quotes and a CR LF ending, compared byte for byte. It
        // says "OK" while the switched separators are in force and "NO" once closing the main
        // window has restored them.
        if (cambia)
            QCOMPARE(testsupport::readAll(f.programFile("Config.ini")), QByteArray("\"OK\"\r\n"));
        else
            QVERIFY(!QFile::exists(f.programFile("Config.ini")));

        // Leaving the program gives the desktop its separators back.
        QVERIFY(f.app.frmMainForm().close());
        // Compared with the row's own values, so the Spanish rows must return to comma and point,
        // while Mexico must still have what it started with.
        QCOMPARE(f.regional.decimalSeparator(), decimal);
        QCOMPARE(f.regional.thousandsSeparator(), miles);
        QCOMPARE(f.regional.monetaryDecimalSeparator(), decimal);
        QCOMPARE(f.regional.monetaryThousandsSeparator(), miles);
        if (cambia)
            QCOMPARE(testsupport::readAll(f.programFile("Config.ini")), QByteArray("\"NO\"\r\n"));
    }

    void noPrinterShowsOnlyItsMessage()
    {
        KorvadFixture f;
        // Empty printer names stand for a workstation with no default printer.
        f.workstation.setDefaultPrinterOverride(platform::PrinterNames{});
        f.dialogs.answer(checks());
        QVERIFY(!korvad::Main(f.app));

        // Start-up has to stop at the message: a chooser shown after it would be recorded as a
        // third question.
        QCOMPARE(f.dialogs.questions.size(), 2); // the checks, then the message
        const Question &q = f.dialogs.questions.last();
        QCOMPARE(q.kind, Kind::Message);
        QCOMPARE(q.text,
                 QStringLiteral("No dispone de una impresora, necesita instalar una para poder lanzar el "
                                "sistema Korvad."));
        QCOMPARE(q.title, QStringLiteral("Agente de configuración"));
        QCOMPARE(q.icon, int(platform::vb::vbCritical));
        // A refused start must leave no form loaded, the run log's window included.
        QVERIFY(!f.app.isFrmMainLoaded());
        QVERIFY(!f.app.isEntradaLoaded());
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(!f.app.helpers().agenteLoaded());
        QVERIFY(!f.app.helpers().resumenLoaded());
    }

    void missingPictureEmptiesItsEntryOnly()
    {
        KorvadFixture f;
        // The check on remove() also proves that the picture was there, so the empty entry below
        // comes from its absence.
        QVERIFY(QFile::remove(f.programFile("Gordo90.wmf")));
        f.dialogs.answer(checks());
        f.dialogs.answer(closeBox());
        QVERIFY(korvad::Main(f.app));
        const auto &tabla = f.app.module1().TablaImagenesJuego;
        QVERIFY(!tabla[0].isNull());
        // Entry 1 is empty while 2 and 3 after it are filled: a picture that fails to load does
        // not stop the ones that follow.
        QVERIFY(tabla[1].isNull());
        QVERIFY(!tabla[2].isNull());
        QVERIFY(!tabla[3].isNull());
        QVERIFY(tabla[4].isNull());
        QVERIFY(titles(f, Kind::Message).isEmpty());
    }

    // Button 0 opens the pools wizard over the uncovered slip; button 1 the lottery
    // wizard with its three boxes cleared.
    void chooserOpensTheWizardOverTheSlip_data()
    {
        QTest::addColumn<int>("boton");
        QTest::newRow("football pools") << 0;
        QTest::newRow("lottery games") << 1;
    }
    void chooserOpensTheWizardOverTheSlip()
    {
        QFETCH(int, boton);
        KorvadFixture f;
        f.dialogs.answer(checks());
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(f.app.frmMainForm().isVisible());
            // The row's number is used directly as the index into the chooser's buttons, so it
            // must stay 0 or 1 as in the data above.
            QTest::mouseClick(door(*qobject_cast<korvad::Entrada *>(&d)).Command1[std::size_t(boton)],
                              Qt::LeftButton);
        }));
        bool covered = true;
        bool checksClear = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            korvad::frmMain &main = f.app.frmMainForm();
            // Frame1 is the cover over the slip. It is judged by position, not visibility: the
            // slip counts as uncovered when the frame's rectangle lies wholly outside the
            // window's.
            covered = door(main).Frame1->geometry().intersects(main.rect());
            if (auto *w = qobject_cast<korvad::Form11 *>(&d))
                checksClear = !w->Check1->isChecked() && !w->Check2->isChecked() && !w->Check3->isChecked();
            // Comparing two booleans checks both rows at once: row 0 must bring up the pools
            // wizard and row 1 must not.
            QCOMPARE(boton == 0, qobject_cast<korvad::moduloadjunto *>(&d) != nullptr);
            d.close();
        }));
        QVERIFY(korvad::Main(f.app));
        // Nothing left in the queue means that both the chooser and a wizard really opened and
        // used their actions.
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(!covered);
        QCOMPARE(f.app.frmMainForm().datosParticipacion().TIPOAS, boton == 0);
        if (boton == 1)
            QVERIFY(checksClear);
    }

    // The checks window waits after a failed check; leaving it with Salir ends the run.
    void salirAfterAFailedCheckEndsTheRun()
    {
        KorvadFixture f;
        // A screen this small makes one of the checks fail, which keeps the window waiting with
        // its Salir button visible.
        f.workstation.setScreenSizeOverride(QSize(640, 480));
        f.dialogs.answer(Modal([](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto *checks = qobject_cast<participation::agente *>(&d);
            QVERIFY(checks);
            QVERIFY(door(*checks).salir->isVisible());
            QTest::mouseClick(door(*checks).salir, Qt::LeftButton);
        }));
        QVERIFY(!korvad::Main(f.app));
        QVERIFY(f.app.module1().AbandonarCarga);
        // Only the checks window was asked: leaving by Salir brings neither a message nor the
        // chooser.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(!f.app.isFrmMainLoaded());
        QVERIFY(!f.app.isFrmSplashLoaded());
        QVERIFY(!f.app.helpers().agenteLoaded());
        QVERIFY(!f.app.helpers().resumenLoaded());
    }

    // A step that fails once the history path is known is passed over in silence, but
    // the run log says which one failed and why.
    void failingStepIsLoggedWithItsStep()
    {
        KorvadFixture f;
        // The error is raised inside the checks window's action, so it reaches Main as if that
        // start-up step had failed. The window is hidden first so that it does not stay up.
        f.dialogs.answer(Modal([](QDialog &d) {
            d.hide();
            platform::raise(platform::err::FileNotFound);
        }));
        f.dialogs.answer(closeBox()); // the chooser
        QVERIFY(korvad::Main(f.app));
        QVERIFY(f.app.helpers().resumen().lines().contains(QStringLiteral(
            "Error: [ 53]No se ha encontrado el archivo..¿Cuando? Durante la carga del sistema, en "
            "el paso 8.")));
        QVERIFY(titles(f, Kind::Message).isEmpty());
        QVERIFY(f.app.frmMainForm().isVisible());
    }

    // A failed check stops nothing: the chooser and its wizard come, then the summary.
    void failedCheckStillShowsTheChooserThenTheSummary()
    {
        KorvadFixture f;
        f.workstation.setScreenSizeOverride(QSize(640, 480));
        // The window is dismissed here without Salir, so the run goes on despite the failed check.
        f.dialogs.answer(checks());
        f.dialogs.answer(Modal([&](QDialog &d) {
            QTest::mouseClick(door(*qobject_cast<korvad::Entrada *>(&d)).Command1[1], Qt::LeftButton);
        }));
        f.dialogs.answer(closeBox()); // the wizard
        QVERIFY(korvad::Main(f.app));
        QVERIFY(f.app.module1().ComprobacionFallida);

        const QList<Question> &q = f.dialogs.questions;
        // In order: the checks, the chooser, the wizard and the summary message. The indexes below
        // depend on this count.
        QCOMPARE(q.size(), 4);
        // An entry with no window recorded is read as a Message, so the comparison fails for it
        // instead of passing by its kind alone.
        QCOMPARE(q[1].window ? q[1].kind : Kind::Message, Kind::Modal);
        QCOMPARE(q[3].kind, Kind::Message);
        QCOMPARE(q[3].text, kResumenCarga);
        QCOMPARE(q[3].title, QStringLiteral("Korvad"));
        QCOMPARE(q[3].icon, int(platform::vb::vbInformation));
        // The form is asked for only if it is loaded; either unloaded or hidden is accepted as
        // closed.
        QVERIFY(!f.app.isForm11Loaded() || !f.app.form11Form().isVisible());
    }
};

// Supplies main(), which creates the application and runs the private slots, once per row for
// those with a _data partner. The moc include after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(tst_korvad_startup)
#include "tst_korvad_startup.moc"
