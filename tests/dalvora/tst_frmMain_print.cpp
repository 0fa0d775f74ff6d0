/*
 * Drives the print command of the main window from the user's request to the finished job, with
 * scripted answers in place of dialogs and a recording backend in place of a printer. A typical
 * test builds its own PrintFixture, queues what the user will do in the print dialog and in the
 * warning, and then runs the command, which returns once those windows are done. It then compares
 * what the run left behind: the questions asked, the printer calls, the sheets rebuilt from those
 * calls and the job's record in the history file. Answers have to be queued before the command
 * runs, and changes to f.archivo are followed by abreArchivo() so that the program works from
 * them.
 */
#include "frmMain_test_door.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/resumen.h"
#include "print_fixture.h"
#include "support/printed_sheets.h"
#include "support/test_support.h"

#include <QtTest>

using namespace dalvora;
using namespace participation;
using Kind = platform::ScriptedDialogs::Kind;
using platform::PrintCall;
using testsupport::hojasImpresas;
using testsupport::PrintedSheet;

namespace {

const QString avisoTitulo = QStringLiteral("Agente de Impresión:  A V I S O");

// Counts the modal windows shown under one title. Message boxes are of another kind and are left
// out, so a refusal message cannot be mistaken for the warning.
int modales(const PrintFixture &f, const QString &titulo)
{
    int n = 0;
    for (const auto &q : f.dialogs.questions)
        if (q.kind == Kind::Modal && q.title == titulo)
            ++n;
    return n;
}

// A printer whose spooler refuses the finished document.
struct FailingBackend : platform::RecordingBackend {
    // Replaces the recording version without calling it, so the sheets drawn earlier stay recorded
    // while the end of the document raises an error. A run therefore fails at its last step, with
    // its sheets already drawn.
    void endDocument() override { platform::raise(platform::err::PrinterError); }
};

// The warning's texts for a long range.
const QString importante = QStringLiteral("  Va a imprimir una cantidad de hojas importante, por tanto sería "
                                          "conveniente realizar una HOJA DE PRUEBA "
                                          "para asegurarse de que el resultado se ajusta a sus necesidades.");
// Second text of the milder warning, shown with importante; bloques takes its place beside
// muyImportante. The texts are compared exactly, so their leading blanks count.
const QString recomienda = QStringLiteral(" Se recomienda realizar una HOJA DE PRUEBA.");
const QString muyImportante = QStringLiteral(
    "  Va a imprimir una cantidad de hojas muy importante, por tanto se recomienda que realice una HOJA DE "
    "PRUEBA para asegurarse de que el resultado se ajusta a sus necesidades.");
const QString bloques =
    QStringLiteral("  Además, para rangos tan amplios, se recomienda que realice las impresiones "
                   "por bloques para no sobrecalentar la impresora y no saturar el disco duro.");

// Gives the same count as modales() with avisoTitulo. Both comparisons bind before the +=, so a
// matching question adds 1 and another adds 0.
int avisos(const PrintFixture &f)
{
    int n = 0;
    for (const auto &q : f.dialogs.questions)
        n += q.kind == Kind::Modal && q.title == avisoTitulo;
    return n;
}

// A job of 600 sheets, four slips each, printed from sheet `desde` to `hasta`.
void rango(PrintFixture &f, int desde, int hasta)
{
    // 2400 participations at a cost of 1 fill 600 sheets of four, enough to go past both limits of
    // the warning without a partial last sheet.
    f.archivo.Total = 2400;
    f.archivo.Coste = 1;
    f.abreArchivo();
    // The closure is only stored here and runs when the dialog opens, after this function has
    // returned. It captures desde and hasta by value because references to them would dangle by
    // then.
    f.enDialogo([=](participation::ImprimirTestDoor d) {
        marca(d.Option2[1]);
        teclea(d.Desde, QString::number(desde));
        teclea(d.Hasta, QString::number(hasta));
        d.Aceptar->click();
    });
}

// Opens the history afresh on each call, so the record comes from what the run wrote to the file
// and not from values the form still holds.
RegistroTrabajo registro(const PrintFixture &f, qint64 n)
{
    return HistorialTrabajos(f.historial()).lee(n);
}

// "Imprimir" as the user asks for it: Ctrl+P on the main window.
void ctrlP(PrintFixture &f)
{
    // A shortcut reaches only the active window, so an inactive one is reported here by name;
    // otherwise the test would fail later with nothing printed and no hint why. qFail records the
    // failure but does not leave the function, so the key is sent all the same.
    if (!testsupport::activate(f.main))
        QTest::qFail("the main window is not active", __FILE__, __LINE__);
    QTest::keyClick(f.main, Qt::Key_P, Qt::ControlModifier);
}

// The lines of the cross over a test sheet (a slip's own line is of pen 2).
int lineasDeCruz(const PrintFixture &f)
{
    // Pen width 3 tells the cross from the slips' own lines. A crossed sheet gives 2 and an
    // ordinary run gives 0.
    int n = 0;
    for (const PrintCall &l : f.recorder->callsOf(PrintCall::Line))
        n += l.width == 3;
    return n;
}

} // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name plus _data. The tests share no members, so they do not depend on their order.
class tst_frmMain_print : public QObject {
    Q_OBJECT
private slots:
    // Follows an ordinary stacked job through the dialog, the sheets, the printer calls and the
    // stored record. The fixture's job of 300 at 2 each gives 150 participations, which need 38
    // sheets of four: 37 full ones hold 148 and the last holds 2.
    void fullRunCountsSheetsAndCompletesRecord()
    {
        PrintFixture f;
        // Without the extra leading zero the numbers take three figures, which is what the texts
        // "Nº 001" and "Nº 076" below rely on.
        f.ceros = false;
        f.aceptaDialogo();
        f.enAviso(QStringLiteral("Command2")); // sheets 1 to 38 get the warning; go on
        door(*f.main).mnuFilePrint_Click();

        QCOMPARE(f.main->datos.boletos, 150);
        QCOMPARE(f.main->datos.maximo, 38.0);
        // The form outlives the run, so its boxes and labels can still be read for what the user
        // was shown.
        participation::ImprimirTestDoor d = door(door(*f.main).ImprimirForm());
        // The blank before the figure is part of the expected text, here and in Label6, while pf
        // and Label7 have none.
        QCOMPARE(d.Hasta->text(), QStringLiteral(" 38"));
        QCOMPARE(d.pf->text(), QStringLiteral("150"));
        QCOMPARE(d.Label7->text(), QStringLiteral("300"));
        QCOMPARE(d.Label6->text(), QStringLiteral(" 2"));
        // isVisibleTo asks whether the frame would show if its window did. The dialog is closed by
        // now, so isVisible would be false for both frames and prove nothing.
        QVERIFY(d.Frame6->isVisibleTo(&d.window));
        QVERIFY(!d.Frame5->isVisibleTo(&d.window));

        // Every sheet once, in order (sheet s carries participation s at its top), the
        // last one partial (the fourth column one sheet shorter); the numbers in three
        // figures.
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        QCOMPARE(int(hojas.size()), 38);
        for (int s = 1; s <= 38; ++s)
            QCOMPARE(hojas[s - 1].numeros.value(0), qint64(s));
        // Stacked numbering lets each position run on through the pile. The stacks hold 38, 38, 37
        // and 37 participations because the last sheet fills only two positions, so they start at
        // 1, 1 + 38 = 39, 39 + 38 = 77 and 77 + 37 = 114.
        QCOMPARE(hojas.front().numeros, (QList<qint64>{1, 39, 77, 114}));
        QCOMPARE(hojas.front().segundos, hojas.front().numeros);
        QCOMPARE(hojas.front().textos.value(0), QStringLiteral("Nº 001"));
        // The second position on the last sheet ends the second stack: 39 + 37 = 76.
        QCOMPARE(hojas.back().textos.value(1), QStringLiteral("Nº 076"));
        QCOMPARE(hojas.back().posiciones, 2);
        QCOMPARE(hojas.back().numeros, (QList<qint64>{38, 76}));
        // The printing flag and the scale mode must be back in place after a run. The tests of a
        // killed document and of a printer failure ask the same, so the restoring cannot depend on
        // success.
        QVERIFY(!f.main->datos.IMPRIMIENDO);
        QCOMPARE(door(*f.main).ScaleMode, 7);

        QCOMPARE(f.recorder->callsOf(PrintCall::BeginDoc).size(), 1);
        QCOMPARE(f.recorder->callsOf(PrintCall::EndDoc).size(), 1);
        QVERIFY(f.recorder->callsOf(PrintCall::KillDoc).isEmpty());

        // The first run of the workstation is record 2; completed reads FF FF.
        QCOMPARE(door(*f.main).RegistroHistorial, 2);
        // The stored flag is checked in the raw bytes as well as through the reader, since a
        // writer and a reader that agreed on a wrong layout would still pass each other's checks.
        const QByteArray bytes = f.historialBytes();
        const int slot = 1636;
        // The size is checked before any byte is indexed, because reading past the end of a
        // QByteArray is not allowed. The highest index used is 1636 + 559 = 2195, well inside the
        // 2470 bytes asked for.
        QVERIFY(bytes.size() >= slot + 834);
        // char may be signed, in which case the stored byte would compare as -1; the cast makes it
        // 255 on both sides.
        QCOMPARE(quint8(bytes[slot + 558]), quint8(0xFF));
        QCOMPARE(quint8(bytes[slot + 559]), quint8(0xFF));
        const RegistroTrabajo r = registro(f, 2);
        // In a stacked run the record's range counts sheets. In a correlative run the same two
        // fields hold participation numbers, as correlativeRunNumbersSheetBySheet shows.
        QCOMPARE(r.Desde, 1);
        QCOMPARE(r.Hasta, 38);
        QCOMPARE(r.Tipo, std::int16_t(4));
        QCOMPARE(r.Papel, std::int16_t(9));
        QVERIFY(!r.Prueba);
        QCOMPARE(r.TOTAL, 300.0);
    }

