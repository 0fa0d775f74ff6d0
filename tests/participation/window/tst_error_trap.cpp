// The error trap every procedure uses: the number kept, the run-log line, the
// agent opened on the error, and the procedure going on.

#include "helper_fixture.h"
#include "participation/window/LISTAR.h"
#include "participation/window/error_trap.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"

#include <QLabel>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using Modal = platform::ScriptedDialogs::ModalAction;

class tst_error_trap : public QObject {
    Q_OBJECT
private slots:
    void displayNumber_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << qint64(53) << " 53";
        QTest::newRow("zero") << qint64(0) << " 0";
        QTest::newRow("negative") << qint64(-1) << "-1";
        QTest::newRow("largest") << qint64(2147483647) << " 2147483647";
    }
    void displayNumber()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(participation::displayNumber(n), text);
    }

    void trapLogsOpensTheAgentAndGoesOn_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("logged");
        const QString situation = "..¿Cuando? Durante la carga del código base.";
        QTest::newRow("error line") << int(TrapLine::Error)
                                    << "Error: [ 53]No se ha encontrado el archivo" + situation;
        QTest::newRow("design files")
            << int(TrapLine::SeHaProducido)
            << "Se ha producido el error: [ 53]No se ha encontrado el archivo" + situation;
        QTest::newRow("no line") << int(TrapLine::None) << "";
    }
    void trapLogsOpensTheAgentAndGoesOn()
    {
        QFETCH(int, line);
        QFETCH(QString, logged);
        Fixture f;
        f.program.prepareProgramFolder(); // the shipped base knows 53: nothing is asked
        f.helpers().resumen().addLine("antes");
        QString shownNumber;
        QString mode;
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto *agent = qobject_cast<LISTAR *>(&d);
            QVERIFY(agent);
            shownNumber = door(*agent).lerror->text();
            mode = door(*agent).modo->text();
        }));
        bool after = false;
        const bool ran = trapError(
            f.helpers(), QStringLiteral("..¿Cuando? Durante la carga del código base."),
            [&] {
                platform::raise(platform::err::FileNotFound);
                after = true;
            },
            TrapLine(line));
        QVERIFY(!ran);
        QVERIFY(!after);
        QCOMPARE(f.NumeroError(), 53);
        QVERIFY(f.ErrorRegistrado());
        QStringList expected{"antes"};
        if (!logged.isEmpty())
            expected << logged;
        QCOMPARE(f.helpers().resumen().lines(), expected);
        QCOMPARE(f.modals(), QStringList{"Agente de errores"});
        QCOMPARE(shownNumber, QStringLiteral(" 53"));
        QCOMPARE(mode, QStringLiteral("APERTURA AUTOMÁTICA DEL AGENTE DE ERRORES"));
        // The agent is gone and the error no longer pending; the flag stays.
        QVERIFY(!f.helpers().listarLoaded());
        QVERIFY(!f.helpers().pendingError());
        QVERIFY(f.ErrorRegistrado());
    }

    void stepWithoutErrorRunsQuietly()
    {
        Fixture f;
        int calls = 0;
        QVERIFY(trapError(f.helpers(), QString(), [&] { ++calls; }));
        QCOMPARE(calls, 1);
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(!f.ErrorRegistrado());
    }

    void shippedBaseExplainsThePlatformsErrors()
    {
        Fixture f;
        f.program.prepareProgramFolder();
        QString description;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(qobject_cast<LISTAR *>(&d));
            description = door(*qobject_cast<LISTAR *>(&d)).descripcion->text();
        }));
        reportError(f.helpers(), platform::RuntimeError(platform::err::PathNotFound), QString());
        QCOMPARE(description, QStringLiteral("No se ha encontrado la ruta de acceso."));
    }

    void korvadKeepsTheDescription()
    {
        Fixture f(true);
        trapError(f.helpers(), QStringLiteral("..¿Cuando? x"), [] { platform::raise(13); });
        QCOMPARE(f.k.NumeroError, 13);
        QCOMPARE(f.k.DescripcionError, QStringLiteral("No coinciden los tipos"));
        QCOMPARE(f.helpers().resumen().lines(),
                 QStringList{"Error: [ 13]No coinciden los tipos..¿Cuando? x"});
    }
};

QTEST_MAIN(tst_error_trap)
#include "tst_error_trap.moc"
