// The run log: lines kept as written and in order, shown modally and hidden again
// with its lines, its help menu, and Korvad's captions.

#include "helper_fixture.h"
#include "participation/window/ayuda.h"
#include "participation/window/ayudaventana_test_door.h"
#include "participation/window/resumen.h"
#include "participation/window/resumen_test_door.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using Modal = platform::ScriptedDialogs::ModalAction;

// Runs the log window and its help windows against scripted dialogs. Each slot builds its own
// Fixture, so no log line carries over from one test to the next. Controls are reached through
// door(), and captions of the dialogs shown come back from f.modals(). An action for a modal
// window is queued with f.dialogs.answer before the call that opens it, because it runs while the
// window is open and closes it by clicking Command1.
class tst_resumen : public QObject {
    Q_OBJECT
private slots:
    void linesAreKeptAsWritten()
    {
        Fixture f;
        QVERIFY(!f.helpers().resumenLoaded());
        // The first write loads the window, hidden.
        f.helpers().log("       Impresora predeterminada del sistema:");
        // Taken after the log call, so the logged line must already be row 0 here and the two
        // addLine calls bring the total to three.
        resumen &r = f.helpers().resumen();
        QVERIFY(!r.isVisible());
        r.addLine("");
        r.addLine("PROCESO DE EJECUCIÓN");
        QCOMPARE(r.lines(),
                 (QStringList{"       Impresora predeterminada del sistema:", "", "PROCESO DE EJECUCIÓN"}));
        QCOMPARE(door(r).List1->count(), 3);
        // The blank line keeps a row of its own. A failed count check above leaves the test, so
        // item(1) exists here.
        QCOMPARE(door(r).List1->item(1)->text(), QString());
    }

    void shownAgainWithTheSameLines()
    {
        Fixture f;
        resumen &r = f.helpers().resumen();
        r.addLine("uno");
        QStringList seen;
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto &w = static_cast<resumen &>(d);
            // Read while the window is open, to prove the line is there during the showing and not
            // just afterwards.
            seen = w.lines();
            door(w).Command1->click();
        }));
        f.helpers().showResumen();
        QVERIFY(!r.isVisible());
        QCOMPARE(seen, QStringList{"uno"});
        r.addLine("dos");
        f.helpers().showResumen();
        // The same address after two showings means the window was hidden and reused; a rebuilt
        // one would have lost "uno".
        QCOMPARE(&f.helpers().resumen(), &r);
        QCOMPARE(r.lines(), (QStringList{"uno", "dos"}));
        QCOMPARE(f.modals(), (QStringList{"Lista de la ejecución del sistema Dalvora",
                                          "Lista de la ejecución del sistema Dalvora"}));
    }

    void windowAsDesigned()
    {
        Fixture f;
        resumen &r = f.helpers().resumen();
        QCOMPARE(door(r).Command1->text(), QStringLiteral("&Salir"));
        QVERIFY(door(r).Label1->text().startsWith(
            "     Si ha tenido algún problema durante la carga del sistema Dalvora, "));
        QCOMPARE(door(r).List1->toolTip(), QStringLiteral("Detalle del proceso de ejecución actual"));
        // Left, top, width and height: the list spans x 3 to 666 and y 65 to 393.
        QCOMPARE(door(r).List1->geometry(), QRect(3, 65, 664, 329));
        QCOMPARE(door(r).mnuayud->title(), QStringLiteral("Consultar &ayuda sobre.."));
        // Sorting would put the lines in alphabetical order and lose the order of the run.
        QVERIFY(!door(r).List1->isSortingEnabled());
    }

    void helpMenuOpensTheHelpWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::newRow("espacio") << "espacio"
                                 << "Ayuda sobre el espacio en disco"
                                 << "PROBLEMA DE ESPACIO EN LA UNIDAD PRINCIPAL";
        QTest::newRow("monit") << "monit"
                               << "Ayuda sobre la pantalla"
                               << "LA RESOLUCIÓN DE PANTALLA DE SU EQUIPO NO ES LA REQUERIDA";
        QTest::newRow("idioma")
            << "idioma"
            << "Ayuda sobre configuración del idioma"
            << "     EL IDIOMA CONFIGURADO EN SU SISTEMA NO ES EL APROPIADO PARA TRABAJAR CON "
               "DALVORA";
    }
    void helpMenuOpensTheHelpWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        Fixture f;
        resumen &r = f.helpers().resumen();
        QString shown;
        f.dialogs.answer(Modal([&](QDialog &d) {
            // The cast to the common base lets one action serve all three help windows.
            auto &help = static_cast<AyudaVentana &>(d);
            shown = door(help).Label2->text();
            QCOMPARE(door(help).Label1->text(), QStringLiteral("DESCRIPCIÓN:"));
            QCOMPARE(door(help).Label3->text(), QStringLiteral("SOLUCIÓN:"));
            door(help).Command1->click();
        }));
        // Any entry other than "espacio" and "monit" falls through to idioma, so a new data row
        // needs its own branch.
        QAction *action = entry == "espacio" ? door(r).espacio
                          : entry == "monit" ? door(r).monit
                                             : door(r).idioma;
        action->trigger();
        QCOMPARE(f.modals(), QStringList{caption});
        QCOMPARE(shown, description);
    }

    void languageHelpShowsItsTextsAsWritten()
    {
        Fixture f;
        // Built directly and never shown, since its texts are set on construction.
        AYUDAIDIOMA help(f.helpers().profile());
        QCOMPARE(door(help).Label4->text(),
                 QStringLiteral("DEBE SELECCIONAR EL IDIOMA <Español (Alfabetización "
                                "Internacional)> EN CONFIGURACIÓN REGIONAL "));
        // The text holds "<Español ...>", which automatic format detection could take for a tag
        // and drop; plain text keeps the brackets visible.
        QCOMPARE(door(help).Label4->textFormat(), Qt::PlainText);
        QVERIFY(door(help).Label6->text().startsWith("NORMALMENTE DEBERÁ CAMBIAR"));
        QCOMPARE(door(help).Command1->text(), QStringLiteral("&Aceptar"));
    }

    void korvadCaptions()
    {
        // The true argument selects Korvad: "&Aceptar" replaces "&Salir", and "Sistema" is
        // capitalised in the title but not in the label.
        Fixture f(true);
        resumen &r = f.helpers().resumen();
        QCOMPARE(r.windowTitle(), QStringLiteral("Lista de la ejecución del Sistema Korvad"));
        QCOMPARE(door(r).Command1->text(), QStringLiteral("&Aceptar"));
        QVERIFY(door(r).Label1->text().contains("del sistema Korvad,"));
    }
};

// The .moc include has to follow the class, because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(tst_resumen)
#include "tst_resumen.moc"