    // With three slips a sheet the run has to be stacked even when the program still holds the
    // correlative setting. 30 at 2.5 each gives 12 participations, exactly 4 sheets of three, so
    // no warning has to be answered.
    void threeSlipsDisableCorrelative()
    {
        PrintFixture f;
        f.archivo.Tipo = 3;
        f.archivo.Total = 30;
        f.archivo.Coste = 2.5;
        f.abreArchivo();
        // Set after the job is opened and before the dialog, so the run really starts with the
        // setting switched on. If it were obeyed, the first sheet would carry 1, 2, 3 and not 1,
        // 5, 9.
        f.main->datos.corre = true; // from an earlier run
        f.aceptaDialogo();
        door(*f.main).mnuFilePrint_Click();
        QCOMPARE(f.main->datos.boletos, 12);
        QCOMPARE(f.main->datos.maximo, 4.0);
        participation::ImprimirTestDoor d = door(door(*f.main).ImprimirForm());
        QVERIFY(!d.corre->isEnabled());
        QVERIFY(d.Frame5->isVisibleTo(&d.window));
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        QCOMPARE(int(hojas.size()), 4);
        QCOMPARE(hojas.back().posiciones, 3);                      // no partial last sheet
        QCOMPARE(hojas.front().numeros, (QList<qint64>{1, 5, 9})); // stacked, not correlative
    }

