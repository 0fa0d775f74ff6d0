/*
 * Covers the dialog that picks the start model: what it reads from InicioDLV3.txt, which models it
 * lists, and what accepting or cancelling changes. The options file and the models have to be in
 * place before an ini window is constructed, since construction already reads the file and fills
 * the list. Choosing a list entry enables cmdOK; accepting rewrites the file and updates Module1,
 * while cancelling leaves both alone. A restart of the fixture then shows that the pick reaches
 * the next session through the file.
 */
#include "commands_fixture.h"
#include "dalvora/startup.h"
#include "dalvora/window/shared_windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace dalvora;
using namespace participation;

class tst_ini : public QObject {
    Q_OBJECT

    static void writeOptions(Session &s, const QByteArray &bytes)
    {
        // Replaces the whole options file. A failed write ends only this helper, and the test
        // would go on with whatever file is there.
        QVERIFY(testsupport::writeAll(s.programFile("InicioDLV3.txt"), bytes));
    }
    static void addModel(Session &s, const QString &name)
    {
        // A dummy line is enough, as the callers only need the name to appear in the list.
        QVERIFY(testsupport::writeAll(s.programFile("Modelos/" + name), "x\r\n"));
    }

private slots:
    void opening_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("inicioLeido");
        // InicioLeido is not the same as having found a name. In these rows it is true when lines
        // follow [INICIO] and no other section comes after them: "start section not last" shows
        // its model yet gives false, and "no marker" shows nothing yet gives true.
        QTest::newRow("as written") << QByteArray("[CONFIGURACIÓN REGIONAL]\r\n.\r\n[CALCULADORA]\r\n0\r\n"
                                                  "[INICIO]\r\n-->\r\nBASICO.MBS\r\n")
                                    << "BASICO.MBS" << true;
        QTest::newRow("section in small letters")
            << QByteArray("[inicio]\r\n-->\r\nOtro.MBS\r\n") << "Otro.MBS" << true;
        QTest::newRow("start section not last")
            << QByteArray("[INICIO]\r\n-->\r\nOtro.MBS\r\n[CALCULADORA]\r\n1\r\n") << "Otro.MBS" << false;
        QTest::newRow("no marker") << QByteArray("[INICIO]\r\nOtro.MBS\r\n") << "" << true;
        QTest::newRow("ends after the section name")
            << QByteArray("[CALCULADORA]\r\n0\r\n[INICIO]\r\n") << "" << false;
        QTest::newRow("no start section") << QByteArray("[CALCULADORA]\r\n0\r\n") << "" << false;
    }
    void opening()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        QFETCH(bool, inicioLeido);
        CommandsFixture f;
        // The literal holds Ó as two UTF-8 bytes, while the options file has the single byte D3.
        // The file that accept() expects has the same byte.
        file.replace("Ó", "\xd3");
        writeOptions(*f, file);
        ini window(f->app.helpers(), iniGlobals(f->app));
        QCOMPARE(window.windowTitle(), QStringLiteral("Modelo predeterminado para <Inicio de Dalvora>"));
        QCOMPARE(window.lmod->text(), shown);
        QCOMPARE(window.InicioLeido, inicioLeido);
        // The model named in the file is shown but is not a pick, so there is nothing to accept
        // yet.
        QVERIFY(!window.cmdOK->isEnabled());
        QCOMPARE(window.lnmod->text(),
                 QStringLiteral(
                     "           ---------------< Seleccione un modelo de la lista >----------------------"));
    }

    void listsTheBasicModels()
    {
        CommandsFixture f;
        addModel(*f, "Zeta.MBS");
        addModel(*f, "alfa.mbs");
        addModel(*f, "notas.txt");
        ini window(f->app.helpers(), iniGlobals(f->app));
        QStringList names;
        for (int i = 0; i < window.FLB->count(); ++i)
            names << window.FLB->item(i)->text();
        // The order ignores case; by character code "alfa.mbs" would come last. The extension
        // matches in either case too, notas.txt drops out, and Basico.MBS is there without being
        // added by the test.
        QCOMPARE(names, (QStringList{"alfa.mbs", "Basico.MBS", "Zeta.MBS"}));
    }

    // "&Aceptar": the file rewritten with the calculator as it was, and the model
    // counts for the rest of the run even when the file had it elsewhere.
    void accept_data()
    {
        // The second column is the calculator value expected back in the file. A "1" is kept,
        // while "si" and a missing file both come out as "0".
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("calculator");
        QTest::newRow("calculator on, start section first")
            << QByteArray("[INICIO]\r\n-->\r\nViejo.MBS\r\n[CALCULADORA]\r\n1\r\n") << QByteArray("1");
        QTest::newRow("calculator off")
            << QByteArray("[CALCULADORA]\r\n0\r\n[INICIO]\r\n-->\r\nViejo.MBS\r\n") << QByteArray("0");
        QTest::newRow("calculator \"si\"") << QByteArray("[CALCULADORA]\r\nsi\r\n") << QByteArray("0");
        QTest::newRow("no file") << QByteArray() << QByteArray("0");
    }
    void accept()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, calculator);
        CommandsFixture f;
        // An empty row stands for having no options file, so the one already in the program folder
        // is removed.
        if (file.isEmpty())
            QVERIFY(QFile::remove(f->programFile("InicioDLV3.txt")));
        else
            writeOptions(*f, file);
        addModel(*f, "Nuevo.MBS");
        Module1 &m = f->app.module1();
        m.InicioDefinido = false;

        ini window(f->app.helpers(), iniGlobals(f->app));
        const auto items = window.FLB->findItems("Nuevo.MBS", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        window.FLB->setCurrentItem(items[0]);
        QCOMPARE(window.lnmod->text(), QStringLiteral("Nuevo.MBS"));
        QVERIFY(window.cmdOK->isEnabled());
        window.cmdOK->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(m.InicioDefinido);
        QCOMPARE(m.ModeloInicio, QStringLiteral("Nuevo.MBS"));
        // The sections are written in a fixed order whatever the old file had, and the regional
        // one appears although no row supplies it. With [INICIO] last, InicioLeido comes out true
        // at the next start.
        QCOMPARE(testsupport::readAll(f->programFile("InicioDLV3.txt")),
                 "[CONFIGURACI\xd3N REGIONAL]\r\n.\r\n[CALCULADORA]\r\n" + calculator +
                     "\r\n[INICIO]\r\n-->\r\nNuevo.MBS\r\n");

        // The next start reads what the window wrote.
        Session &next = f.restart();
        // Asked of the new session, as m belongs to the one before. The flag does not outlive the
        // run; the file is what carries the pick over.
        QVERIFY(!next.app.module1().InicioDefinido);
        ini again(next.app.helpers(), iniGlobals(next.app));
        QCOMPARE(again.lmod->text(), QStringLiteral("Nuevo.MBS"));
        QVERIFY(again.InicioLeido);
        QCOMPARE(again.Calculadora, calculator == "1");
    }

    // The model picked is what New reads afterwards.
    void newReadsThePickedModel()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        // Saved under this name before the window is built, or "Mio.MBS" would be missing from its
        // list.
        w.datos.ficheroLOT = f->app.programFolder() + "/Modelos/Mio.MBS";
        designSomething(w);
        QVERIFY(w.GuardaArchivo());
        ini window(f->app.helpers(), iniGlobals(f->app));
        window.FLB->setCurrentItem(window.FLB->findItems("Mio.MBS", Qt::MatchExactly).value(0));
        window.cmdOK_Click();
        // Emptied so that the name found below has to come from the model file that New reads.
        w.datos.anunciante.Razon.clear();
        w.mnuFileNew_Click();
        QCOMPARE(w.datos.ficheroLOT, f->app.programFolder() + "/Modelos/Mio.MBS"); // one real path
        QCOMPARE(w.datos.anunciante.Razon, QStringLiteral("Peña El Árbol"));
    }

    // The list taking the focus as the window opens is no pick.
    void focusIsNoPick()
    {
        CommandsFixture f;
        addModel(*f, "Otro.MBS");
        ini window(f->app.helpers(), iniGlobals(f->app));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // A list view with no current item takes its first one when focus arrives by Tab, which
        // changes the current row without the user having chosen anything.
        window.FLB->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(window.FLB->hasFocus());
        QVERIFY(!window.cmdOK->isEnabled());
        QCOMPARE(window.lnmod->text(),
                 QStringLiteral(
                     "           ---------------< Seleccione un modelo de la lista >----------------------"));

        // Moving down the list with the keys picks, as a click does.
        QTest::keyClick(window.FLB, Qt::Key_Down);
        QVERIFY(window.cmdOK->isEnabled());
        // Which model the key lands on is left open; the label and ModeloElegido have to agree and
        // not be empty.
        QCOMPARE(window.lnmod->text(), window.ModeloElegido);
        QVERIFY(!window.ModeloElegido.isEmpty());
    }

    void cancelChangesNothing()
    {
        CommandsFixture f;
        const QByteArray before = testsupport::readAll(f->programFile("InicioDLV3.txt"));
        Module1 &m = f->app.module1();
        m.InicioDefinido = false;
        m.ModeloInicio = QStringLiteral("Antes.MBS");
        ini window(f->app.helpers(), iniGlobals(f->app));
        // A row is chosen first so that cancelling has a pick to throw away. The flag and name
        // were preset, so a write to either would show.
        window.FLB->setCurrentRow(0);
        window.cmdCANCEL->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(testsupport::readAll(f->programFile("InicioDLV3.txt")), before);
        QVERIFY(!m.InicioDefinido);
        QCOMPARE(m.ModeloInicio, QStringLiteral("Antes.MBS"));
    }
};

QTEST_MAIN(tst_ini)
#include "tst_ini.moc"
