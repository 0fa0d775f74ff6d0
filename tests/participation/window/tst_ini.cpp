// The start-model window over DalvoraV4's shipped program folder: the model the
// start-options file names, the basic models listed, and the file rewritten with the
// one picked.

#include "helper_fixture.h"
#include "participation/window/ini.h"
#include "participation/window/ini_test_door.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace participation;

namespace {

// DalvoraV4's helper windows over its program folder seeded as shipped, with the
// start model's globals as its start-up leaves them.
struct CommandsFixture : helperstest::Fixture {
    CommandsFixture()
    {
        program.prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora"));
        k.SeparadorDecimal = QStringLiteral(".");
    }
    QString programFile(const QString &name) const { return program.programFolder() + "/" + name; }
    IniGlobals globals() { return {k.SeparadorDecimal, k.InicioDefinido, k.ModeloInicio}; }
};

} // namespace

class tst_ini : public QObject {
    Q_OBJECT

    static void writeOptions(CommandsFixture &f, const QByteArray &bytes)
    {
        QVERIFY(testsupport::writeAll(f.programFile("InicioDLV3.txt"), bytes));
    }
    static void addModel(CommandsFixture &f, const QString &name)
    {
        QVERIFY(testsupport::writeAll(f.programFile("Modelos/" + name), "x\r\n"));
    }

private slots:
    void opening_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("inicioLeido");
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
        file.replace("Ó", "\xd3");
        writeOptions(f, file);
        ini window(f.helpers(), f.globals());
        QCOMPARE(window.windowTitle(), QStringLiteral("Modelo predeterminado para <Inicio de Dalvora>"));
        QCOMPARE(door(window).lmod->text(), shown);
        QCOMPARE(door(window).InicioLeido, inicioLeido);
        QVERIFY(!door(window).cmdOK->isEnabled());
        QCOMPARE(door(window).lnmod->text(),
                 QStringLiteral(
                     "           ---------------< Seleccione un modelo de la lista >----------------------"));
    }

    void listsTheBasicModels()
    {
        CommandsFixture f;
        addModel(f, "Zeta.MBS");
        addModel(f, "alfa.mbs");
        addModel(f, "notas.txt");
        ini window(f.helpers(), f.globals());
        QStringList names;
        for (int i = 0; i < door(window).FLB->count(); ++i)
            names << door(window).FLB->item(i)->text();
        QCOMPARE(names, (QStringList{"alfa.mbs", "Basico.MBS", "Zeta.MBS"}));
    }

    // "&Aceptar": the file rewritten with the calculator as it was, and the model
    // counts for the rest of the run even when the file had it elsewhere.
    void accept_data()
    {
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
        if (file.isEmpty())
            QVERIFY(QFile::remove(f.programFile("InicioDLV3.txt")));
        else
            writeOptions(f, file);
        addModel(f, "Nuevo.MBS");
        helperstest::Globals &m = f.k;
        m.InicioDefinido = false;

        ini window(f.helpers(), f.globals());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto items = door(window).FLB->findItems("Nuevo.MBS", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        door(window).FLB->setCurrentItem(items[0]);
        QCOMPARE(door(window).lnmod->text(), QStringLiteral("Nuevo.MBS"));
        QVERIFY(door(window).cmdOK->isEnabled());
        door(window).cmdOK->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(m.InicioDefinido);
        QCOMPARE(m.ModeloInicio, QStringLiteral("Nuevo.MBS"));
        QCOMPARE(testsupport::readAll(f.programFile("InicioDLV3.txt")),
                 "[CONFIGURACI\xd3N REGIONAL]\r\n.\r\n[CALCULADORA]\r\n" + calculator +
                     "\r\n[INICIO]\r\n-->\r\nNuevo.MBS\r\n");

        // The next start, with its globals as start-up leaves them, reads what the
        // window wrote.
        helperstest::Globals next;
        next.SeparadorDecimal = QStringLiteral(".");
        QVERIFY(!next.InicioDefinido);
        ini again(f.helpers(), {next.SeparadorDecimal, next.InicioDefinido, next.ModeloInicio});
        QCOMPARE(door(again).lmod->text(), QStringLiteral("Nuevo.MBS"));
        QVERIFY(door(again).InicioLeido);
        QCOMPARE(door(again).Calculadora, calculator == "1");
    }

    // The list taking the focus as the window opens is no pick.
    void focusIsNoPick()
    {
        CommandsFixture f;
        addModel(f, "Otro.MBS");
        ini window(f.helpers(), f.globals());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        door(window).FLB->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(door(window).FLB->hasFocus());
        QVERIFY(!door(window).cmdOK->isEnabled());
        QCOMPARE(door(window).lnmod->text(),
                 QStringLiteral(
                     "           ---------------< Seleccione un modelo de la lista >----------------------"));

        // Moving down the list with the keys picks, as a click does.
        QTest::keyClick(door(window).FLB, Qt::Key_Down);
        QVERIFY(door(window).cmdOK->isEnabled());
        QCOMPARE(door(window).lnmod->text(), door(window).ModeloElegido);
        QVERIFY(!door(window).ModeloElegido.isEmpty());
    }

    void cancelChangesNothing()
    {
        CommandsFixture f;
        const QByteArray before = testsupport::readAll(f.programFile("InicioDLV3.txt"));
        helperstest::Globals &m = f.k;
        m.InicioDefinido = false;
        m.ModeloInicio = QStringLiteral("Antes.MBS");
        ini window(f.helpers(), f.globals());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        door(window).FLB->setCurrentRow(0);
        door(window).cmdCANCEL->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(testsupport::readAll(f.programFile("InicioDLV3.txt")), before);
        QVERIFY(!m.InicioDefinido);
        QCOMPARE(m.ModeloInicio, QStringLiteral("Antes.MBS"));
    }
};

QTEST_MAIN(tst_ini)
#include "tst_ini.moc"
