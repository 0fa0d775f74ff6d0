// The error agent: automatic and manual openings, the knowledge base lookups and
// registrations, and Korvad's variant.

#include "helper_fixture.h"
#include "participation/window/Dialogo.h"
#include "participation/window/LISTAR.h"
#include "participation/window/agents_inf.h"
#include "participation/window/dialogo_test_door.h"
#include "participation/window/error_trap.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"
#include "support/test_support.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

// Written as "title|text", the form in which f.messages() gives back a message box, so it can be
// compared whole.
const QString Registered = QStringLiteral("Central de errores|El error ha quedado registrado en el Agente de "
                                          "errores, la próxima vez que lo inicie podrá ver la información de "
                                          "nuevo");
// press() compares the label of the question dialog with this text word for word, so a change of
// wording fails each test that answers the question.
const QString Question = QStringLiteral(
    "El agente de errores ha buscado información acerca del error producido pero no ha encontrado nada, se "
    "dispone a conectar con la central de errores para informar sobre el mismo. ¿Desea obtener más "
    "información sobre el error producido?");

// What the agent showed while it was up.
struct Seen {
    // lerror stays empty when its label is hidden. The other texts are copied whether or not their
    // labels are visible, so they say nothing about visibility on their own.
    QString modo, lerror, descripcion, causa, solucion;
    // textsShown and searchShown need all their widgets unhidden, so a false value only proves
    // that at least one of them is hidden.
    bool textsShown = false, noticeShown = false, pictureShown = false, searchShown = false;
};

// Returns an action that runs while the agent is open and copies its state out, because the dialog
// may be unloaded by the time the test checks it. The Seen is captured by reference and must
// outlive the dialog. isHidden() is used because it reflects the widget's own flag, whereas
// isVisible() also depends on the parents being on screen.
Modal look(Seen &seen)
{
    return [&seen](QDialog &d) {
        // Guards the static_cast below. On failure QVERIFY leaves only this lambda, so the test
        // goes on with the Seen at its defaults.
        QVERIFY(qobject_cast<LISTAR *>(&d));
        auto &l = static_cast<LISTAR &>(d);
        seen.modo = door(l).modo->text();
        seen.lerror = door(l).lerror->isHidden() ? QString() : door(l).lerror->text();
        seen.descripcion = door(l).descripcion->text();
        seen.causa = door(l).causa->text();
        seen.solucion = door(l).solucion->text();
        seen.textsShown =
            !door(l).descripcion->isHidden() && !door(l).Label2->isHidden() && !door(l).solucion->isHidden();
        seen.noticeShown = !door(l).Text1->isHidden();
        seen.pictureShown = !door(l).Image1->isHidden();
        seen.searchShown = !door(l).numerr->isHidden() && !door(l).buscar->isHidden();
    };
}

// Takes a pointer to a member of the test door, so the same action can press either button of the
// question dialog. Title and text are checked before the click, which makes each test that uses it
// also check the question.
Modal press(QPushButton *const DialogoTestDoor::*button)
{
    return [button](QDialog &d) {
        QVERIFY(qobject_cast<Dialogo *>(&d));
        auto &q = static_cast<Dialogo &>(d);
        QCOMPARE(q.windowTitle(), QStringLiteral("Agente de errores"));
        QCOMPARE(q.Label1->text(), Question);
        (door(q).*button)->click();
    };
}

// Integer division drops an incomplete record at the end, and a missing file counts as 0 because
// QFileInfo gives it size 0.
qint64 recordsIn(const QString &path)
{
    return QFileInfo(path).size() / agents::RecordLength;
}

} // namespace

