// The print-parameters dialog over a window that prints: the range and its checks,
// the test sheet, correlative numbering, the numbering base and the offsets kept in
// "PARAMS.DAT".

#include "imprimir_test_door.h"
#include "print_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace participation;
using printtest::PrintWindow;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// The messages are compared whole, so the blank at the end of both texts counts.
const QString inferior = QStringLiteral("Atención: El valor inferior del rango de impresión no es válido. ");
const QString superior = QStringLiteral("Atención: El valor superior del rango de impresión no es válido. ");

// The dialog as the print command proposes the window's run (150 participations, four
// a sheet: 38 sheets), with the block of sheets chosen.
ImprimirTestDoor preparado(PrintWindow &f)
{
    Imprimir &w = f.propuesto();
    // Choosing the block of sheets unlocks Desde and Hasta; with the whole run chosen they are
    // disabled and hold the full range.
    door(w).Option2[1]->setChecked(true);
    w.show();
    // The door refers to the dialog that belongs to f, so it must not be used after f is gone.
    return door(w);
}

QString paramsPath(const PrintWindow &f)
{
    return f.programFile(QStringLiteral("PARAMS.DAT"));
}

// A file that cannot be opened gives an empty array, so a comparison with the expected contents
// fails instead of reading nothing unnoticed.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Test slots create their own PrintWindow, so the printer, the messages and the program folder
// with "PARAMS.DAT" start afresh each time. Data rows are written for the usual job of 38 sheets
// unless a test changes the figures.
class tst_Imprimir : public QObject {
    Q_OBJECT
private slots:
    // What the command knows, as the dialog shows it: the whole run chosen, the boxes
    // of its range, participations and test sheet, the printer, the amounts and the
    // picture of its sheet; the base box keeps what was typed when none is proposed.
    void proposalIsShown_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("base"); // 0: none proposed
        QTest::addColumn<bool>("correModificable");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("pf");
        QTest::addColumn<QString>("baseShown");
        // The amounts give the run: 300 at 2 each is 150 participations, and 150 / 4 = 37.5 needs
        // 38 sheets. In the next row 20 / 2 is 10, and at three a sheet that takes 4.
        QTest::newRow("150 at four a sheet, base 101") << 300.0 << 4 << 101 << true << " 38"
                                                       << "150"
                                                       << "101";
        QTest::newRow("10 at three a sheet, no base") << 20.0 << 3 << 0 << false << " 4"
                                                      << "10"
                                                      << "77";
    }
    void proposalIsShown()
    {
        QFETCH(double, total);
        QFETCH(int, tipo);
        QFETCH(int, base);
        QFETCH(bool, correModificable);
        QFETCH(QString, hasta);
        QFETCH(QString, pf);
        QFETCH(QString, baseShown);
        PrintWindow f;
        f.figuras(total, 2, tipo);
        ImprimirTestDoor d = door(f.ImprimirForm());
        // The dialog has to be shown before the frames are checked, because isVisible is false for
        // a child of a hidden window.
        d.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        // What a user left from an earlier run.
        d.Option2[1]->setChecked(true);
        d.BASE->setText(QStringLiteral("77"));
        d.prueba->setText(QStringLiteral("3"));
        d.fondo->setChecked(true);
        PrintProposal p = f.propuesta();
        // With 0 the proposal's base stays unset, which is the case where the "77" typed above
        // must survive.
        if (base)
            p.base = base;
        p.leadingZeros = true;
        p.correlative = true;
        p.correModificable = correModificable;
        p.Donativo = 0.5;
        d.window.propose(p);
        QVERIFY(d.Option2[0]->isChecked());
        QVERIFY(!d.Desde->isEnabled());
        // The sheet boxes are filled with the sign blank, the participation boxes without it.
        QCOMPARE(d.Desde->text(), QStringLiteral(" 1"));
        QCOMPARE(d.Hasta->text(), hasta);
        QCOMPARE(d.pi->text(), QStringLiteral("1"));
        QCOMPARE(d.pf->text(), pf);
        QCOMPARE(d.prueba->text(), QStringLiteral("1"));
        // The button's caption follows the test-sheet box, so resetting the box to 1 must change
        // the caption as well.
        QCOMPARE(d.Command2->text(), QStringLiteral("PRUEBA DE PÁGINA 1"));
        QCOMPARE(d.BASE->text(), baseShown);
        QVERIFY(d.conceros->isChecked());
        QVERIFY(d.corre->isChecked());
        QCOMPARE(d.corre->isEnabled(), correModificable);
        QVERIFY(!d.fondo->isChecked());
        QCOMPARE(d.Label10->text(), f.printer().deviceName());
        QCOMPARE(d.Label7->text(), QString::number(total));
        // The price of 2 plus the Donativo of 0.5, with a blank in the place of the sign.
        QCOMPARE(d.Label6->text(), QStringLiteral(" 2.5"));
        // One frame shows the picture of the sheet for each type: Frame5 for three a sheet and
        // Frame6 for four.
        QCOMPARE(d.Frame5->isVisible(), tipo == 3);
        QCOMPARE(d.Frame6->isVisible(), tipo == 4);
        QVERIFY(!d.Frame8->isVisible());
        QVERIFY(!d.Frame9->isVisible());
    }

    // The answer: the numbering choices as the boxes stood when the user accepted, the
    // values typed and the job numbered from the typed base; a cancel keeps the
    // choices proposed, stops the run and numbers no job.
    void answerCarriesTheChoices_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void answerCarriesTheChoices()
    {
        QFETCH(bool, accept);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.conceros->setChecked(true);
        d.corre->setChecked(true);
        d.BASE->setText(QStringLiteral("101"));
        d.Hasta->setText(QStringLiteral("7"));
        (accept ? d.Aceptar : d.Cancelar)->click();
        const PrintAnswer &a = d.window.answer();
        QCOMPARE(a.aceptada, accept);
        QCOMPARE(a.sigue, accept);
        // The proposal had these choices off and the test ticked the boxes. Accepting copies the
        // boxes into the answer; cancelling leaves the proposed values.
        QCOMPARE(a.leadingZerosChosen, accept);
        QCOMPARE(a.correlativeChosen, accept);
        QVERIFY(!a.testSheetChosen);
        // The typed values are filled in on both ways out, so a caller has to look at aceptada or
        // sigue to learn whether the run goes ahead.
        QVERIFY(a.valores);
        QCOMPARE(a.valores->base, 101);
        QCOMPARE(a.valores->hasta, 7.0);
        // The job is numbered only on acceptance; after a cancel the optional is empty and must
        // not be dereferenced.
        QCOMPARE(a.tirada.has_value(), accept);
        if (accept) {
            QCOMPARE(a.tirada->base, std::int64_t(101));
            // The numbering covers the 150 participations of the whole job, although only sheets
            // up to 7 were asked for.
            QCOMPARE(a.tirada->participaciones, std::int64_t(150));
            QVERIFY(a.tirada->correlativa);
        }
        // Proposed again, the dialog asks a new question.
        d.window.propose(f.propuesta());
        QVERIFY(!d.window.answer().aceptada);
        // A new question starts with sigue true and aceptada false; a cancel turns the first to
        // false.
        QVERIFY(d.window.answer().sigue);
        QVERIFY(!d.window.answer().valores);
    }

    void todoLocksTheRange()
    {
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.Option2[0]->setChecked(true);
        QVERIFY(!d.Desde->isEnabled());
        QVERIFY(!d.Hasta->isEnabled());
        // Choosing the whole run writes a plain "1" but " 38" with the sign blank. The comparisons
        // are exact, so the difference matters here and in rangeChecks.
        QCOMPARE(d.Desde->text(), QStringLiteral("1"));
        QCOMPARE(d.Hasta->text(), QStringLiteral(" 38"));
        d.Option2[1]->setChecked(true);
        QVERIFY(d.Desde->isEnabled());
        QVERIFY(d.Hasta->isEnabled());
    }

    // A refusal resets only the box at fault to its proposed limit and leaves the other as typed.
    // For 5 to 3 the first sheet is blamed and goes back to " 1" while "3" stays; for 1 to 40 the
    // last one goes back to " 38".
    void rangeChecks_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("desdeAfter");
        QTest::addColumn<QString>("hastaAfter");
        QTest::newRow("5 to 3") << "5"
                                << "3" << inferior << " 1"
                                << "3";
        QTest::newRow("beyond the job") << "1"
                                        << "40" << superior << "1"
                                        << " 38";
        QTest::newRow("empty last") << "1"
                                    << "" << superior << "1"
                                    << " 38";
        QTest::newRow("empty first") << ""
                                     << "3" << inferior << " 1"
                                     << "3";
        QTest::newRow("negative first") << "-2"
                                        << "3" << inferior << " 1"
                                        << "3";
        // The last sheet of the job is itself allowed, and accepted boxes keep the text as typed.
        QTest::newRow("3 to 38") << "3"
                                 << "38" << QString() << "3"
                                 << "38";
    }
    void rangeChecks()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, message);
        QFETCH(QString, desdeAfter);
        QFETCH(QString, hastaAfter);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.Desde->setText(desde);
        d.Hasta->setText(hasta);
        d.Aceptar->click();
        // Only message boxes are counted, so a question of another kind does not disturb the
        // check.
        const auto messages = f.preguntas(Kind::Message);
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QVERIFY(d.Aok);
            QVERIFY(!d.window.isVisible());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].text, message);
            QCOMPARE(messages[0].title, QStringLiteral("ERROR DE CONFIGURACION"));
            QCOMPARE(messages[0].icon, platform::vb::vbCritical);
            QVERIFY(!d.Aok);
            // After a refusal the dialog stays open with the corrected range, so the user can
            // accept again at once.
            QVERIFY(d.window.isVisible());
        }
        QCOMPARE(d.Desde->text(), desdeAfter);
        QCOMPARE(d.Hasta->text(), hastaAfter);
    }

    void baseThatWouldOverflowIsRefused_data()
    {
        QTest::addColumn<QString>("base");
        // The base fits in 32 bits, but the last of the 150 numbers does not: 2147483600 + 149 =
        // 2147483749, above 2147483647. The check must look at the end of the numbering and not
        // only at its start.
        QTest::newRow("last number beyond 32 bits") << "2147483600";
        QTest::newRow("base beyond 32 bits") << "99999999999";
        QTest::newRow("not a number") << "abc";
    }
    void baseThatWouldOverflowIsRefused()
    {
        QFETCH(QString, base);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.BASE->setText(base);
        d.Command2->click(); // not even a test sheet
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("ERROR DE CONFIGURACION"));
        QVERIFY(!d.Aok);
        QVERIFY(d.window.isVisible());
    }

    // A test sheet refused by a check stays asked for: the run accepted next, with
    // "Aceptar" or the button again, is the test sheet; a new question asks afresh.
    void testSheetStaysAskedForWhenChecksRefuse_data()
    {
        // Holds the object name of the button to press, which findChild looks up below.
        QTest::addColumn<QString>("luego");
        QTest::newRow("Aceptar") << "Aceptar";
        QTest::newRow("the test sheet again") << "Command2";
    }
    void testSheetStaysAskedForWhenChecksRefuse()
    {
        QFETCH(QString, luego);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        // 5 to 3 makes the range check refuse the test sheet.
        d.Desde->setText(QStringLiteral("5"));
        d.Hasta->setText(QStringLiteral("3"));
        d.Command2->click();
        QCOMPARE(f.preguntas(Kind::Message).size(), 1);
        QVERIFY(!d.Aok);
        QVERIFY(d.window.isVisible());
        // The refusal has put the first sheet back to " 1", so the range is now 1 to 3 and the
        // next click passes without a second message.
        QCOMPARE(d.Desde->text(), QStringLiteral(" 1"));
        d.window.findChild<QPushButton *>(luego)->click();
        QCOMPARE(f.preguntas(Kind::Message).size(), 1);
        QVERIFY(d.window.answer().testSheetChosen);
        QVERIFY(d.Aok);
        QVERIFY(!d.window.isVisible());

        // Proposing again drops the pending test sheet, so the same "Aceptar" now gives an
        // ordinary run.
        f.propuesto().show();
        d.Aceptar->click();
        QVERIFY(d.Aok);
        QVERIFY(!d.window.answer().testSheetChosen);
    }

    void closeButtonIsCancelar()
    {
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        QVERIFY(d.window.answer().sigue);
        // Closing from the title bar has to stop the run as "Cancelar" does. If sigue kept its
        // initial true, the caller would go on printing.
        d.window.close();
        QVERIFY(!d.window.answer().sigue);
        QVERIFY(!d.Aok);
        QVERIFY(!d.window.isVisible());
        QCOMPARE(d.window.result(), int(QDialog::Rejected));
    }

    // The box corrects itself as its text changes: 2.6 is rounded to 3, 99 is cut to the 38 sheets
    // of the job, and -4 loses its sign. A number too large for a double also ends at 38.
    void pruebaBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("2.6") << "2.6"
                             << "3"
                             << "PRUEBA DE PÁGINA 3";
        QTest::newRow("beyond the job") << "99"
                                        << "38"
                                        << "PRUEBA DE PÁGINA 38";
        QTest::newRow("negative") << "-4"
                                  << "4"
                                  << "PRUEBA DE PÁGINA 4";
        QTest::newRow("beyond a double") << "1e400"
                                         << "38"
                                         << "PRUEBA DE PÁGINA 38";
        // Zero is left standing while typing, and the caption shows it. It is corrected when the
        // test sheet is asked for, as testSheetZeroIsCorrected checks.
        QTest::newRow("0") << "0"
                           << "0"
                           << "PRUEBA DE PÁGINA 0";
    }
    void pruebaBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.prueba->setText(typed);
        QCOMPARE(d.prueba->text(), text);
        QCOMPARE(d.Command2->text(), caption);
    }

    void testSheetZeroIsCorrected()
    {
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.prueba->setText(QStringLiteral("0"));
        d.Command2->click();
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(
            messages[0].text,
            QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder a corregirlo."));
        QCOMPARE(messages[0].title, QStringLiteral("Agente de impresión"));
        QCOMPARE(d.prueba->text(), QStringLiteral("1"));
        // The click that corrects the box does not count as a request: the dialog stays open with
        // sheet 1 and the user has to press the button again.
        QVERIFY(!d.window.answer().testSheetChosen);
        QVERIFY(d.window.isVisible());
    }

    void lastParticipationSheet_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("sheet");
        // The last sheet that is completely filled: 150 / 4 = 37.5 gives 37, although the job has
        // 38 sheets.
        QTest::newRow("150 participations") << 300.0 << "37";
        // 6 / 2 is 3 participations, and 3 / 4 would give sheet 0, so the result is held at 1 or
        // above.
        QTest::newRow("3 participations") << 6.0 << "1"; // less than a sheet: still sheet 1
    }
    void lastParticipationSheet()
    {
        QFETCH(double, total);
        QFETCH(QString, sheet);
        PrintWindow f;
        f.figuras(total, f.Coste, f.Tipo);
        ImprimirTestDoor d = preparado(f);
        d.Command3->click();
        QCOMPARE(d.prueba->text(), sheet);
    }

    void correlativeAndParticipationChoice()
    {
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.corre->setChecked(false);
        // Choosing by participation number makes sense only with correlative numbering, so the
        // option is disabled without it.
        QVERIFY(!d.selnumpart->isEnabled());
        d.corre->setChecked(true);
        QVERIFY(d.selnumpart->isEnabled());
        d.selnumpart->setChecked(true);
        // The participation boxes take the place of the sheet boxes. isVisibleTo tells whether a
        // control would show within the dialog, whatever the state of the dialog itself.
        QVERIFY(d.pi->isVisibleTo(&d.window));
        QVERIFY(!d.Desde->isVisibleTo(&d.window));
        QVERIFY(!d.Command5->isEnabled());
        d.corre->setChecked(false);
        // Switching correlative numbering off while participations are chosen must not leave a
        // disabled option selected, so the choice goes back to the block of sheets and its boxes
        // return.
        QVERIFY(d.Option2[1]->isChecked());
        QVERIFY(d.Desde->isVisibleTo(&d.window));
        QVERIFY(!d.pi->isVisibleTo(&d.window));
        QVERIFY(d.Command5->isEnabled());
    }

    // Both limits are brought into the job when a box is left: 500 becomes 150 and 0 becomes 1. A
    // first number above the last is lowered to it, so 60 to 40 becomes 40 to 40.
    void participationBoxes_data()
    {
        QTest::addColumn<QString>("pi");
        QTest::addColumn<QString>("pf");
        QTest::addColumn<bool>("leavePf");
        QTest::addColumn<QString>("piAfter");
        QTest::addColumn<QString>("pfAfter");
        QTest::newRow("pf beyond the job") << "1"
                                           << "500" << true << "1"
                                           << "150";
        QTest::newRow("pi 0") << "0"
                              << "40" << false << "1"
                              << "40";
        QTest::newRow("pi above pf") << "60"
                                     << "40" << false << "40"
                                     << "40";
    }
    void participationBoxes()
    {
        QFETCH(QString, pi);
        QFETCH(QString, pf);
        QFETCH(bool, leavePf);
        QFETCH(QString, piAfter);
        QFETCH(QString, pfAfter);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.pi->setText(pi);
        d.pf->setText(pf);
        // Setting the text from code moves no focus, so the handler for leaving the box is called
        // directly.
        if (leavePf)
            d.pf_LostFocus();
        else
            d.pi_LostFocus();
        QCOMPARE(d.pi->text(), piAfter);
        QCOMPARE(d.pf->text(), pfAfter);
    }

    void baseIsRounded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // A half goes up: 12.5 gives 13, where rounding to even would give 12.
        QTest::newRow("12.5") << "12.5"
                              << "13";
        QTest::newRow("12.4") << "12.4"
                              << "12";
        // Text that is not a number stays as typed instead of turning into 0. Accepting it is
        // refused later, as baseThatWouldOverflowIsRefused shows.
        QTest::newRow("text") << "abc"
                              << "abc";
        QTest::newRow("beyond a double") << "1e400"
                                         << "1e400";
    }
    void baseIsRounded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        d.BASE->setText(typed);
        QCOMPARE(d.BASE->text(), text);
    }

    void paramsDatRoundTrip()
    {
        PrintWindow f;
        // The file has to be in place before the dialog is brought up, since it takes its offsets
        // from there. The first line is the offset and the second OFFSETY.
        QVERIFY(testsupport::writeAll(paramsPath(f), "4\r\n2\r\n"));
        ImprimirTestDoor d = preparado(f);
        QCOMPARE(d.offset->text(), QStringLiteral("4"));
        QCOMPARE(d.OFFSETY->text(), QStringLiteral("2"));
        QCOMPARE(d.UpDown1->value(), 4);
        QCOMPARE(d.UpDown2->value(), 2);
        d.Aceptar->click();
        QVERIFY(d.Aok);
        // What is saved is the text of the boxes, so values nobody touched give back the same
        // bytes.
        QCOMPARE(readAll(paramsPath(f)), QByteArray("4\r\n2\r\n"));

        d.window.show();
        d.UpDown1->setValue(7);
        // The spin button writes its number with the sign blank, and that blank reaches the file
        // as " 7". Reading it back must therefore accept a leading blank.
        QCOMPARE(d.offset->text(), QStringLiteral(" 7"));
        d.Aceptar->click();
        QCOMPARE(readAll(paramsPath(f)), QByteArray(" 7\r\n2\r\n"));

        // The next start of the window reads the offsets back.
        Imprimir again(f.ventanaImpresion());
        QCOMPARE(door(again).offset->text(), QStringLiteral(" 7"));
        QCOMPARE(door(again).UpDown1->value(), 7);
    }

    void unwritableParamsDatIsReported()
    {
        PrintWindow f;
        // A folder cannot be made where a file of the same name stands, so any file is removed
        // first.
        QFile::remove(paramsPath(f));
        QVERIFY(QDir().mkpath(paramsPath(f))); // a folder where the file should be
        ImprimirTestDoor d = preparado(f);
        d.Aceptar->click();
        QVERIFY(d.Aok); // the offsets are lost, not the run
        QVERIFY(!d.window.isVisible());
        // The failure goes into the error record of the program's state, so it can be seen there
        // although the dialog has closed as accepted.
        QVERIFY(f.k.ErrorRegistrado);
        QVERIFY(f.k.NumeroError != 0);
    }

    void missingParamsDatKeepsTheDesign()
    {
        PrintWindow f;
        QFile::remove(paramsPath(f));
        // A new dialog is built after the file is gone, because the offsets are read during
        // construction. With no file the boxes keep their built-in 5 and 3, and no message
        // appears.
        Imprimir w(f.ventanaImpresion());
        ImprimirTestDoor d = door(w);
        QCOMPARE(d.offset->text(), QStringLiteral("5"));
        QCOMPARE(d.OFFSETY->text(), QStringLiteral("3"));
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void orientationFollowsThePaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::newRow("A4") << platform::paper::A4 << platform::orientation::Portrait;
        QTest::newRow("A3") << platform::paper::A3 << platform::orientation::Landscape;
    }
    void orientationFollowsThePaper()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        PrintWindow f;
        ImprimirTestDoor d = preparado(f);
        platform::Printer &printer = f.printer();
        printer.setPaperSize(paper);
        // The printer is first turned the wrong way on purpose. The check can then pass only if
        // accepting the dialog sets the orientation from the paper: portrait for A4, landscape for
        // A3.
        printer.setOrientation(orientation == platform::orientation::Portrait
                                   ? platform::orientation::Landscape
                                   : platform::orientation::Portrait);
        d.Aceptar->click();
        QCOMPARE(printer.orientation(), orientation);
    }
};

// The widgets need the application object that QTEST_MAIN creates, and the moc output follows
// because the Q_OBJECT class is defined here.
QTEST_MAIN(tst_Imprimir)
#include "tst_Imprimir.moc"