    // Correlative numbering fills a sheet before going on to the next, so consecutive numbers lie
    // side by side. Participations 17 to 40 are 24 in all and take 6 sheets: 17 to 20 on the
    // first, 37 to 40 on the last.
    void correlativeRunNumbersSheetBySheet()
    {
        PrintFixture f;
        f.enDialogo([](participation::ImprimirTestDoor d) {
            marca(d.corre);
            marca(d.selnumpart);
            teclea(d.pi, QStringLiteral("17"));
            teclea(d.pf, QStringLiteral("40"));
            d.Aceptar->click();
        });
        f.enAviso(QStringLiteral("Command2"));
        door(*f.main).mnuFilePrint_Click();
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        QCOMPARE(int(hojas.size()), 6);
        const PrintedSheet &first = hojas.front();
        QCOMPARE(first.posiciones, 4);
        QCOMPARE(first.numeros, (QList<qint64>{17, 18, 19, 20}));
        QCOMPARE(hojas.back().numeros, (QList<qint64>{37, 38, 39, 40}));
        // RegistroHistorial still holds the number of the record the run just wrote, so the test
        // need not assume its place in the file.
        const RegistroTrabajo r = registro(f, door(*f.main).RegistroHistorial);
        QCOMPARE(r.IDENT, QStringLiteral("CORRELATIVA"));
        // These are the typed participations, not sheets 1 to 6.
        QCOMPARE(r.Desde, 17);
        QCOMPARE(r.Hasta, 40);
        QVERIFY(r.Resultado);
    }

