// A Korvad trap as the user meets it: the run-log line, the error agent on the error,
// its "&Aceptar" asking what to do through "Agente de errores", and the step repeated,
// passed over or left by the answer. Closing a window instead of answering leaves.

#include "hacer_test_door.h"
#include "korvad/hacer.h"
#include "korvad_fixture.h"
#include "participation/window/LISTAR.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"

#include <QPushButton>
#include <QtTest>

using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

const QString kSituacion = QStringLiteral("..¿Cuando? En plena ejecución, al querer salir del programa.");
const QString kLinea = QStringLiteral("Error: [ 53]No se ha encontrado el archivo") + kSituacion;

// The agent shown on the error: "&Aceptar", or its close box.
Modal agente(bool acepta)
{
    return [acepta](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *agent = qobject_cast<participation::LISTAR *>(&d);
        QVERIFY(agent);
        if (acepta)
            QTest::mouseClick(door(*agent).Command1[1], Qt::LeftButton);
        else
            d.close();
    };
}

// The choice: one of its three buttons, or its close box (-1).
Modal eleccion(int boton)
{
    return [boton](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *h = qobject_cast<korvad::hacer *>(&d);
        QVERIFY(h);
        if (boton < 0)
            d.close();
        else
            QTest::mouseClick(door(*h).Command1[std::size_t(boton)], Qt::LeftButton);
    };
}

} // namespace

Q_DECLARE_METATYPE(participation::TrapOutcome)

class tst_trap_retry : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<int>("boton");
        QTest::addColumn<participation::TrapOutcome>("resultado");
        QTest::addColumn<int>("intentos"); // runs of the failing step
        QTest::addColumn<bool>("hecho");   // the step ran to its end
        QTest::newRow("&Repetir") << true << 0 << participation::TrapOutcome::Done << 2 << true;
        QTest::newRow("&Ignorar") << true << 1 << participation::TrapOutcome::Ignored << 1 << false;
        QTest::newRow("&Cancelar") << true << 2 << participation::TrapOutcome::Cancelled << 1 << false;
        QTest::newRow("choice closed by its close box")
            << true << -1 << participation::TrapOutcome::Cancelled << 1 << false;
        QTest::newRow("agent closed by its close box")
            << false << -1 << participation::TrapOutcome::Cancelled << 1 << false;
    }
    void answers()
    {
        QFETCH(bool, acepta);
        QFETCH(int, boton);
        QFETCH(participation::TrapOutcome, resultado);
        QFETCH(int, intentos);
        QFETCH(bool, hecho);
        KorvadFixture f;
        // An earlier "repeat" never carries over into this trap.
        f.app.module1().RespuestaAgente = 0;
        f.dialogs.answer(agente(acepta));
        if (acepta)
            f.dialogs.answer(eleccion(boton));

        int runs = 0;
        bool done = false;
        const participation::TrapOutcome outcome = participation::trapRetry(f.app.helpers(), kSituacion, [&] {
            ++runs;
            if (runs == 1)
                platform::raise(platform::err::FileNotFound);
            done = true;
        });

        QCOMPARE(outcome, resultado);
        QCOMPARE(runs, intentos);
        QCOMPARE(done, hecho);
        QCOMPARE(f.app.module1().NumeroError, 53);
        QVERIFY(f.app.module1().ErrorRegistrado);
        QCOMPARE(f.app.helpers().resumen().lines(), QStringList{kLinea});
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(!f.app.isHacerLoaded());
    }

    // A lasting error repeated until the user gives up: one line and one agent a time.
    void lastingErrorRepeatedThenCancelled()
    {
        KorvadFixture f;
        for (int boton : {0, 0, 2}) {
            f.dialogs.answer(agente(true));
            f.dialogs.answer(eleccion(boton));
        }
        int runs = 0;
        const auto outcome = participation::trapRetry(f.app.helpers(), kSituacion, [&] {
            ++runs;
            platform::raise(platform::err::FileNotFound);
        });
        QCOMPARE(outcome, participation::TrapOutcome::Cancelled);
        QCOMPARE(runs, 3);
        QCOMPARE(f.app.helpers().resumen().lines(), (QStringList{kLinea, kLinea, kLinea}));
    }

    // A trap that goes on whatever the answer reports through the same helper.
    void reportAndAskReturnsTheAnswer()
    {
        KorvadFixture f;
        f.dialogs.answer(agente(true));
        f.dialogs.answer(eleccion(1));
        const auto answer = participation::reportErrorAndAsk(
            f.app.helpers(), platform::RuntimeError(platform::err::FileNotFound), kSituacion);
        QCOMPARE(int(answer), 1);
        QCOMPARE(f.app.module1().RespuestaAgente, 1);
    }
};

QTEST_MAIN(tst_trap_retry)
#include "tst_trap_retry.moc"