// Each test builds its own Fixture, so no knowledge base or form carries over between tests.
// Answers are queued before the call that opens the dialogs, in the order in which the dialogs are
// expected; afterwards modals() and messages() tell what was really shown. Qt Test runs a slot
// ending in _data first and then its namesake once per row, so the two names must match, as must
// the column names and types and those in QFETCH.
class tst_LISTAR : public QObject {
    Q_OBJECT
private slots:
    void automaticOpeningShowsTheFirstRecord_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("solucion");
        QTest::newRow("one record") << 53 << "Archivo no encontrado"
                                    << "El archivo no está"
                                    << "Búsquelo";
        QTest::newRow("two records: the first") << 75 << "Acceso denegado a la ruta"
                                                << "Primera causa"
                                                << "Primera solución";
    }
    void automaticOpeningShowsTheFirstRecord()
    {
        QFETCH(int, number);
        QFETCH(QString, descripcion);
        QFETCH(QString, causa);
        QFETCH(QString, solucion);
        Fixture f;
        // QFile::copy does not overwrite, so this also fails if the fixture already holds a base.
        QVERIFY(QFile::copy(testsupport::fixture("agents/dos_registros.inf"), f.basePath()));
        const QByteArray before = testsupport::readAll(f.basePath());
        Seen seen;
        f.dialogs.answer(look(seen));
        reportError(f.helpers(), platform::RuntimeError(number), QStringLiteral("..¿Cuando? Al probar."));

        QCOMPARE(seen.modo, QStringLiteral("APERTURA AUTOMÁTICA DEL AGENTE DE ERRORES"));
        // A positive number keeps a blank in the place of the sign, as in " 53"; a negative one
        // has the minus there, as in "-5".
        QCOMPARE(seen.lerror, QStringLiteral(" ") + QString::number(number));
        QCOMPARE(seen.descripcion, descripcion);
        QCOMPARE(seen.causa, causa);
        QCOMPARE(seen.solucion, solucion);
        QVERIFY(seen.textsShown);
        QVERIFY(!seen.noticeShown);
        QVERIFY(!seen.searchShown);
        QCOMPARE(f.modals(), QStringList{"Agente de errores"});
        QVERIFY(f.messages().isEmpty());
        // Looking up a known error must leave the base untouched byte for byte.
        QCOMPARE(testsupport::readAll(f.basePath()), before);
        QVERIFY(!f.helpers().listarLoaded());
    }

    void unknownPendingErrorIsRegistered_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Si") << true;
        QTest::newRow("No") << false;
    }
    // The expected sequence is the question, with "Si" a box giving the error's detail, then the
    // notice of registration, and last the agent itself. Both answers register the error; the
    // choice only decides whether the detail is shown.
    void unknownPendingErrorIsRegistered()
    {
        QFETCH(bool, yes);
        Fixture f;
        const platform::RuntimeError error(53, QStringLiteral("No se ha encontrado el archivo"));
        f.dialogs.answer(press(yes ? &DialogoTestDoor::OKButton : &DialogoTestDoor::Command1));
        // Answers the detail box, which appears only after "Si". The next answer is for the
        // registration notice, which appears in both cases.
        if (yes)
            f.dialogs.answer(platform::vb::vbOK);
        f.dialogs.answer(platform::vb::vbOK);
        Seen seen;
        f.dialogs.answer(look(seen));
        reportError(f.helpers(), error, QStringLiteral("..¿Cuando? Al probar."));

        QStringList expected;
        if (yes)
            expected << "Central de errores|Error: [ 53] No se ha encontrado el archivo";
        expected << Registered;
        QCOMPARE(f.messages(), expected);
        // The question and the agent share the same title, so the two entries are two different
        // dialogs.
        QCOMPARE(f.modals(), (QStringList{"Agente de errores", "Agente de errores"}));
        QVERIFY(seen.noticeShown);
        QVERIFY(seen.pictureShown);
        QVERIFY(!seen.textsShown);
        QCOMPARE(seen.lerror, QStringLiteral(" 53"));
        QVERIFY(!f.helpers().dialogoLoaded());

        // Registered as record 1, the description in capitals.
        QCOMPARE(recordsIn(f.basePath()), 1);
        const auto r = agents::find(f.basePath(), 53);
        QVERIFY(r);
        QCOMPARE(r->descripcion, QStringLiteral("NO SE HA ENCONTRADO EL ARCHIVO"));

        // The next time it is known, and nothing more is asked.
        f.dialogs.questions.clear();
        Seen again;
        f.dialogs.answer(look(again));
        reportError(f.helpers(), error, QStringLiteral("..¿Cuando? Al probar."));
        QCOMPARE(f.modals(), QStringList{"Agente de errores"});
        QVERIFY(again.textsShown);
        QCOMPARE(again.descripcion, QStringLiteral("NO SE HA ENCONTRADO EL ARCHIVO"));
        QCOMPARE(again.causa, QStringLiteral("SIN DETERMINAR"));
        QCOMPARE(again.solucion, QStringLiteral("SIN DETERMINAR"));
        // Still one record: the second report found the first one and did not add a duplicate.
        QCOMPARE(recordsIn(f.basePath()), 1);
    }

    // Only the agent is given an answer, as a number below zero must lead neither to the question
    // nor to a registration.
    void negativePendingErrorIsNotRegistered()
    {
        Fixture f;
        Seen seen;
        f.dialogs.answer(look(seen));
        reportError(f.helpers(), platform::RuntimeError(-5, "raro"), QStringLiteral("..¿Cuando? Al probar."));
        QCOMPARE(seen.lerror, QStringLiteral("-5"));
        QVERIFY(seen.noticeShown);
        QCOMPARE(f.modals(), QStringList{"Agente de errores"});
        QVERIFY(f.messages().isEmpty());
        // Holds both for a base that was never created and for an empty one, since the size is 0
        // in either case.
        QCOMPARE(QFileInfo(f.basePath()).size(), 0);
    }

    // The base starts with three whole records and 4 stray bytes: 3 * 769 + 4 = 2311. The new
    // record must start at 2307, right after the last whole one, and so cover the stray bytes.
    // Appending at the end of the file would leave it out of step with the record length.
    void registrationGoesAfterTheWholeRecords()
    {
        Fixture f;
        QByteArray bytes = testsupport::readAll(testsupport::fixture("agents/dos_registros.inf"));
        bytes.append("torn");
        QVERIFY(testsupport::writeAll(f.basePath(), bytes));
        f.dialogs.answer(press(&DialogoTestDoor::Command1));
        reportError(f.helpers(), platform::RuntimeError(61), QString());
        const QByteArray after = testsupport::readAll(f.basePath());
        // 4 * 769 = 3076 bytes, with nothing left of the torn tail. The error number is the 32-bit
        // integer at the start of the fourth record.
        QCOMPARE(after.size(), 4 * 769);
        QCOMPARE(platform::Record(after.mid(3 * 769), 769).int32(0), 61);
    }

    // A row with both flags false is a valid number that the base does not hold, which shows the
    // notice instead of a message.
    void manualSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("found");
        QTest::newRow("letters") << "abc" << true << false;
        QTest::newRow("design text") << "Introduzca código" << true << false;
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("beyond 32 bits") << "99999999999" << true << false;
        // One below the smallest 32-bit integer, -2147483648.
        QTest::newRow("below 32 bits") << "-2147483649" << true << false;
        QTest::newRow("beyond doubles") << "1e999" << true << false;
        QTest::newRow("known") << "53" << false << true;
        // Blanks are ignored even between digits, so this is read as 53.
        QTest::newRow("blanks inside") << " 5 3" << false << true;
        // A half goes to the even neighbour: 52.5 becomes 52, which is not in the base, while 52.6
        // in the next row becomes 53, which is.
        QTest::newRow("half to even") << "52.5" << false << false;
        QTest::newRow("rounded") << "52.6" << false << true;
        QTest::newRow("negative") << "-7" << false << false;
        QTest::newRow("unknown") << "77" << false << false;
    }
    void manualSearch()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(bool, found);
        Fixture f;
        QVERIFY(QFile::copy(testsupport::fixture("agents/dos_registros.inf"), f.basePath()));
        const QByteArray before = testsupport::readAll(f.basePath());
        // With the flag false the agent opens in manual mode, so it is set before listar() is
        // first called.
        f.ErrorRegistrado() = false;
        LISTAR &l = f.helpers().listar();
        QCOMPARE(door(l).modo->text(), QStringLiteral("APERTURA MANUAL DEL AGENTE DE ERRORES"));
        QVERIFY(door(l).lerror->isHidden());
        QVERIFY(!door(l).numerr->isHidden());
        door(l).numerr->setText(typed);
        door(l).buscar->click();

        if (refused)
            QCOMPARE(f.messages(), QStringList{"Agente de errores|Código de error no válido."});
        else
            QVERIFY(f.messages().isEmpty());
        QCOMPARE(!door(l).descripcion->isHidden(), found);
        // The notice means "valid but unknown": "77" shows it, while "abc" is refused with a
        // message and leaves it hidden.
        QCOMPARE(!door(l).Text1->isHidden(), !refused && !found);
        if (found)
            QCOMPARE(door(l).descripcion->text(), QStringLiteral("Archivo no encontrado"));
        // A manual search never asks nor registers.
        QVERIFY(f.modals().isEmpty());
        QCOMPARE(testsupport::readAll(f.basePath()), before);
    }

    // The second setText is not followed by a search, so the change of text alone has to hide the
    // notice and the picture. QLineEdit::setText emits textChanged but not textEdited.
    void typingHidesTheNotice()
    {
        Fixture f;
        LISTAR &l = f.helpers().listar();
        door(l).numerr->setText("77");
        door(l).buscar->click();
        QVERIFY(!door(l).Text1->isHidden());
        QVERIFY(!door(l).Image1->isHidden());
        door(l).numerr->setText("7");
        QVERIFY(door(l).Text1->isHidden());
        QVERIFY(door(l).Image1->isHidden());
    }

    // A base that cannot be read must not be taken for one that lacks the error: there is one
    // message, no question and no registration, and the agent still opens with its notice.
    void unreadableBaseIsReported()
    {
        Fixture f;
        QVERIFY(QDir().mkpath(f.basePath())); // a folder where the base should be
        f.dialogs.answer(platform::vb::vbOK);
        Seen seen;
        f.dialogs.answer(look(seen));
        reportError(f.helpers(), platform::RuntimeError(53), QString());
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages().first().startsWith("Agente de errores|No se ha podido leer la base de "
                                                 "conocimientos del Agente de errores"),
                 qPrintable(f.messages().first()));
        QVERIFY(seen.noticeShown);
        QCOMPARE(f.modals(), QStringList{"Agente de errores"}); // nothing asked
    }

    // Calls RegistraError directly, without question or dialog. It must return false and show only
    // the failure message, never the text that announces a registration.
    void failedRegistrationIsNotAnnounced()
    {
        Fixture f;
        LISTAR &l = f.helpers().listar();
        QVERIFY(QDir().mkpath(f.basePath()));
        QVERIFY(!door(l).RegistraError(53, "x"));
        QCOMPARE(f.messages().size(), 1);
        QVERIFY(f.messages().first().startsWith("Agente de errores|No se ha podido registrar el error"));
        QVERIFY(!f.messages().contains(Registered));
    }

    void runLogButtonShowsTheLogOverTheAgent()
    {
        Fixture f;
        f.helpers().resumen().addLine("una línea");
        // The click happens while the agent is still open, so the log opens nested inside it and
        // comes second in modals().
        f.dialogs.answer(Modal([](QDialog &d) { door(static_cast<LISTAR &>(d)).Command1[0]->click(); }));
        f.ErrorRegistrado() = false;
        f.helpers().showListar();
        QCOMPARE(f.modals(), (QStringList{"Agente de errores", "Lista de la ejecución del sistema Dalvora"}));
        // The log form stays loaded after closing and keeps its lines, while the agent is
        // unloaded.
        QVERIFY(f.helpers().resumenLoaded());
        QVERIFY(!f.helpers().listarLoaded());
    }

    // Korvad: any unknown number looked up is asked about and registered under that
    // number, only the first 99 records are read, and "&Aceptar" runs the choice hook.
    void korvadRegistersTheNumberLookedUp()
    {
        Fixture f(true);
        f.dialogs.answer(press(&DialogoTestDoor::OKButton));
        LISTAR &l = f.helpers().listar();
        // Calling dialogo() loads the form just to read its initial title. It is unloaded again so
        // that the search starts with a fresh one, which by then must be titled "Agente de
        // errores", as press() checks.
        QCOMPARE(f.helpers().dialogo().windowTitle(), QStringLiteral("Sistema Korvad"));
        f.helpers().unloadDialogo();
        door(l).numerr->setText("77");
        door(l).buscar->click();
        // A number typed by hand comes without a description, so the detail ends in a blank after
        // the bracket and the record is stored with an empty descripcion.
        QCOMPARE(f.messages(), (QStringList{"Central de errores|Error: [ 77] ", Registered}));
        const auto r = agents::find(f.basePath(), 77);
        QVERIFY(r);
        QCOMPARE(r->descripcion, QString());
        QCOMPARE(r->causa, QStringLiteral("SIN DETERMINAR"));
    }

    void korvadReadsNinetyNineRecords()
    {
        Fixture f(true);
        QList<agents::RegistroError> records;
        for (int i = 1; i <= 99; ++i)
            records.append({1000 + i, "otro", "c", "s"});
        // Record number 100, the first one beyond the limit. Error 7 is in the base but counts as
        // unknown, so it is registered again as record 101.
        records.append({7, "centésimo", "c", "s"});
        QVERIFY(testsupport::writeAll(f.basePath(), agents::bytesOf(records)));
        f.dialogs.answer(press(&DialogoTestDoor::Command1));
        f.dialogs.answer(platform::vb::vbOK);
        Seen seen;
        f.dialogs.answer(look(seen));
        reportError(f.helpers(), platform::RuntimeError(7, "Prueba"), QString());
        QVERIFY(seen.noticeShown);
        QCOMPARE(recordsIn(f.basePath()), 101);
        QCOMPARE(f.k.NumeroError, 7);
        QCOMPARE(f.k.DescripcionError, QStringLiteral("Prueba"));
    }

    void korvadAcceptRunsTheChoiceAfterAnError_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("calls");
        // The hook runs only when an error opened the agent and "&Aceptar" closed it; either
        // condition alone gives 0 calls.
        QTest::newRow("trap, Aceptar") << true << true << 1;
        QTest::newRow("trap, close box") << true << false << 0;
        QTest::newRow("menu, Aceptar") << false << true << 0;
    }
    void korvadAcceptRunsTheChoiceAfterAnError()
    {
        QFETCH(bool, automatic);
        QFETCH(bool, accept);
        QFETCH(int, calls);
        Fixture f(true);
        // Error 53 is already known, so no question comes first and the single queued answer goes
        // to the agent.
        QVERIFY(testsupport::writeAll(f.basePath(), agents::bytesOf({{53, "d", "c", "s"}})));
        int hook = 0;
        f.helpers().setAgentAcceptHook([&hook] { ++hook; });
        // Without accept the action returns without pressing anything, which stands for the close
        // box.
        f.dialogs.answer(Modal([accept](QDialog &d) {
            if (accept)
                door(static_cast<LISTAR &>(d)).Command1[1]->click();
        }));
        if (automatic) {
            reportError(f.helpers(), platform::RuntimeError(53), QString());
        } else {
            f.k.ErrorRegistrado = false;
            f.helpers().showListar();
        }
        QCOMPARE(hook, calls);
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included here for its
// meta-object to be compiled.
QTEST_MAIN(tst_LISTAR)
#include "tst_LISTAR.moc"