    // What the user types into the shown dialog is what the run takes: the base, the
    // range, the offsets and the test sheet, read once as numbers; a base that is no
    // number is refused with the dialog's message and nothing is printed.
    void typedValues_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<bool>("hojaDePrueba");
        QTest::addColumn<QString>("mensaje"); // empty: accepted and printed
        QTest::addColumn<int>("wantBase");
        QTest::addColumn<double>("wantDesde");
        QTest::addColumn<double>("wantHasta");
        QTest::addColumn<double>("wantOffset");
        QTest::addColumn<double>("wantOffsetY");
        // Three sheets are expected, and the first number is base + first sheet - 1 = 101 + 3 - 1
        // = 103. The negative vertical offset must come through with its sign.
        QTest::newRow("a block of sheets") << "101"
                                           << "3"
                                           << "5"
                                           << "2"
                                           << "-4" << false << QString() << 101 << 3.0 << 5.0 << 2.0 << -4.0;
        // A single sheet, number 250 + 2 - 1 = 251. The offsets have to keep their fractions,
        // while base and range are whole numbers.
        QTest::newRow("fractional offsets")
            << "250"
            << "2"
            << "2"
            << "1.5"
            << "0.25" << false << QString() << 250 << 2.0 << 2.0 << 1.5 << 0.25;
        // The typed range 1 to 9 and the printed range 4 to 4 differ on purpose: the dialog's
        // answer keeps the boxes as typed, and the history holds only the sheet that was printed.
        QTest::newRow("test sheet 4") << "1"
                                      << "1"
                                      << "9"
                                      << "0"
                                      << "0" << true << QString() << 1 << 4.0 << 4.0 << 0.0 << 0.0;
        // The expected base of 1 is the one the program already had. The zeros after it are
        // fillers, since the test returns before it uses them.
        QTest::newRow("a letter for the base")
            << "x"
            << "1"
            << "2"
            << "0"
            << "0" << false << QStringLiteral("Atención: La base de la numeración no es válida. ") << 1 << 0.0
            << 0.0 << 0.0 << 0.0;
    }
    void typedValues()
    {
        QFETCH(QString, base);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, offset);
        QFETCH(QString, offsetY);
        QFETCH(bool, hojaDePrueba);
        QFETCH(QString, mensaje);
        QFETCH(int, wantBase);
        QFETCH(double, wantDesde);
        QFETCH(double, wantHasta);
        QFETCH(double, wantOffset);
        QFETCH(double, wantOffsetY);
        PrintFixture f;
        // Types through key events, as a user would, so whatever the box does on a key press takes
        // part. Selecting and deleting first keeps the old contents from mixing with the new text.
        const auto escribe = [](QLineEdit *box, const QString &text) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, text);
        };
        bool abierto = false;
        // Capturing by reference works here because the command runs this closure while the test
        // function is still active, and abierto has to carry the result back out.
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            escribe(d.BASE, base);
            escribe(d.Desde, desde);
            escribe(d.Hasta, hasta);
            escribe(d.offset, offset);
            escribe(d.OFFSETY, offsetY);
            if (hojaDePrueba) {
                escribe(d.prueba, QStringLiteral("4"));
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            } else {
                QTest::mouseClick(d.Aceptar, Qt::LeftButton);
            }
            // A dialog still visible after its accept button has refused the input. It must then
            // be cancelled, or the print command would keep waiting for an answer.
            abierto = d.window.isVisible();
            if (abierto)
                QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        door(*f.main).mnuFilePrint_Click();
        const auto mensajes = f.preguntas(Kind::Message);
        if (!mensaje.isEmpty()) {
            QVERIFY(abierto);
            QCOMPARE(mensajes.size(), 1);
            QCOMPARE(mensajes[0].text, mensaje);
            QVERIFY(
                !door(*f.main).ImprimirForm().answer().valores); // cancelled with a base that is no number
            QCOMPARE(f.main->datos.BaseNum, wantBase);           // the program keeps the one it had
            QVERIFY(f.recorder->calls.isEmpty());
            // A refused job must leave no trace at all; even the history file is not created.
            QVERIFY(!QFile::exists(f.historial()));
            return;
        }
        QVERIFY(mensajes.isEmpty());
        const std::optional<participation::PrintValues> &v = door(*f.main).ImprimirForm().answer().valores;
        QVERIFY(v);
        QCOMPARE(v->base, wantBase);
        // Compares with the typed text and not with wantDesde, because for a test sheet the answer
        // holds the typed 1 while the record holds 4.
        QCOMPARE(v->desde, double(desde.toInt()));
        QCOMPARE(v->hasta, double(hasta.toInt()));
        QCOMPARE(v->offset, std::optional<double>(wantOffset));
        QCOMPARE(v->OFFSETY, std::optional<double>(wantOffsetY));
        QCOMPARE(f.main->datos.BaseNum, wantBase);
        // The history records the sheets the run printed, from the typed base.
        const RegistroTrabajo r = HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial);
        QCOMPARE(r.Base, wantBase);
        QCOMPARE(r.Desde, qint32(wantDesde));
        QCOMPARE(r.Hasta, qint32(wantHasta));
        QCOMPARE(r.Prueba, hojaDePrueba);
        QVERIFY(r.Resultado);
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        // Both ends of the range are printed, hence the added 1: sheets 3 to 5 are three sheets.
        QCOMPARE(hojas.size(), int(wantHasta - wantDesde) + 1);
        QCOMPARE(hojas[0].numeros.value(0), qint64(wantBase + wantDesde - 1));
    }

    // The run numbers from the base the dialog accepted, stacked and correlative alike,
    // also when a base whose numbers would pass 32 bits was refused before it.
    void acceptedBaseIsTheFirstNumber_data()
    {
        QTest::addColumn<bool>("correlativa");
        QTest::addColumn<QString>("rechazada"); // typed and refused first; empty: none
        QTest::addColumn<QList<qint64>>("primera");
        QTest::addColumn<QList<qint64>>("ultima");
        // 150 participations on 38 sheets, the last one of two: position 4's stack is
        // one sheet short.
        QTest::newRow("stacked") << false << QString() << QList<qint64>{1001, 1039, 1077, 1114}
                                 << QList<qint64>{1002, 1040, 1078, 1115};
        // 150 numbers counted from 2147483600 would end at 2147483749, past the 32-bit limit of
        // 2147483647. After that refusal the expected numbers are those of the row without one, so
        // nothing of the refused base may linger.
        QTest::newRow("stacked, after a refused base")
            << false << "2147483600" << QList<qint64>{1001, 1039, 1077, 1114}
            << QList<qint64>{1002, 1040, 1078, 1115};
        QTest::newRow("correlative") << true << QString() << QList<qint64>{1017, 1018, 1019, 1020}
                                     << QList<qint64>{1037, 1038, 1039, 1040};
        // Participations 17 to 40 alone would end at 2147483600 + 39 = 2147483639 and still fit.
        // The refusal expected here therefore depends on more than the selected numbers; the whole
        // run of 150 would not fit.
        QTest::newRow("correlative, after a refused base")
            << true << "2147483600" << QList<qint64>{1017, 1018, 1019, 1020}
            << QList<qint64>{1037, 1038, 1039, 1040};
    }
    // Prints one job per row, stacked or correlative, and compares its first and last sheet. When
    // a refused base is given, it is typed into the same open dialog before the good one, so
    // anything left over from the refusal would show in the numbers.
    void acceptedBaseIsTheFirstNumber()
    {
        QFETCH(bool, correlativa);
        QFETCH(QString, rechazada);
        QFETCH(QList<qint64>, primera);
        QFETCH(QList<qint64>, ultima);
        PrintFixture f;
        // Set before the dialog opens, so the closure does not touch the correlative box itself.
        f.main->datos.corre = correlativa;
        const auto escribe = [](QLineEdit *box, const QString &text) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, text);
        };
        bool refusedStaysOpen = true;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            // A short range of sheets asks for no warning.
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            escribe(d.Desde, QStringLiteral("1"));
            escribe(d.Hasta, QStringLiteral("2"));
            if (correlativa) {
                QTest::mouseClick(d.selnumpart, Qt::LeftButton);
                escribe(d.pi, QStringLiteral("17"));
                escribe(d.pf, QStringLiteral("40"));
            }
            if (!rechazada.isEmpty()) {
                escribe(d.BASE, rechazada);
                QTest::mouseClick(d.Aceptar, Qt::LeftButton);
                // A refusal must both keep the window open and leave Aok unset. The variable
                // starts as true, so rows without a refused base pass the later check.
                refusedStaysOpen = d.window.isVisible() && !d.Aok;
            }
            escribe(d.BASE, QStringLiteral("1001"));
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
        });
        door(*f.main).mnuFilePrint_Click();
        QVERIFY(refusedStaysOpen);
        const auto mensajes = f.preguntas(Kind::Message);
        if (rechazada.isEmpty()) {
            QVERIFY(mensajes.isEmpty());
        } else {
            QCOMPARE(mensajes.size(), 1);
            QCOMPARE(mensajes[0].text, participation::numeracion::mensajeRechazo(
                                           participation::numeracion::Rechazo::Desbordamiento));
            QCOMPARE(mensajes[0].title, QStringLiteral("ERROR DE CONFIGURACION"));
        }
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        QVERIFY(!hojas.isEmpty());
        // Stacked: 1001, then 1001 + 38, + 76 and + 113, with sheet 2 one higher at each position.
        // Correlative: participation 17 is number 1001 + 16 = 1017, and participation 40 is 1040.
        QCOMPARE(hojas.front().numeros, primera);
        QCOMPARE(hojas.back().numeros, ultima);
        const RegistroTrabajo r = registro(f, door(*f.main).RegistroHistorial);
        QCOMPARE(r.Base, 1001);
        QVERIFY(r.Resultado);
    }

    void numberFormat_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("concero");
        QTest::addColumn<QString>("formato");
        QTest::newRow("150 from 1") << 150.0 << 1 << false << "000";
        QTest::newRow("99 from 1, leading zero") << 99.0 << 1 << true << "0000";
        QTest::newRow("10 from 1000") << 10.0 << 1000 << false << "0000";
        // 40000 does not fit a signed 16-bit integer, so this row fails if the base passes through
        // one on its way to the sheet or the record.
        QTest::newRow("beyond 16 bits") << 10.0 << 40000 << false << "00000";
        // The last number is 2147483000 + 9 = 2147483009, still below 2147483647, so this base
        // must be accepted where the higher one in the test above is refused.
        QTest::newRow("near 32 bits") << 10.0 << 2147483000 << false << "0000000000";
    }
    // Only the length of formato is used: the base is padded on the left with zeros to that width,
    // so 1 under "000" becomes "Nº 001".
    void numberFormat()
    {
        QFETCH(double, total);
        QFETCH(int, base);
        QFETCH(bool, concero);
        QFETCH(QString, formato);
        PrintFixture f;
        f.archivo.Total = total;
        f.archivo.Coste = 1;
        f.archivo.BaseNum = base;
        f.abreArchivo();
        f.ceros = concero;
        f.aceptaDialogo();
        // Needed for 150 and 99 participations, which take 38 and 25 sheets. The rows of 10 take 3
        // sheets, raise no warning and leave this answer unused.
        f.enAviso(QStringLiteral("Command2"));
        door(*f.main).mnuFilePrint_Click();
        // The first number, written with the run's pattern of zeros.
        QCOMPARE(hojasImpresas(*f.recorder).value(0).textos.value(0),
                 QStringLiteral("Nº ") + QString::number(base).rightJustified(formato.size(), u'0'));
        QCOMPARE(hojasImpresas(*f.recorder).value(0).numeros.value(0), qint64(base));
        QCOMPARE(f.main->datos.BaseNum, base);
        QVERIFY(HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial).Resultado);
    }

    void noParticipations_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        // A cost of zero has to be caught before it is used as a divisor.
        QTest::newRow("coste 0") << 300.0 << 0.0;
        // 1.5 / 2 = 0.75, less than one whole participation.
        QTest::newRow("total below coste") << 1.5 << 2.0;
    }
    // The job is refused before the print dialog opens, so no dialog answer is queued, and neither
    // printer nor history is touched.
    void noParticipations()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        PrintFixture f;
        f.archivo.Total = total;
        f.archivo.Coste = coste;
        f.abreArchivo();
        door(*f.main).mnuFilePrint_Click();
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("¡Con el importe jugado no puede hacer participaciones!"));
        QCOMPARE(messages[0].title, QStringLiteral("ATENCION"));
        QCOMPARE(messages[0].icon, platform::vb::vbExclamation);
        QVERIFY(f.preguntas(Kind::Modal).isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
        QVERIFY(f.recorder->calls.isEmpty());
    }

    // 1e12 participations are far beyond the 2147483647 a 32-bit integer can hold. The count must
    // be refused before any dialog appears and before it can be narrowed.
    void tooManyParticipationsIsRefused()
    {
        PrintFixture f;
        f.archivo.Total = 1e12;
        f.archivo.Coste = 1;
        f.abreArchivo();
        door(*f.main).mnuFilePrint_Click();
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("ERROR DE CONFIGURACION"));
        QVERIFY(f.preguntas(Kind::Modal).isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    void paperOrLayoutNotA4_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("tipo");
        QTest::newRow("A3") << platform::paper::A3 << 4;
        QTest::newRow("Letter") << platform::paper::Letter << 3;
        // The paper is right here and the layout is not, yet the user gets the same message as for
        // a wrong paper.
        QTest::newRow("A4 with 5 slips") << platform::paper::A4 << 5;
    }
    void paperOrLayoutNotA4()
    {
        QFETCH(int, paper);
        QFETCH(int, tipo);
        PrintFixture f;
        f.app.printer().setPaperSize(paper);
        f.archivo.Tipo = std::int16_t(tipo);
        f.abreArchivo();
        door(*f.main).mnuFilePrint_Click();
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text,
                 QStringLiteral("Atención: El tamaño de papel no es el apropiado, cambie la "
                                "configuración de la impresora al formato de papel -> A4."));
        QCOMPARE(messages[0].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        // No answer is queued for the set-up, which counts as cancelling it. The paper stays
        // unsuitable, and the command has to end without opening the print dialog.
        QCOMPARE(f.printSetup->shown, 1); // the set-up follows the message
        QVERIFY(f.preguntas(Kind::Modal).isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    void printSetupCancelledChangesNothing()
    {
        PrintFixture f;
        f.main->mnuFilePrintConfig_Click();
        QCOMPARE(f.printSetup->shown, 1);
        QCOMPARE(f.app.printer().paperSize(), platform::paper::A4);
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(!f.app.module1().ErrorRegistrado);

        // The checks below show which fields matter here: the first accepts, the second is the
        // paper and the fourth the number of copies. The queue comes last, as the next test uses
        // it.
        f.printSetup->answers.append({true, platform::paper::A3, std::nullopt, 2, std::nullopt});
        f.main->mnuFilePrintConfig_Click();
        QCOMPARE(f.app.printer().paperSize(), platform::paper::A3);
        QCOMPARE(f.app.printer().copies(), 2);
    }

    // The queue chosen in the set-up is kept in the program's settings, never made the
    // system's default, and the next start takes it up again.
    void printSetupKeepsTheQueueForTheNextStart()
    {
        PrintFixture f;
        f.workstation.setPrinterQueuesOverride(QStringList{"PDF", "Oficina"});
        f.printSetup->answers.append(
            {true, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Oficina")});
        f.main->mnuFilePrintConfig_Click();
        QCOMPARE(f.recorder->deviceName(), "Oficina");
        QCOMPARE(f.settings.getSetting("DalvoraV4", "Impresora", "Dispositivo"), "Oficina");
        // The choice belongs to the program alone; other programs must still find the queue "PDF"
        // as the default.
        QCOMPARE(f.workstation.defaultPrinter().deviceName, "PDF");
        QVERIFY(f.dialogs.questions.isEmpty());
        // Cancelled, the set-up opens on the chosen queue and leaves it.
        f.main->mnuFilePrintConfig_Click();
        QCOMPARE(f.recorder->deviceName(), "Oficina");

        // A second session on the same root stands for the next start: it shares the stored
        // settings but none of the first session's objects.
        DalvoraSession again(f.workstation.root());
        // The new session needs the list of queues as well, set before its printer is installed,
        // so that the stored name can be found among them.
        again.workstation.setPrinterQueuesOverride(QStringList{"PDF", "Oficina"});
        auto backend = std::make_unique<platform::RecordingBackend>();
        // Ownership of the backend moves into the printer on the next line. The raw pointer stays
        // valid as long as that printer exists and is only used to look at it.
        platform::RecordingBackend *rec = backend.get();
        again.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        QCOMPARE(rec->deviceName(), "Oficina");
    }

    // The paper is suitable when the command starts and changes while the dialog is open, so the
    // first check passes and a later one has to catch it. The document already begun is killed,
    // and the record stays in the history marked as not completed.
    void paperChangedAfterDialogKillsTheDocument()
    {
        PrintFixture f;
        platform::Printer &printer = f.app.printer();
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            printer.setPaperSize(platform::paper::A3);
            // A single test sheet raises no warning, so nothing else needs an answer between the
            // dialog and the check of the paper.
            teclea(d.prueba, QStringLiteral("2"));
            d.Command2->click();
        });
        door(*f.main).mnuFilePrint_Click();
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        QCOMPARE(f.recorder->callsOf(PrintCall::KillDoc).size(), 1);
        QVERIFY(f.recorder->callsOf(PrintCall::EndDoc).isEmpty());
        QVERIFY(hojasImpresas(*f.recorder).isEmpty());
        QVERIFY(!registro(f, door(*f.main).RegistroHistorial).Resultado);
        QVERIFY(!f.main->datos.IMPRIMIENDO);
        QCOMPARE(door(*f.main).ScaleMode, 7);
    }

    void closedDialogIsCancelar_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("close button") << true;
        QTest::newRow("left open") << false; // the fake hides it as the desktop would
    }
    // Leaving the dialog without a button must count as cancelling it, even with a value already
    // typed: no warning, no printer call and no history file.
    void closedDialogIsCancelar()
    {
        QFETCH(bool, closeButton);
        PrintFixture f;
        f.enDialogo([closeButton](participation::ImprimirTestDoor d) {
            teclea(d.Desde, QStringLiteral("2"));
            if (closeButton)
                d.window.close();
        });
        door(*f.main).mnuFilePrint_Click();
        QVERIFY(!door(door(*f.main).ImprimirForm()).Aok);
        QCOMPARE(modales(f, avisoTitulo), 0);
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    void testSheetPrintsOneCrossedSheet()
    {
        PrintFixture f;
        f.enDialogo([](participation::ImprimirTestDoor d) {
            teclea(d.prueba, QStringLiteral("7"));
            d.Command2->click();
        });
        door(*f.main).mnuFilePrint_Click();
        QCOMPARE(modales(f, avisoTitulo), 0); // a test sheet is never warned about
        // Sheet 7 alone: it carries participation 7 at its top.
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        QCOMPARE(int(hojas.size()), 1);
        QCOMPARE(hojas[0].numeros.value(0), 7);
        // The cross over the sheet, besides each slip's own line (pen 2).
        QList<PrintCall> lines;
        // Takes every line that is not a slip's own, and not just those of width 3, so a cross
        // drawn with another pen would be caught by the checks below.
        for (const PrintCall &l : f.recorder->callsOf(PrintCall::Line))
            if (l.width != 2)
                lines.append(l);
        QCOMPARE(lines.size(), 2);
        for (const PrintCall &l : lines)
            QCOMPARE(l.width, 3);
        QCOMPARE(lines[0].at, QPointF(0, 0));
        // The cross is drawn with a wider pen, which must be set back or later drawing would
        // inherit it.
        QCOMPARE(f.app.printer().drawWidth(), 1);
        const RegistroTrabajo r = registro(f, door(*f.main).RegistroHistorial);
        QVERIFY(r.Prueba);
        QCOMPARE(r.Desde, 7);
        QCOMPARE(r.Hasta, 7);
        QVERIFY(r.Resultado);
    }

    // Points the history at a folder that does not exist, so the record cannot be written once
    // both windows have been accepted. The error has to reach the program's error state and the
    // last line of the log, and the document is killed before a sheet is printed.
    void failureMidRunIsReported()
    {
        PrintFixture f;
        // The history cannot be written: the run reports it and prints nothing.
        f.app.module1().FicheroHistorial =
            f.workstation.systemFolder() + QStringLiteral("\\no existe\\OIEMRUT3.INF");
        f.aceptaDialogo();
        f.enAviso(QStringLiteral("Command2"));
        door(*f.main).mnuFilePrint_Click();
        QVERIFY(f.app.module1().ErrorRegistrado);
        QVERIFY(f.app.module1().NumeroError != 0);
        const QStringList log = f.app.resumen().lines();
        QVERIFY(!log.isEmpty());
        QVERIFY(log.last().startsWith(QStringLiteral("Error: [")));
        QVERIFY(log.last().endsWith(QStringLiteral("..¿Cuando? En plena ejecución, durante la impresión.")));
        QCOMPARE(f.recorder->callsOf(PrintCall::KillDoc).size(), 1);
        QVERIFY(f.recorder->callsOf(PrintCall::EndDoc).isEmpty());
        QVERIFY(hojasImpresas(*f.recorder).isEmpty());
        QVERIFY(!f.main->datos.IMPRIMIENDO);
    }

    // Here the sheets are drawn and the failure comes only when the document is closed. The record
    // has been written by then, and it must not claim completion.
    void printerFailureLeavesTheRecordNotCompleted()
    {
        PrintFixture f;
        auto backend = std::make_unique<FailingBackend>();
        // Taken before the pointer is moved; the object itself stays where it is and now belongs
        // to the printer. The sheets are read from it and not from f.recorder, since the run goes
        // to the new backend.
        const FailingBackend &failing = *backend;
        f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        f.enDialogo([](participation::ImprimirTestDoor d) {
            marca(d.Option2[1]);
            teclea(d.Hasta, QStringLiteral("2"));
            d.Aceptar->click();
        });
        door(*f.main).mnuFilePrint_Click();
        QVERIFY(f.app.module1().ErrorRegistrado);
        QCOMPARE(f.app.module1().NumeroError, platform::err::PrinterError);
        QCOMPARE(int(hojasImpresas(failing).size()), 2);
        QCOMPARE(door(*f.main).RegistroHistorial, 2);
        QVERIFY(!registro(f, 2).Resultado);
        QVERIFY(!f.main->datos.IMPRIMIENDO);
        QCOMPARE(door(*f.main).ScaleMode, 7);
    }

    // Runs the same job twice, each time with a freshly queued dialog answer. The first run takes
    // record 2, as in the tests above, so the second must take record 3 and not overwrite it.
    void nextRunAppendsAfterTheLast()
    {
        PrintFixture f;
        for (int i = 0; i < 2; ++i) {
            f.enDialogo([](participation::ImprimirTestDoor d) {
                marca(d.Option2[1]);
                teclea(d.Desde, QStringLiteral("3"));
                teclea(d.Hasta, QStringLiteral("5"));
                d.Aceptar->click();
            });
            door(*f.main).mnuFilePrint_Click();
        }
        QCOMPARE(door(*f.main).RegistroHistorial, 3);
        QCOMPARE(HistorialTrabajos(f.historial()).cuenta(), 3);
        // The second run's document holds sheets 3 to 5.
        QList<qint64> segunda;
        // The recorder holds the sheets of both runs, so the document number picks out those of
        // the second. Without it the list would be 3, 4, 5 twice over.
        for (const PrintedSheet &h : hojasImpresas(*f.recorder))
            if (h.documento == 2)
                segunda.append(h.numeros.value(0));
        QCOMPARE(segunda, (QList<qint64>{3, 4, 5})); // numbered two on from the base
    }

    // The warning before a long range, as the print command shows it: its texts follow
    // the range; "Abortar" prints and records nothing, "HOJA DE PRUEBA" prints the test
    // sheet alone, "Continuar >>" or closing it prints the range.
    void textsFollowTheRange_data()
    {
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("texto1"); // empty: no warning
        QTest::addColumn<QString>("texto2");
        QTest::newRow("1 to 11") << 11 << QString() << QString();
        // The rows sit on both sides of each limit. Counting from sheet 1, a difference of 10
        // between last and first gives no warning and 11 does; 500 still gives the milder text and
        // 501 the stronger one.
        QTest::newRow("1 to 12") << 12 << importante << recomienda;
        QTest::newRow("1 to 501") << 501 << importante << recomienda;
        QTest::newRow("1 to 502") << 502 << muyImportante << bloques;
    }
    // Rows with a warning abort it, which saves printing hundreds of sheets and checks at the same
    // time that aborting leaves nothing behind. The row without one prints its 11 sheets.
    void textsFollowTheRange()
    {
        QFETCH(int, hasta);
        QFETCH(QString, texto1);
        QFETCH(QString, texto2);
        PrintFixture f;
        rango(f, 1, hasta);
        // Filled in when the warning appears, while the command is running, so they have to exist
        // before the addresses are handed over.
        QString shown1, shown2;
        if (!texto1.isEmpty())
            f.enAviso(QStringLiteral("Command3"), &shown1, &shown2); // Abortar
        door(*f.main).mnuFilePrint_Click();
        if (texto1.isEmpty()) {
            QCOMPARE(avisos(f), 0);
            QCOMPARE(int(testsupport::hojasImpresas(*f.recorder).size()), hasta);
            return;
        }
        QCOMPARE(avisos(f), 1);
        QCOMPARE(shown1, texto1);
        QCOMPARE(shown2, texto2);
        // Abortar: nothing printed, nothing recorded.
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    // Range 1 to 12 is the shortest from sheet 1 that is warned about. Choosing the test sheet
    // there replaces the range, so a single crossed sheet is printed and the record gives 1 to 1,
    // not 1 to 12.
    void testSheetInsteadOfTheRange()
    {
        PrintFixture f;
        rango(f, 1, 12);
        f.enAviso(QStringLiteral("Command1")); // HOJA DE PRUEBA
        door(*f.main).mnuFilePrint_Click();
        // Sheet 1 alone, crossed out: it carries participation 1 at its top.
        const QList<testsupport::PrintedSheet> hojas = testsupport::hojasImpresas(*f.recorder);
        QCOMPARE(int(hojas.size()), 1);
        QCOMPARE(hojas[0].numeros.value(0), 1);
        QCOMPARE(lineasDeCruz(f), 2);
        const RegistroTrabajo r = HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial);
        QVERIFY(r.Prueba);
        QCOMPARE(r.Desde, 1);
        QCOMPARE(r.Hasta, 1);
        QVERIFY(r.Resultado);
    }

    void continueOrCloseGoesOn_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("Continuar") << false;
        QTest::newRow("closed") << true;
    }
    // Closing the warning is not the same as aborting it: the run goes on exactly as with
    // "Continuar >>". This is the opposite of the print dialog, where closing cancels.
    void continueOrCloseGoesOn()
    {
        QFETCH(bool, close);
        PrintFixture f;
        rango(f, 1, 12);
        if (close)
            f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) { d.close(); }));
        else
            f.enAviso(QStringLiteral("Command2"));
        door(*f.main).mnuFilePrint_Click();
        // The range, not crossed out, recorded as no test.
        QCOMPARE(int(testsupport::hojasImpresas(*f.recorder).size()), 12);
        QCOMPARE(lineasDeCruz(f), 0);
        const RegistroTrabajo r = registro(f, door(*f.main).RegistroHistorial);
        QVERIFY(!r.Prueba);
        QCOMPARE(r.Hasta, 12);
        QVERIFY(r.Resultado);
    }

    // The test sheet asked for with "PRUEBA DE PÁGINA" stays asked for when a range
    // check refuses the range: once the box is corrected, "Aceptar" prints the test
    // sheet alone, with no warning, as the button again does; "Cancelar" prints
    // nothing. A test sheet 0 asks for none: the box says 1 and "Aceptar" prints the
    // range, warned about.
    void testSheetRefusedByTheRange_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("prueba");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("luego"); // the button pressed after the refusal
        QTest::addColumn<int>("hoja");      // the test sheet printed; 0 the range, -1 nothing
        const QString inferior =
            QStringLiteral("Atención: El valor inferior del rango de impresión no es válido. ");
        const QString superior =
            QStringLiteral("Atención: El valor superior del rango de impresión no es válido. ");
        const QString noValida =
            QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder a corregirlo.");
        // The job has 38 sheets, so 40 is out of range. The refusal is about the range alone, and
        // sheet 7 is still what gets printed.
        QTest::newRow("last sheet beyond the run, Aceptar") << "1"
                                                            << "40"
                                                            << "7" << superior << "Aceptar" << 7;
        QTest::newRow("first sheet after the last, Aceptar") << "5"
                                                             << "3"
                                                             << "7" << inferior << "Aceptar" << 7;
        QTest::newRow("last sheet empty, Aceptar") << "1"
                                                   << ""
                                                   << "2" << superior << "Aceptar" << 2;
        QTest::newRow("refused, the test sheet again") << "1"
                                                       << "40"
                                                       << "7" << superior << "Command2" << 7;
        // The refusal keeps the test sheet asked for, but cancelling drops it along with the job.
        QTest::newRow("refused, Cancelar") << "1"
                                           << "40"
                                           << "7" << superior << "Cancelar" << -1;
        // Here the message concerns the test sheet and the range itself is good. "Aceptar" then
        // prints all 38 sheets, enough for the warning to appear.
        QTest::newRow("test sheet 0, Aceptar") << "1"
                                               << "38"
                                               << "0" << noValida << "Aceptar" << 0;
    }
    // Asks for the test sheet, gets a message, and presses a second button in the same open
    // dialog. What is printed shows whether the request for the test sheet outlived the refusal.
    void testSheetRefusedByTheRange()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, prueba);
        QFETCH(QString, mensaje);
        QFETCH(QString, luego);
        QFETCH(int, hoja);
        PrintFixture f;
        bool sigueAbierto = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            marca(d.Option2[1]);
            teclea(d.Desde, desde);
            teclea(d.Hasta, hasta);
            teclea(d.prueba, prueba);
            QTest::mouseClick(d.Command2, Qt::LeftButton);
            sigueAbierto = d.window.isVisible();
            // The row names the button by its object name, so that text must match the widget's
            // name in the dialog, not its caption.
            QTest::mouseClick(d.window.findChild<QPushButton *>(luego), Qt::LeftButton);
        });
        // The answers are queued in the order the windows open: the dialog first, then this
        // message from inside it, and the warning last if the range is printed.
        f.dialogs.answer(platform::vb::vbOK); // the message
        if (hoja == 0)
            f.enAviso(QStringLiteral("Command2")); // Continuar
        // Goes through the keyboard shortcut, where the other tests call the command directly, so
        // the link from Ctrl+P to the command is covered too.
        ctrlP(f);
        QVERIFY(sigueAbierto);
        const auto mensajes = f.preguntas(Kind::Message);
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes[0].text, mensaje);
        QCOMPARE(avisos(f), hoja == 0 ? 1 : 0);
        const QList<PrintedSheet> hojas = hojasImpresas(*f.recorder);
        // After cancelling there is no record to read, so this case has to return before the
        // history is opened.
        if (hoja < 0) {
            QVERIFY(f.recorder->calls.isEmpty());
            QVERIFY(!QFile::exists(f.historial()));
            return;
        }
        const RegistroTrabajo r = registro(f, door(*f.main).RegistroHistorial);
        QVERIFY(r.Resultado);
        if (hoja == 0) {
            QCOMPARE(int(hojas.size()), 38);
            QCOMPARE(lineasDeCruz(f), 0);
            QVERIFY(!r.Prueba);
            return;
        }
        // The test sheet alone, crossed out: sheet s carries participation s at its top.
        QCOMPARE(int(hojas.size()), 1);
        QCOMPARE(hojas[0].numeros.value(0), qint64(hoja));
        QCOMPARE(lineasDeCruz(f), 2);
        QVERIFY(r.Prueba);
        QCOMPARE(r.Desde, hoja);
        QCOMPARE(r.Hasta, hoja);
    }
};

// Supplies main() with a QApplication, which the widgets need. The generated moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_frmMain_print)
#include "tst_frmMain_print.moc"
