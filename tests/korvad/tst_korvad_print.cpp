// Korvad's print run as the user meets it: the counts the dialog offers, the numbers
// every slip carries page by page, the dialog's and the warning's checks, the close
// box, the test sheet, the history record, the pools ticket grid's call, the run's
// trap and the overflow exit, read back from a recording printer.

#include "frmMain_test_door.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/module1.h"
#include "korvad/printing/foto_quiniela.h"
#include "korvad_print_fixture.h"
#include "main_window_roads.h"
#include "participation/printing/numeracion.h"
#include "participation/window/Form1.h"
#include "participation/window/Imprimir.h"
#include "participation/window/form1_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/localizar.h"
#include "participation/window/resumen.h"
#include "platform/errors.h"
#include "platform/printer_backends.h"
#include "support/captions_fit.h"
#include "support/not_a_file.h"
#include "support/pdf_support.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QStyleOptionSpinBox>

using platform::PrintCall;

namespace {

// Passed to modales(), which counts windows by title. A count of 0 shows that a run ended in the
// dialog or went straight to a test sheet, and 1 that an accepted range reached the warning.
const QString avisoTitulo = QStringLiteral("Agente de Impresión:  A V I S O");
// Shared by the trap, by a history path that is no file and by the overflow exit. In the overflow
// it is the first of two messages, so that test tells the roads apart by the second one.
const QString inesperado =
    QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión.");
// The blank at the end of this text and of the next belongs to the message. The tests compare
// whole strings, so trimming it here makes the range checks fail.
const QString inferior = QStringLiteral("Atención: El valor inferior del rango de impresión no es válido. ");
const QString superior = QStringLiteral("Atención: El valor superior del rango de impresión no es válido. ");
// Reached by two roads: the dialog's test sheet button and the warning's. testSheetRefused() also
// uses it to recognise the row whose range needs no mending.
const QString paginaNoValida =
    QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder a corregirlo.");

// Picks the run-log lines of errors that went through the run's trap. A failure to save the
// margins is logged with the shorter prefix "Error: [" and is therefore not counted here;
// paramsDatUnwritable() looks for that one itself.
QStringList lineasError(KorvadPrintFixture &f)
{
    QStringList r;
    for (const QString &l : f.app.helpers().resumen().lines())
        if (l.startsWith(QStringLiteral("Se ha producido el error: [")))
            r.append(l);
    return r;
}

// The size is narrowed to int so that QCOMPARE gets two operands of one type when it is set
// against a literal or a page count.
int llamadas(const KorvadPrintFixture &f, PrintCall::Kind kind)
{
    return int(f.recorder->callsOf(kind).size());
}

// Clicks a spin control's up or down arrow.
void flecha(QSpinBox *spin, bool arriba)
{
    // The arrows are no child widgets but areas the style lays out, so their place has to be asked
    // of the style. initStyleOption() is protected, hence the option is filled by hand; the frame
    // and the button symbols must match the control's, or the computed rectangle may miss the
    // arrow.
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.rect = spin->rect();
    opt.buttonSymbols = spin->buttonSymbols();
    opt.frame = spin->hasFrame();
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    const QRect r = spin->style()->subControlRect(
        QStyle::CC_SpinBox, &opt, arriba ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, r.center());
}

} // namespace

// The run tests share one pattern. The answers are queued in the order the windows will open: the
// dialog, any message, then the warning. Then eligeImprimir() starts the run and the queued
// lambdas are executed inside that call. So what a lambda reads from a window is copied to locals
// and compared after the run. A QVERIFY that fails in a lambda leaves the lambda alone, not the
// test.
class tst_korvad_print : public QObject {
    Q_OBJECT
private slots:
    // What the dialog offers for the amounts, counted once.
    void counts_data()
    {
        // Participations are total / coste, three to a sheet, rounded up to whole sheets: 21 / 3 =
        // 7 needs 3 sheets, 18 / 3 = 6 needs 2. The expected box text has a leading blank, the
        // number in MAXIMO is the plain count.
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<double>("maximo");
        QTest::newRow("7: a partial last sheet") << 21.0 << 3.0 << " 3" << 3.0;
        QTest::newRow("6: full sheets") << 18.0 << 3.0 << " 2" << 2.0;
        // The quotient must not be cut off below 13: 12 participations would fill 4 sheets and
        // lose the last slip, while 13 need a fifth sheet.
        QTest::newRow("46.8 / 3.6 is 13, not the float's 12") << 46.8 << 3.6 << " 5" << 5.0;
        QTest::newRow("2: one sheet") << 6.0 << 3.0 << " 1" << 1.0;
    }
    // Opens the dialog once for the amounts, reads its labels and cancels, so the recorder has to
    // stay empty.
    void counts()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        QFETCH(QString, hasta);
        QFETCH(double, maximo);
        KorvadPrintFixture f;
        f.main->datos.Total = total;
        f.main->datos.Coste = coste;
        // The donation counts in the price shown but not in the number of slips: with coste 3
        // Label6 reads " 3.5", while Label7 keeps the plain total and the sheets are still worked
        // out from 3.
        f.main->datos.Donativo = 0.5;
        QString visto, capturado, coste6, total7;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            visto = d.Hasta->text();
            coste6 = d.Label6->text();
            total7 = d.Label7->text();
            // Command3 fills the test sheet box with the sheet of the last participation, so the
            // box is read after the click and before the dialog goes.
            QTest::mouseClick(d.Command3, Qt::LeftButton);
            capturado = d.prueba->text();
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QCOMPARE(visto, hasta);
        QCOMPARE(f.main->datos.MAXIMO, maximo);
        QCOMPARE(coste6, QString(" " + QString::number(coste + 0.5)));
        QCOMPARE(total7, QString::number(total));
        // The sheet of the last participation, never sheet 0.
        const auto c = participation::numeracion::calculaTirada(total, coste, 1, 3);
        // The last number need not be on the last sheet. With 7 participations on 3 sheets the
        // third sheet carries only number 3, and 7 is the bottom slip of sheet 2, so the box must
        // say 2.
        QCOMPARE(capturado, QString::number(participation::numeracion::hojaUltimaParticipacion(c.tirada)));
        QVERIFY(capturado != QStringLiteral("0"));
        QCOMPARE(f.modales(avisoTitulo), 0);
        QVERIFY(f.recorder->calls.isEmpty());
    }

    // Runs that cannot be printed end before the dialog, with nothing printed or recorded.
    void refusals_data()
    {
        // Each refused row departs from a run that would be accepted: 21 / 3, three slips a sheet,
        // paper 9. Here tipo is the number of slips on a sheet and papel the printer's paper size,
        // of which 9 is A4.
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        const QString papel = QStringLiteral("Atención: El tamaño de papel no es el apropiado");
        const QString sin = QStringLiteral("¡Con el importe jugado no puede hacer participaciones!");
        QTest::newRow("Coste 0") << 21.0 << 0.0 << 3 << 9 << "ATENCION" << sin;
        QTest::newRow("Total below Coste") << 2.0 << 3.0 << 3 << 9 << "ATENCION" << sin;
        QTest::newRow("four slips a sheet") << 21.0 << 3.0 << 4 << 9 << "CONFIGURACION DE IMPRESORA" << papel;
        QTest::newRow("A3 paper") << 21.0 << 3.0 << 3 << 8 << "CONFIGURACION DE IMPRESORA" << papel;
        // 3e9 / 1 asks for 3000000000 participations, above the 2147483647 a signed 32-bit number
        // holds. Title and text are taken from numeracion, so a change of wording there needs none
        // here.
        QTest::newRow("numbers beyond 32 bits")
            << 3e9 << 1.0 << 3 << 9
            << participation::numeracion::tituloRechazo(participation::numeracion::Rechazo::Desbordamiento)
            << participation::numeracion::mensajeRechazo(participation::numeracion::Rechazo::Desbordamiento);
    }
    // The checks run before any window but the message is shown, so the test queues no answer for
    // the dialog.
    void refusals()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        QFETCH(int, tipo);
        QFETCH(int, papel);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        KorvadPrintFixture f;
        f.main->datos.Total = total;
        f.main->datos.Coste = coste;
        // The column is an int because the rows are written with int literals, while the field it
        // goes into has 16 bits.
        f.main->datos.tipo = std::int16_t(tipo);
        f.app.printer().setPaperSize(papel);
        eligeImprimir(*f.main);
        const auto m = f.mensajes();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].title, titulo);
        QCOMPARE(m[0].text, texto);
        // Counting the dialog's title proves that the refusal came before the dialog, not from a
        // dialog that was opened and cancelled.
        QCOMPARE(f.modales(QStringLiteral("Parámetros de impresión")), 0);
        QVERIFY(f.recorder->calls.isEmpty());
        // A run that gets further creates the history file with its reserved first record, so the
        // file must not even exist after a refusal.
        QVERIFY(!QFile::exists(f.historial()));
        // The flag has to be down on the early exits too, not just at the end of a finished run.
        QVERIFY(!door(*f.main).ImpresionEnCurso);
    }

    // Every number once and in its place: band 1 takes the first stack, band 2 the
    // next, band 3 the rest; a page break after the last sheet ejects no blank page.
    void numbers_data()
    {
        // In numeros a bar separates the pages and a blank the bands from top to bottom. Seven
        // participations on 3 sheets split into stacks of 3, 2 and 2: band 1 has 1 to 3, band 2
        // has 4 and 5, band 3 has 6 and 7. Sheet 1 is then "1 4 6" and sheet 3 just "3". Once the
        // pile is cut, each stack is in order.
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        QTest::addColumn<int>("desde"); // 0: "Todo"
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("numeros");
        QTest::newRow("7") << 21.0 << 3.0 << 0 << 0 << "1 4 6|2 5 7|3";
        // A partial range keeps the places of the whole run: sheet 2 still carries 2, 5 and 7.
        // Numbering afresh from the first sheet printed would give numbers twice when a run is
        // printed in blocks.
        QTest::newRow("7 from sheet 2") << 21.0 << 3.0 << 2 << 3 << "2 5 7|3";
        QTest::newRow("4") << 12.0 << 3.0 << 0 << 0 << "1 3 4|2";
        QTest::newRow("5") << 15.0 << 3.0 << 0 << 0 << "1 3 5|2 4";
        QTest::newRow("9 from sheet 2 to 2") << 27.0 << 3.0 << 2 << 2 << "2 5 8";
        QTest::newRow("9 from sheet 1 to 2") << 27.0 << 3.0 << 1 << 2 << "1 4 7|2 5 8";
        QTest::newRow("3: one page") << 9.0 << 3.0 << 0 << 0 << "1 2 3";
        QTest::newRow("2") << 6.0 << 3.0 << 0 << 0 << "1 2";
        QTest::newRow("1") << 3.0 << 3.0 << 0 << 0 << "1";
        // Thirteen split into 5, 4 and 4, so band 2 starts at 6 and band 3 at 10, and the fifth
        // sheet holds one slip.
        QTest::newRow("46.8 / 3.6") << 46.8 << 3.6 << 0 << 0 << "1 6 10|2 7 11|3 8 12|4 9 13|5";
    }
    void numbers()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, numeros);
        KorvadPrintFixture f;
        f.main->datos.Total = total;
        f.main->datos.Coste = coste;
        if (desde == 0)
            f.aceptaDialogo();
        else
            f.rango(desde, hasta);
        // The warning opens after the dialog is accepted, so its answer is queued after the
        // dialog's.
        f.continuar();
        eligeImprimir(*f.main);
        QCOMPARE(f.numerosPorPagina(), numeros);
        // The pages expected follow from the row itself, one more than its bars: "1 4 6|2 5 7|3"
        // has two bars and three pages.
        const int paginas = int(numeros.count(QLatin1Char('|'))) + 1;
        QCOMPARE(f.paginas(), paginas);
        // A page break comes between sheets and not after the last one, so three pages take two
        // breaks.
        QCOMPARE(llamadas(f, PrintCall::NewPage), paginas - 1);
        QVERIFY(f.hayTrabajo());
        QVERIFY(f.mensajes().isEmpty());
    }

    // The numbers take the zero format of base + participations, one zero more with
    // the leading zero; a longer number keeps all its digits.
    void zeroFormat_data()
    {
        // The run has 99 participations on 33 sheets, and sheet 7 carries the 7th, 40th and 73rd.
        // Base 1 plus 99 is 100, three digits, hence 007; the leading zero makes it 0007. From
        // base 1228 the same slips are 1228 + 6, + 39 and + 72.
        QTest::addColumn<bool>("concero");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("000") << false << "1" << QStringList{"Nº 007", "Nº 040", "Nº 073"};
        QTest::newRow("0000") << true << "1" << QStringList{"Nº 0007", "Nº 0040", "Nº 0073"};
        QTest::newRow("a base of 1228") << false << "1228" << QStringList{"Nº 1234", "Nº 1267", "Nº 1300"};
    }
    void zeroFormat()
    {
        QFETCH(bool, concero);
        QFETCH(QString, base);
        QFETCH(QStringList, textos);
        KorvadPrintFixture f;
        f.main->datos.Total = 99;
        f.main->datos.Coste = 1;
        f.main->datos.concero = concero;
        // Asking for a test sheet prints sheet 7 alone, with no warning to answer, so three
        // numbers are enough to judge the format.
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.BASE, base);
            KorvadPrintFixture::escribe(d.prueba, QStringLiteral("7"));
            QTest::mouseClick(d.Command2, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QStringList impresos;
        for (const PrintCall &c : f.recorder->callsOf(PrintCall::Text))
            if (c.text.startsWith(QStringLiteral("Nº ")))
                impresos.append(c.text);
        // Each slip shows its number in two places. The recorder holds the three bands for one
        // place and then the three for the other, so the expected list appears twice over.
        QCOMPARE(impresos, textos + textos);
        // Record 1 of the history is reserved, so the first run of a new file is record 2.
        QCOMPARE(f.registro(2).Base, base.toInt());
    }

    // The dialog's range checks, first fault first; whole sheets of the run only.
    void dialogRange_data()
    {
        // The last two columns are what the boxes hold after "Aceptar". A leading blank marks a
        // value the dialog wrote itself, such as " 1"; a box it did not touch keeps the typed
        // text. So the rows also show which box was corrected.
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("desdeTras");
        QTest::addColumn<QString>("hastaTras");
        QTest::newRow("empty first") << ""
                                     << "3" << inferior << " 1"
                                     << "3";
        QTest::newRow("first 0") << "0"
                                 << "3" << inferior << " 1"
                                 << "3";
        QTest::newRow("first abc") << "abc"
                                   << "3" << inferior << " 1"
                                   << "3";
        QTest::newRow("first -2") << "-2"
                                  << "3" << inferior << " 1"
                                  << "3";
        QTest::newRow("first above last") << "3"
                                          << "2" << inferior << " 1"
                                          << "2";
        QTest::newRow("empty last") << "1"
                                    << "" << superior << "1"
                                    << " 3";
        QTest::newRow("last beyond the run") << "1"
                                             << "4" << superior << "1"
                                             << " 3";
        // Both ends are wrong, yet only the first is reported and put right. The last box keeps
        // its "0" until the next attempt.
        QTest::newRow("both 0: the first only") << "0"
                                                << "0" << inferior << " 1"
                                                << "0";
        // 1.5 becomes sheet 2, not 1, and both accepted boxes are written back as numbers with
        // their leading blank.
        QTest::newRow("a fraction: the whole sheet") << "1.5"
                                                     << "3" << QString() << " 2"
                                                     << " 3";
        QTest::newRow("the last sheet") << "2"
                                        << "3" << QString() << " 2"
                                        << " 3";
    }
    // Types a range, presses "Aceptar" once and records the state the dialog is left in, either
    // still open after a message or hidden on its way to the warning.
    void dialogRange()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, mensaje);
        QFETCH(QString, desdeTras);
        QFETCH(QString, hastaTras);
        KorvadPrintFixture f;
        // For the faulty rows both start at the value that fails, so a dialog that was never shown
        // cannot pass as a refusal.
        bool abierto = false, aok = true;
        QString d1, h1;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            KorvadPrintFixture::escribe(d.Desde, desde);
            KorvadPrintFixture::escribe(d.Hasta, hasta);
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
            abierto = d.window.isVisible();
            aok = d.Aok;
            d1 = d.Desde->text();
            h1 = d.Hasta->text();
            // A refused dialog is still running its modal loop; without this click the run would
            // not get past it.
            if (abierto)
                QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        if (mensaje.isEmpty())
            f.enAviso(QStringLiteral("Command3")); // "Abortar": nothing is printed
        eligeImprimir(*f.main);
        const auto m = f.mensajes();
        if (mensaje.isEmpty()) {
            QVERIFY(m.isEmpty());
            QVERIFY(aok);
            QCOMPARE(f.modales(avisoTitulo), 1);
        } else {
            QCOMPARE(m.size(), 1);
            QCOMPARE(m[0].text, mensaje);
            QCOMPARE(m[0].title, QStringLiteral("ERROR DE CONFIGURACION"));
            QVERIFY(abierto);
            QVERIFY(!aok);
            QCOMPARE(f.modales(avisoTitulo), 0);
        }
        QCOMPARE(d1, desdeTras);
        QCOMPARE(h1, hastaTras);
        // Neither outcome may leave a trace: the refused rows stop in the dialog and the accepted
        // ones are aborted at the warning, before the job and the history record are begun.
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    // The dialog is only hidden between runs: the base and the offsets stay as the user
    // left them, the range, the test sheet and "Todo" are proposed afresh.
    void dialogBetweenRuns()
    {
        // Two runs on one main window. The first changes the boxes and cancels, so what the second
        // finds was kept or reset although nothing had been accepted.
        KorvadPrintFixture f;
        f.enDialogo([](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.BASE, QStringLiteral("5"));
            KorvadPrintFixture::escribe(d.offset, QStringLiteral("7"));
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            KorvadPrintFixture::escribe(d.Desde, QStringLiteral("2"));
            KorvadPrintFixture::escribe(d.prueba, QStringLiteral("3"));
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QString base, offset, desde, hasta, prueba;
        bool todo = false, cerrado = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            base = d.BASE->text();
            offset = d.offset->text();
            desde = d.Desde->text();
            hasta = d.Hasta->text();
            prueba = d.prueba->text();
            todo = d.Option2[0]->isChecked();
            cerrado = !d.Desde->isEnabled() && !d.Hasta->isEnabled();
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QCOMPARE(base, QStringLiteral("5"));
        QCOMPARE(offset, QStringLiteral("7"));
        QCOMPARE(desde, QStringLiteral(" 1"));
        QCOMPARE(hasta, QStringLiteral(" 3"));
        QCOMPARE(prueba, QStringLiteral("1"));
        QVERIFY(todo);
        QVERIFY(cerrado);
    }

    // A base whose numbers would pass 32 bits is refused in the dialog, which stays open.
    void baseBeyond32Bits()
    {
        // The default run has 7 participations, so from 2147483645 the last one would be
        // 2147483651, past the limit of 2147483647. The base itself still fits, which is why the
        // check must look at the last number.
        KorvadPrintFixture f;
        bool abierto = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.BASE, QStringLiteral("2147483645"));
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
            // Read before "Cancelar", since that click hides the window too and would make an
            // accepted base look the same.
            abierto = d.window.isVisible() && !d.Aok;
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QVERIFY(abierto);
        const auto m = f.mensajes();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, participation::numeracion::mensajeRechazo(
                                participation::numeracion::Rechazo::Desbordamiento));
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    // The test sheet's box settles on a sheet of the run; a test sheet is taken only
    // once the checks pass.
    void testSheetBox_data()
    {
        // 99 is brought down to the run's last sheet, 3, and -2 loses its sign. Letters leave 0,
        // which the box tolerates; it is refused only when that sheet is asked for, as
        // testSheetRefused() shows.
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("beyond the run") << "99"
                                        << "3";
        QTest::newRow("negative") << "-2"
                                  << "2";
        QTest::newRow("letters") << "abc"
                                 << "0";
    }
    // Reads the box and the test button together, because the button's caption must follow the box
    // as it is corrected.
    void testSheetBox()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        KorvadPrintFixture f;
        QString texto, caption;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.prueba, tecleado);
            texto = d.prueba->text();
            caption = d.Command2->text();
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QCOMPARE(texto, queda);
        QCOMPARE(caption,
                 QStringLiteral("PRUEBA DE PÁGINA") + participation::Imprimir::conBlanco(queda.toDouble()));
    }

    // "PRUEBA DE PÁGINA" with a test sheet 0 asks for none: the box says 1 and
    // "Aceptar" then prints the range, warned about. Refused by a range check, the
    // test sheet stays asked for: once the box is corrected, "Aceptar" prints it alone,
    // crossed out and with no warning, as the button again does; "Cancelar" prints
    // nothing.
    void testSheetRefused_data()
    {
        // The column luego is the object name of the button to press once the message is gone;
        // findChild looks it up. An empty numeros means that nothing may be printed.
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("prueba");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("luego"); // the button pressed after the refusal
        QTest::addColumn<QString>("numeros");
        QTest::addColumn<bool>("dePrueba");
        QTest::newRow("test sheet 0, Aceptar") << "1"
                                               << "3"
                                               << "0" << paginaNoValida << "Aceptar"
                                               << "1 4 6|2 5 7|3" << false;
        // The request for a test sheet survives the refusal: "Aceptar" would normally print the
        // range with a warning, but here it prints sheet 2 alone.
        QTest::newRow("first sheet after the last, Aceptar") << "3"
                                                             << "2"
                                                             << "2" << inferior << "Aceptar"
                                                             << "2 5 7" << true;
        QTest::newRow("last sheet beyond the run, Aceptar") << "1"
                                                            << "9"
                                                            << "2" << superior << "Aceptar"
                                                            << "2 5 7" << true;
        // Sheet 3 of a run of 7 holds one slip, so the page reads just "3".
        QTest::newRow("refused, the test sheet again") << "3"
                                                       << "2"
                                                       << "3" << inferior << "Command2"
                                                       << "3" << true;
        QTest::newRow("refused, Cancelar") << "1"
                                           << "9"
                                           << "2" << superior << "Cancelar"
                                           << "" << false;
    }
    // Plays a refusal and the next click in one opening of the dialog, then checks which of the
    // three ends was reached: a range, a test sheet or nothing.
    void testSheetRefused()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, prueba);
        QFETCH(QString, mensaje);
        QFETCH(QString, luego);
        QFETCH(QString, numeros);
        QFETCH(bool, dePrueba);
        KorvadPrintFixture f;
        bool abierto = false;
        QString pruebaTras;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            KorvadPrintFixture::escribe(d.Desde, desde);
            KorvadPrintFixture::escribe(d.Hasta, hasta);
            KorvadPrintFixture::escribe(d.prueba, prueba);
            QTest::mouseClick(d.Command2, Qt::LeftButton);
            abierto = d.window.isVisible();
            pruebaTras = d.prueba->text();
            // The refusal of sheet 0 has nothing to do with the range, so that row keeps 1 to 3.
            // In the others the first box is set to 2 by hand, which lies within the last sheet on
            // both roads.
            if (mensaje != paginaNoValida)
                KorvadPrintFixture::escribe(d.Desde, QStringLiteral("2")); // the range mended by hand
            QTest::mouseClick(d.window.findChild<QPushButton *>(luego), Qt::LeftButton);
        });
        // The message opens while the dialog's lambda is still running, so its answer stands
        // between the dialog's and the warning's.
        f.dialogs.answer(platform::vb::vbOK); // the message
        // The warning is shown for a printed range alone. Queuing an answer to it for a test sheet
        // or a cancelled dialog would leave that answer unused.
        const bool rango = !dePrueba && !numeros.isEmpty();
        if (rango)
            f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(abierto);
        // An impossible sheet number is replaced by 1, whereas a refusal of the range leaves the
        // test box as it was typed.
        QCOMPARE(pruebaTras, mensaje == paginaNoValida ? QStringLiteral("1") : prueba);
        const auto m = f.mensajes();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, mensaje);
        QCOMPARE(f.modales(avisoTitulo), rango ? 1 : 0);
        QCOMPARE(f.numerosPorPagina(), numeros);
        if (numeros.isEmpty()) {
            QVERIFY(f.recorder->calls.isEmpty());
            QVERIFY(!QFile::exists(f.historial()));
            return;
        }
        QCOMPARE(f.registro(2).Prueba, dePrueba);
        // The cross over a test sheet, in a pen of its own.
        int cruz = 0;
        // Width 3 tells the two strokes of the cross from the other lines on the sheet; each match
        // adds 1.
        for (const PrintCall &l : f.recorder->callsOf(PrintCall::Line))
            cruz += l.width == 3;
        QCOMPARE(cruz, dePrueba ? 2 : 0);
    }

    // "HOJA DE PRUEBA" in the warning prints the sheet of the test box, which must be a
    // sheet of the run.
    void testSheetFromWarning_data()
    {
        // "Aceptar" does not look at the test box, so a 0 in it passes the dialog and is first
        // caught when the warning's button asks for the sheet.
        QTest::addColumn<QString>("prueba");
        QTest::addColumn<QString>("numeros");
        QTest::newRow("sheet 2") << "2"
                                 << "2 5 7";
        QTest::newRow("sheet 0") << "0"
                                 << "";
    }
    // Accepts the dialog with the whole run proposed and changes to a test sheet in the warning,
    // where Command1 is that button.
    void testSheetFromWarning()
    {
        QFETCH(QString, prueba);
        QFETCH(QString, numeros);
        KorvadPrintFixture f;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.prueba, prueba);
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
        });
        f.enAviso(QStringLiteral("Command1"));
        eligeImprimir(*f.main);
        QCOMPARE(f.numerosPorPagina(), numeros);
        if (numeros.isEmpty()) {
            const auto m = f.mensajes();
            QCOMPARE(m.size(), 1);
            QCOMPARE(m[0].text, paginaNoValida);
            QVERIFY(f.recorder->calls.isEmpty());
            QVERIFY(!QFile::exists(f.historial()));
        } else {
            QVERIFY(f.registro(2).Prueba);
            // The record names the sheet that was printed, 2, and not the range from 1 that the
            // dialog had accepted.
            QCOMPARE(f.registro(2).Desde, prueba.toInt());
        }
    }

    // The warning's advice by the difference of the sheet numbers, both tests strict.
    void warning_data()
    {
        // The advice depends on last minus first. 1-11 differs by 10 and 1-12 by 11, so the first
        // limit is passed only above 10; 1-501 differs by 500 and 1-502 by 501, so the second only
        // above 500. The rows sit on both sides of each limit.
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("esesto1");
        QTest::addColumn<QString>("esesto2");
        const QString importante =
            QStringLiteral("  Va a imprimir una cantidad de hojas importante, por tanto sería conveniente "
                           "realizar una HOJA DE "
                           "PRUEBA para asegurarse de que el resultado se ajusta a sus necesidades.");
        const QString recomienda = QStringLiteral(" Se recomienda realizar una HOJA DE PRUEBA.");
        QTest::newRow("1-11") << 11
                              << "  Antes de imprimir, sería conveniente realizar una HOJA DE PRUEBA para "
                                 "asegurarse de que el resultado se ajusta a sus necesidades."
                              << recomienda;
        QTest::newRow("1-12") << 12 << importante << recomienda;
        QTest::newRow("1-501") << 501 << importante << recomienda;
        QTest::newRow("1-502")
            << 502
            << "  Va a imprimir una cantidad de hojas muy importante, por tanto se recomienda que realice "
               "una "
               "HOJA DE PRUEBA para asegurarse de que el resultado se ajusta a sus necesidades."
            << "  Además, para rangos tan amplios, se recomienda que realice las impresiones por bloques "
               "para no "
               "sobrecalentar la impresora y no saturar el disco duro.";
    }
    // Collects both texts of the warning and aborts, so that no row prints hundreds of sheets.
    void warning()
    {
        QFETCH(int, hasta);
        QFETCH(QString, esesto1);
        QFETCH(QString, esesto2);
        KorvadPrintFixture f;
        // 1506 participations at three a sheet make 502 sheets, just enough for the largest row to
        // be a valid range.
        f.main->datos.Total = 1506;
        f.main->datos.Coste = 1;
        f.rango(1, hasta);
        QString t1, t2;
        f.enAviso(QStringLiteral("Command3"), &t1, &t2);
        eligeImprimir(*f.main);
        QCOMPARE(t1, esesto1);
        QCOMPARE(t2, esesto2);
        // Abortar: nothing printed, nothing recorded.
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    // The close box and Escape cancel: no warning, no job, no record. Enter presses the
    // focused button ("Aceptar" when the dialog opens), and "Cancelar" from a box.
    void keysAndCloseBox_data()
    {
        QTest::addColumn<int>("como"); // 0 close box, 1 Escape, 2 Enter in BASE, 3 Enter at once
        QTest::addColumn<bool>("acepta");
        QTest::newRow("close box") << 0 << false;
        QTest::newRow("Escape") << 1 << false;
        QTest::newRow("Enter in a box") << 2 << false;
        QTest::newRow("Enter as it opens") << 3 << true;
    }
    void keysAndCloseBox()
    {
        QFETCH(int, como);
        QFETCH(bool, acepta);
        KorvadPrintFixture f;
        // The close box row queues nothing: a dialog left without an answer is closed by its close
        // box, which is the very case wanted.
        if (como > 0)
            f.enDialogo([como](participation::ImprimirTestDoor d) {
                // The dialog is the window the keys go to, as it is on the desktop.
                QVERIFY(testsupport::activate(&d.window));
                if (como == 1) {
                    QTest::keyClick(&d.window, Qt::Key_Escape);
                } else if (como == 2) {
                    // With the focus in a text box, Enter goes to "Cancelar" and not to "Aceptar",
                    // so a user who types a base and presses Enter prints nothing.
                    d.BASE->setFocus();
                    QTest::keyClick(d.BASE, Qt::Key_Return);
                } else {
                    // Checked before the key is sent, since the row is about where the focus lies
                    // when the dialog opens. The cast gives both sides of the comparison the same
                    // pointer type.
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.Aceptar));
                    QTest::keyClick(d.Aceptar, Qt::Key_Return);
                }
            });
        if (acepta)
            f.enAviso(QStringLiteral("Command3"));
        eligeImprimir(*f.main); // unanswered, the dialog is closed by its close box
        // The dialog is hidden rather than destroyed, so its answer can still be read after the
        // run.
        QCOMPARE(door(door(*f.main).ImprimirForm()).Aok, acepta);
        QCOMPARE(f.modales(avisoTitulo), acepta ? 1 : 0);
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
        QVERIFY(!door(*f.main).ImpresionEnCurso);
    }

    // What the user types into the shown dialog is what the run takes: the base, the
    // range, the offsets and the test sheet, read once as numbers. The base box keeps
    // whole numbers only (a letter reads 0); a base the numbering overflows is refused
    // with its message and nothing is printed.
    void typedValues_data()
    {
        // The want columns are what the run must have taken. In the refused row they are zeros
        // that are not compared, because the test returns once the message is checked.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<bool>("hojaDePrueba");
        QTest::addColumn<QString>("mensaje"); // empty: accepted and printed
        QTest::addColumn<int>("wantBase");
        QTest::addColumn<int>("wantDesde");
        QTest::addColumn<int>("wantHasta");
        QTest::addColumn<double>("wantOffset");
        QTest::addColumn<double>("wantOffsetY");
        QTest::newRow("a block of sheets") << "101"
                                           << "2"
                                           << "3"
                                           << "2"
                                           << "-4" << false << QString() << 101 << 2 << 3 << 2.0 << -4.0;
        // The base box drops the point as a key it does not take, so "7.9" is typed as 79 and not
        // rounded to 8. The offset boxes do keep their decimals.
        QTest::newRow("a point is dropped as typed")
            << "7.9"
            << "1"
            << "1"
            << "1.5"
            << "0.25" << false << QString() << 79 << 1 << 1 << 1.5 << 0.25;
        QTest::newRow("a letter reads 0") << "x"
                                          << "1"
                                          << "3"
                                          << "0"
                                          << "0" << false << QString() << 0 << 1 << 3 << 0.0 << 0.0;
        // The range boxes still say 1 to 3, but the sheets wanted are 2 to 2: the history must
        // follow the test sheet.
        QTest::newRow("test sheet 2") << "5"
                                      << "1"
                                      << "3"
                                      << "0"
                                      << "0" << true << QString() << 5 << 2 << 2 << 0.0 << 0.0;
        // The base is the largest 32-bit number, so the second of the 7 slips would already pass
        // it.
        QTest::newRow("a base beyond the numbering")
            << "2147483647"
            << "1"
            << "3"
            << "0"
            << "0" << false
            << QStringLiteral("Atención: Con esta base de la numeración y este importe jugado la numeración "
                              "pasa del número 2147483647. Corrija la base o el importe.")
            << 0 << 0 << 0 << 0.0 << 0.0;
    }
    // Compares what the user typed with two later stages of the same run: the values the dialog
    // handed over and the history record it ended in.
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
        QFETCH(int, wantDesde);
        QFETCH(int, wantHasta);
        QFETCH(double, wantOffset);
        QFETCH(double, wantOffsetY);
        KorvadPrintFixture f;
        bool abierto = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            KorvadPrintFixture::escribe(d.BASE, base);
            KorvadPrintFixture::escribe(d.Desde, desde);
            KorvadPrintFixture::escribe(d.Hasta, hasta);
            KorvadPrintFixture::escribe(d.offset, offset);
            KorvadPrintFixture::escribe(d.OFFSETY, offsetY);
            if (hojaDePrueba) {
                KorvadPrintFixture::escribe(d.prueba, QStringLiteral("2"));
                QTest::mouseClick(d.Command2, Qt::LeftButton);
            } else {
                QTest::mouseClick(d.Aceptar, Qt::LeftButton);
            }
            abierto = d.window.isVisible();
            if (abierto)
                QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        // Just the rows that print a range meet the warning; the refused row stays in the dialog
        // and the test sheet skips it.
        if (mensaje.isEmpty() && !hojaDePrueba)
            f.continuar();
        eligeImprimir(*f.main);
        const auto m = f.mensajes();
        if (!mensaje.isEmpty()) {
            QVERIFY(abierto);
            QCOMPARE(m.size(), 1);
            QCOMPARE(m[0].text, mensaje);
            QVERIFY(f.recorder->calls.isEmpty());
            QVERIFY(!QFile::exists(f.historial()));
            return;
        }
        QVERIFY(m.isEmpty());
        const std::optional<participation::PrintValues> &v = door(*f.main).ImprimirForm().answer().valores;
        QVERIFY(v);
        QCOMPARE(v->base, wantBase);
        // The dialog hands over the typed range even for a test sheet. It is the record below that
        // holds sheet 2 for both ends.
        QCOMPARE(v->desde, double(desde.toInt()));
        QCOMPARE(v->hasta, double(hasta.toInt()));
        // Compared as an optional, so an offset that could not be read as a number fails here
        // instead of passing for 0.
        QCOMPARE(v->offset, std::optional<double>(wantOffset));
        QCOMPARE(v->OFFSETY, std::optional<double>(wantOffsetY));
        // The offset also travels as the text of the box, unchanged, beside the number read from
        // it.
        QCOMPARE(v->textoOffset, offset);
        // The history records the sheets the run printed, from the typed base.
        const participation::RegistroTrabajo r = f.registro(door(*f.main).RegistroHistorial);
        QCOMPARE(r.Base, wantBase);
        QCOMPARE(r.Desde, wantDesde);
        QCOMPARE(r.Hasta, wantHasta);
        QCOMPARE(r.Prueba, hojaDePrueba);
        QVERIFY(r.Resultado);
    }

    // Every caption of the dialog and of the locator over it is seen whole.
    void captionsFit()
    {
        // Both windows are measured while they are shown. The locator is opened from within the
        // dialog's lambda, so its own answer is queued second.
        KorvadPrintFixture f;
        QStringList dialogo, locator;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            dialogo = testsupport::clippedCaptions(d.window);
            testsupport::grabForLooking(d.window, QStringLiteral("korvad_Imprimir"));
            QTest::mouseClick(d.Command5, Qt::LeftButton);
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &l) {
            locator = testsupport::clippedCaptions(l);
            testsupport::grabForLooking(l, QStringLiteral("korvad_localizar"));
            // The locator opened by Command5 is modal: until Command1 closes it, the click in the
            // dialog does not return and "Cancelar" is not reached.
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        }));
        eligeImprimir(*f.main);
        QVERIFY2(dialogo.isEmpty(), qPrintable(dialogo.join('\n')));
        QVERIFY2(locator.isEmpty(), qPrintable(locator.join('\n')));
    }

    // Typing into an offset box leaves its spin control where it was; the next arrow
    // click goes on from the control's value, and stops at its ends.
    void spinControls()
    {
        // The offset boxes start at 5 and 3, and each has an arrow control beside it with a value
        // of its own.
        KorvadPrintFixture f;
        QString tecleado, tras, enTope, enCero;
        int valor = -1;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.offset, QStringLiteral("12"));
            // Read after 12 was typed and still 5, so the next click upwards writes 6 and not 13.
            valor = d.UpDown1->value();
            tecleado = d.offset->text();
            flecha(d.UpDown1, true);
            tras = d.offset->text();
            // From 3, the control reaches its upper end of 30 after 27 clicks; the last three must
            // change nothing.
            for (int i = 0; i < 30; ++i)
                flecha(d.UpDown2, true);
            enTope = d.OFFSETY->text();
            // Thirty clicks bring it from 30 to 0, and one more shows that it stops there instead
            // of going negative or round to 30.
            for (int i = 0; i < 31; ++i)
                flecha(d.UpDown2, false);
            enCero = d.OFFSETY->text();
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QCOMPARE(valor, 5);
        QCOMPARE(tecleado, QStringLiteral("12"));
        QCOMPARE(tras, QStringLiteral(" 6"));
        QCOMPARE(enTope, QStringLiteral(" 30"));
        QCOMPARE(enCero, QStringLiteral(" 0"));
    }

    // "PARAMS.DAT" as the dialog loads it, each line it holds; an accepted run writes
    // the boxes back.
    void paramsDat_data()
    {
        // Values taken from the file show a leading blank, the defaults 5 and 3 do not, so the
        // expected text also says where each value came from. With one line in the file the second
        // box keeps its default.
        QTest::addColumn<QByteArray>("fichero"); // "-": none
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("offsety");
        QTest::newRow("two lines") << QByteArray("7\r\n 2\r\n") << " 7"
                                   << " 2";
        QTest::newRow("one line") << QByteArray("7\r\n") << " 7"
                                  << "3";
        QTest::newRow("none") << QByteArray("-") << "5"
                              << "3";
        // 40 is above the control's end of 30. Reading stops at that line, so the valid 2 after it
        // is not taken either and both boxes keep their defaults.
        QTest::newRow("beyond the spin range") << QByteArray("40\r\n2\r\n") << "5"
                                               << "3";
        // The lines are taken one by one: the 8 before the bad line stays loaded.
        QTest::newRow("a text") << QByteArray("8\r\nabc\r\n") << " 8"
                                << "3";
    }
    // Writes the file, or leaves it out, opens the dialog over it, accepts and compares the file
    // that comes out.
    void paramsDat()
    {
        QFETCH(QByteArray, fichero);
        QFETCH(QString, offset);
        QFETCH(QString, offsety);
        KorvadPrintFixture f;
        const QString ruta = f.programFile(QStringLiteral("PARAMS.DAT"));
        // Removed first, so that the row for a missing file does not find one that was there
        // before.
        QFile::remove(ruta);
        if (fichero != "-") {
            QFile out(ruta);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(fichero);
        }
        QString x, y;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            x = d.offset->text();
            y = d.OFFSETY->text();
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
        });
        // The run is aborted at the warning and the file is checked all the same: the margins are
        // saved on accepting the dialog, whatever becomes of the job.
        f.enAviso(QStringLiteral("Command3"));
        eligeImprimir(*f.main);
        QCOMPARE(x, offset);
        QCOMPARE(y, offsety);
        QFile in(ruta);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(in.readAll()), offset + "\r\n" + offsety + "\r\n");
    }

    // A "PARAMS.DAT" that cannot be written is reported; the run goes on with the boxes.
    void paramsDatUnwritable()
    {
        KorvadPrintFixture f;
        // A folder of that name makes opening the file for writing fail, without depending on
        // permissions, which would not stop a privileged user.
        QVERIFY(QDir().mkpath(f.programFile(QStringLiteral("PARAMS.DAT"))));
        f.aceptaDialogo();
        // The agent stands between the dialog and the warning because the margins are saved at
        // that point of the run.
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the error agent
        f.continuar();
        eligeImprimir(*f.main);
        const QStringList log = f.app.helpers().resumen().lines();
        // The agent's line is looked for among all the others, by its start and end, as the error
        // number and text between them depend on how the open failed.
        QVERIFY2(std::any_of(log.cbegin(), log.cend(),
                             [](const QString &l) {
                                 return l.startsWith(QStringLiteral("Error: [")) &&
                                        l.endsWith(QStringLiteral(
                                            "..¿Cuando? Al guardar los márgenes de impresión."));
                             }),
                 qPrintable(log.join('\n')));
        QCOMPARE(f.numerosPorPagina(), QStringLiteral("1 4 6|2 5 7|3"));
        QVERIFY(f.registro(2).Resultado);
    }

    // A test sheet: the watermark in opaque 6-point italic Arial from 500 twips down,
    // the one sheet, the cross, and a record of it.
    void testSheet()
    {
        KorvadPrintFixture f;
        f.enDialogo([](participation::ImprimirTestDoor d) {
            KorvadPrintFixture::escribe(d.prueba, QStringLiteral("2"));
            QTest::mouseClick(d.Command2, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QCOMPARE(f.modales(avisoTitulo), 0);
        QCOMPARE(f.numerosPorPagina(), QStringLiteral("2 5 7"));

        // One row of the watermark is a single text, the word 32 times with blanks between.
        // Building it whole lets the loop below pick those rows out from the slips' own texts.
        QStringList nulo;
        for (int i = 0; i < 32; ++i)
            nulo.append(QStringLiteral("NULO"));
        QList<double> filas;
        for (const PrintCall &c : f.recorder->callsOf(PrintCall::Text)) {
            if (c.text != nulo.join(' '))
                continue;
            filas.append(c.at.y());
            QCOMPARE(c.at.x(), 0.0);
            QCOMPARE(c.fontName, QStringLiteral("Arial"));
            QCOMPARE(c.fontSize, 6.0);
            QVERIFY(c.italic);
            QVERIFY(!c.transparent);
            QCOMPARE(c.page, 1);
        }
        QVERIFY(filas.size() > 50);
        // The rows start at 500 and follow every 250 twips. The last may fall short of nine tenths
        // of the page height by at most one such step.
        QCOMPARE(filas.first(), 500.0);
        QCOMPARE(filas[1], 750.0);
        QVERIFY(filas.last() >= 0.9 * f.app.printer().height() - 250);

        const auto lineas = f.recorder->callsOf(PrintCall::Line);
        // The sheet itself draws three lines and the cross two. The cross is drawn last, so its
        // strokes are entries 3 and 4, one along each diagonal.
        QCOMPARE(lineas.size(), 3 + 2);
        const double w = f.app.printer().width(), h = f.app.printer().height();
        QCOMPARE(lineas[3].at, QPointF(0, 0));
        QCOMPARE(lineas[3].to, QPointF(w, h));
        QCOMPARE(lineas[4].at, QPointF(0, h));
        QCOMPARE(lineas[4].to, QPointF(w, 0));
        QCOMPARE(lineas[3].width, 3);
        QCOMPARE(lineas[4].width, 3);

        const participation::RegistroTrabajo r = f.registro(2);
        QVERIFY(r.Prueba);
        QCOMPARE(r.Desde, 2);
        QCOMPARE(r.Hasta, 2);
        QVERIFY(r.Resultado);
    }

    // The history records the logo's path as the workstation names it, however the
    // composition wrote it; "Ninguno" stays the word it is (above).
    void historyRecordsTheLogoAsTheWorkstationNamesIt()
    {
        KorvadPrintFixture f;
        f.main->datos.TIPOAS = true;
        f.main->datos.ficheroLOT = f.programFile(QStringLiteral("archivos/Ejemplo.MPQ"));
        // The path mixes the program folder with backslashes, a ".." and a folder name in
        // capitals. The record must hold it resolved, which the last comparison sets against
        // programFile().
        f.main->datos.ficheroIMG =
            f.app.programFolder() + QStringLiteral("\\ARCHIVOS\\..\\archivos\\Logo.BMP");
        door(*f.main).ConfecBol = [&](platform::Printer &, const QString &, const QString &, bool) {
            return [&](bool, std::int32_t, const QString &, std::int16_t) {};
        };
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        const participation::RegistroTrabajo r = f.registro(2);
        QCOMPARE(r.Fichero, f.programFile(QStringLiteral("archivos/Ejemplo.MPQ")));
        QCOMPARE(r.Imagen, f.programFile(QStringLiteral("archivos/Logo.BMP")));
    }

    // The history: a new file gets a reserved record 1; the run's record is appended
    // unfinished before the sheets and completed with IDENT once the job is ended.
    void historyRecord()
    {
        // Looks at the record twice, from inside the printing of the sheet and after the run, to
        // show what is written before the job and what after it.
        KorvadPrintFixture f;
        f.main->datos.TIPOAS = true;
        f.main->datos.ficheroLOT = QStringLiteral("C:\\Korvad\\archivos\\JORNADA.MPQ");
        f.main->datos.modifica = false;
        bool enCurso = false;
        participation::RegistroTrabajo durante;
        // The hook has two stages: the outer function is called once for the run and returns the
        // one called for each sheet. The inner one is thus a place from which to look at a job in
        // progress.
        door(*f.main).ConfecBol = [&](platform::Printer &, const QString &, const QString &, bool) {
            return [&](bool, std::int32_t, const QString &, std::int16_t) {
                enCurso = door(*f.main).ImpresionEnCurso;
                durante = f.registro(2);
                // The run began with modifica false and the record said "False". That it ends as
                // "True" shows that IDENT is taken again when the record is completed.
                f.main->datos.modifica = true; // the composition changes while it prints
            };
        };
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(enCurso);
        QVERIFY(!door(*f.main).ImpresionEnCurso);
        QVERIFY(!durante.Resultado);
        QCOMPARE(durante.IDENT, QStringLiteral("False"));

        const QByteArray bytes = f.historialBytes();
        // One reserved record and one for the run. The file is made of records of fixed length, so
        // its size alone shows that nothing else was written.
        QCOMPARE(bytes.size(), 2 * participation::RegistroTrabajo::Longitud);
        QCOMPARE(bytes.left(participation::RegistroTrabajo::Longitud),
                 QByteArray(participation::RegistroTrabajo::Longitud, 0));
        // The stored bytes are checked beside the decoded record, so a change of layout made in
        // reader and writer alike would still be noticed.
        const QByteArray slot = bytes.mid(participation::RegistroTrabajo::Longitud);
        QCOMPARE(quint8(slot[558]), quint8(0xFF));
        QCOMPARE(quint8(slot[559]), quint8(0xFF));
        const participation::RegistroTrabajo r = f.registro(2);
        QCOMPARE(door(*f.main).RegistroHistorial, 2);
        QCOMPARE(r.IDENT, QStringLiteral("True"));
        QCOMPARE(r.Fichero, f.main->datos.ficheroLOT);
        QCOMPARE(r.Desde, 1);
        QCOMPARE(r.Hasta, 3);
        QCOMPARE(r.Base, 1);
        QCOMPARE(int(r.Tipo), 3);
        QCOMPARE(r.Imagen, QStringLiteral("Ninguno"));
        QCOMPARE(int(r.Papel), 9);
        QCOMPARE(r.TOTAL, 21.0);
        QCOMPARE(r.COSTE, 3.0);
        QVERIFY(!r.Prueba);

        // A second run goes after it.
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        // The next run takes record 3 and is completed there, leaving record 2 as it was.
        QCOMPARE(door(*f.main).RegistroHistorial, 3);
        QVERIFY(f.registro(3).Resultado);
    }

    // The first run on a new history file is listed in Korvad's history window, completed.
    void listedInTheHistoryWindow()
    {
        // Joins the two ends of the history: a real run writes the file and the window that lists
        // jobs reads it.
        KorvadPrintFixture f;
        f.main->datos.ficheroLOT = QStringLiteral("C:\\Korvad\\archivos\\PRIMITIVA.MPL");
        f.main->datos.modifica = true;
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);

        participation::ServiciosHistorial s{participation::ProgramaHistorial::Korvad, f.historial(),
                                            f.dialogs, f.app.printer(), participation::PalabrasVerdad{}};
        participation::Form1 w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Listado de tareas realizadas"));
        // Two rows for one job, which sits in row 1. The reserved first record gets no row, so the
        // job held in record 2 is listed as number 1.
        QCOMPARE(door(w).Rows(), 2);
        QCOMPARE(door(w).TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(door(w).TextMatrix(1, 3), f.main->datos.ficheroLOT);
        QCOMPARE(door(w).TextMatrix(1, 4), QStringLiteral("1"));
        QCOMPARE(door(w).TextMatrix(1, 5), QStringLiteral("3"));
        QCOMPARE(door(w).TextMatrix(1, 8), QStringLiteral("A4"));
        QCOMPARE(door(w).TextMatrix(1, 9), QStringLiteral("3"));
        QCOMPARE(door(w).TextMatrix(1, 10), QStringLiteral("Válido"));
        QCOMPARE(door(w).TextMatrix(1, 11), QStringLiteral("Ninguno"));
        QCOMPARE(door(w).TextMatrix(1, 14), QStringLiteral("True"));
    }

    // The pools ticket grid once per sheet, over the pictures and the line, under the texts.
    void confecBol()
    {
        // Replaces the grid with one that notes how and when it is called, on a run of 5 slips
        // over 2 sheets.
        KorvadPrintFixture f;
        // A pools composition of 15 played whose bet has its conditions table on and the
        // reduced system, opened as the shop opens it.
        korvad::ComposicionArchivo c = door(*f.main).composicionActual();
        c.TIPOAS = true;
        c.Total = 15;
        c.ajustes.TablaDeCond = true;
        c.ajustes.sistema = 2;
        const QString archivo = f.dir.filePath(QStringLiteral("Reducida.MPQ"));
        // Saved and opened again rather than set in memory, so that the bet reaches module1 by the
        // same road as a user's file. The checks after it make sure it arrived before the run is
        // judged.
        korvad::GuardaArchivo(archivo, c);
        abreComposicion(f.dialogs, *f.main, archivo);
        QCOMPARE(f.main->datos.ficheroLOT, archivo);
        QVERIFY(f.app.module1().TablaDeCond);
        QCOMPARE(int(f.app.module1().AjustesModuloadjunto.sistema), 2);
        // One call for a sheet: its four arguments, the page it fell on and the kind of call
        // recorded just before it.
        struct Llamada {
            bool Systema;
            std::int32_t TTP;
            QString letra;
            std::int16_t columnas;
            int pagina;
            PrintCall::Kind antes;
        };
        QList<Llamada> vistas;
        QString offset, offsety;
        bool prueba = true;
        int preparados = 0;
        door(*f.main).ConfecBol = [&](platform::Printer &p, const QString &ox, const QString &oy,
                                      bool hojaprueba) {
            ++preparados;
            offset = ox;
            offsety = oy;
            prueba = hojaprueba;
            return [&](bool s, std::int32_t ttp, const QString &l, std::int16_t c) {
                // The last recorded call is looked at during the grid's turn. It being a line
                // proves the order: drawn sooner, the grid would follow a picture, and later, a
                // text.
                vistas.append({s, ttp, l, c, p.page(), f.recorder->calls.last().kind});
            };
        };
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        // The offsets and the test sheet mark are handed over once for the whole run; what changes
        // from sheet to sheet goes to the inner call.
        QCOMPARE(preparados, 1);
        QCOMPARE(offset, QStringLiteral("5"));
        QCOMPARE(offsety, QStringLiteral("3"));
        QVERIFY(!prueba);
        QCOMPARE(vistas.size(), 2);
        // TTP is the number of slips on the sheet: 15 / 3 = 5 participations leave 3 on the first
        // and 2 on the second, so no grid is drawn in the empty band.
        QCOMPARE(vistas[0].TTP, 3);
        QCOMPARE(vistas[1].TTP, 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(vistas[i].Systema);
            QCOMPARE(vistas[i].letra, QStringLiteral("R"));
            QCOMPARE(int(vistas[i].columnas), 6);
            QCOMPARE(vistas[i].pagina, i + 1);
            QCOMPARE(vistas[i].antes, PrintCall::Line);
        }
        QCOMPARE(f.numerosPorPagina(), QStringLiteral("1 3 5|2 4"));
    }

    // The composition's own ticket grid on every sheet of a pools run, its slips only.
    void confecBolOfTheComposition()
    {
        // Here the hook is left as the program sets it, so the real grid draws and its headings
        // can be counted.
        KorvadPrintFixture f;
        f.main->datos.TIPOAS = true;
        f.main->datos.Total = 15;
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(f.mensajes().isEmpty());
        QMap<int, int> apuestas;
        // The heading may be recorded as a text or as glyphs, depending on how it is drawn, so
        // both kinds count.
        for (const PrintCall &c : f.recorder->calls)
            if ((c.kind == PrintCall::Glyphs || c.kind == PrintCall::Text) &&
                c.text == QStringLiteral("APUESTAS"))
                ++apuestas[c.page];
        QCOMPARE(apuestas.keys(), QList<int>({1, 2}));
        // Two slips on the last sheet: two thirds of the first sheet's headings.
        QCOMPARE(apuestas[2] * 3, apuestas[1] * 2);
        QCOMPARE(f.numerosPorPagina(), QStringLiteral("1 3 5|2 4"));
        QVERIFY(f.registro(2).Resultado);
    }

    // The pools block prints the bet the program holds as a save of the window would
    // write it, without the window being written into a file record.
    void poolsSnapshotAsSaved_data()
    {
        // A system of -1 stands for no option chosen, a state that the snapshot has to carry as
        // faithfully as a real choice.
        QTest::addColumn<int>("sistema");
        QTest::addColumn<bool>("tablaDeCond");
        QTest::addColumn<int>("equipos");
        QTest::newRow("simple, no teams") << 0 << false << 0;
        QTest::newRow("reduced, conditions, teams") << 2 << true << 1;
        QTest::newRow("none chosen") << -1 << false << 1;
    }
    void poolsSnapshotAsSaved()
    {
        QFETCH(int, sistema);
        QFETCH(bool, tablaDeCond);
        QFETCH(int, equipos);
        KorvadPrintFixture f;
        korvad::Module1 &m = f.app.module1();
        m.AjustesModuloadjunto.sistema = std::int16_t(sistema);
        // The copy in the window's settings is given the opposite value on purpose: were the
        // snapshot to read it, the two results would differ.
        m.AjustesModuloadjunto.TablaDeCond = !tablaDeCond; // the bet's own switch wins
        m.TablaDeCond = tablaDeCond;
        m.MostrarEquipos = std::int16_t(equipos);
        for (int i = 0; i < 16; ++i)
            m.EmparejamientosJornada[std::size_t(i)] = {QStringLiteral("L%1").arg(i),
                                                        QStringLiteral("V%1").arg(i)};
        // Single marks well inside the tables, so that a shifted index or a table cut short shows
        // up as a difference.
        m.TablaPronosticos[11] = m.TablaPronosticos[142] = true;
        m.PartidosSistema[3] = true;
        m.TablaCondiciones[21] = true;
        // The first snapshot comes from the program's state alone, the second also takes the
        // composition that a save would gather. Field by field they must agree, or the printed bet
        // would not be the saved one.
        const korvad::FotoQuiniela ahora = korvad::tomaFotoQuiniela(m);
        const korvad::FotoQuiniela guardada = korvad::tomaFotoQuiniela(m, door(*f.main).composicionActual());
        QCOMPARE(ahora.TablaPronosticos, guardada.TablaPronosticos);
        QCOMPARE(ahora.PartidosSistema, guardada.PartidosSistema);
        QCOMPARE(ahora.TablaCondiciones, guardada.TablaCondiciones);
        QCOMPARE(ahora.MostrarEquipos, guardada.MostrarEquipos);
        QVERIFY(ahora.EmparejamientosJornada == guardada.EmparejamientosJornada);
        QCOMPARE(ahora.TablaDeCond, guardada.TablaDeCond);
        QCOMPARE(ahora.sistema, guardada.sistema);
        QCOMPARE(ahora.NumColumnsAP, guardada.NumColumnsAP);
    }

    // The system letter and the bet columns the grid is drawn with.
    void poolsArguments_data()
    {
        // The simple bet has 5 columns and no letter; the other systems take 6. "custom" has the
        // sixth column but no letter, so the one cannot be derived from the other.
        QTest::addColumn<int>("sistema");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<int>("columnas");
        QTest::newRow("simple") << 0 << "" << 5;
        QTest::newRow("conditioned") << 1 << "C" << 6;
        QTest::newRow("reduced") << 2 << "R" << 6;
        QTest::newRow("mixed") << 3 << "M" << 6;
        QTest::newRow("custom") << 4 << "" << 6;
        QTest::newRow("none chosen: a simple bet") << -1 << "" << 5;
    }
    void poolsArguments()
    {
        QFETCH(int, sistema);
        QFETCH(QString, letra);
        QFETCH(int, columnas);
        // The first argument is false in each row, so letter and columns are shown to follow from
        // the system. No fixture is needed, as the function works on its arguments alone.
        const korvad::ArgumentosQuiniela a = korvad::argumentosQuiniela(false, sistema);
        QCOMPARE(a.TIPO_APUESTA, letra);
        QCOMPARE(int(a.NumColumnsAP), columnas);
    }

    // Whatever fails once the run is under way: the message, the agent, one run-log
    // line, the job dropped; nothing comes out.
    void trap_data()
    {
        // The two failures fall at different moments: the history breaks before a record exists,
        // the grid after the record was appended and the sheet begun.
        QTest::addColumn<bool>("historialRoto");
        QTest::newRow("a history that cannot be written") << true;
        QTest::newRow("the pools grid raises 5") << false;
    }
    void trap()
    {
        QFETCH(bool, historialRoto);
        KorvadPrintFixture f;
        if (historialRoto) {
            // The system folder is a file: nothing can be created in it.
            const QString carpeta = f.workstation.systemFolder() + QStringLiteral("/bloqueada");
            // With a file standing where the path needs a folder, neither the folder nor the
            // history file below it can be created.
            QFile bloque(carpeta);
            QVERIFY(bloque.open(QIODevice::WriteOnly));
            f.app.module1().RutaHistorial = carpeta + QStringLiteral("/POIPOP2.INF");
        } else {
            f.main->datos.TIPOAS = true;
            door(*f.main).ConfecBol = [&](platform::Printer &, const QString &, const QString &, bool) {
                return [&](bool, std::int32_t, const QString &, std::int16_t) {
                    QVERIFY(door(*f.main).ImpresionEnCurso);
                    // Raised from the sheet's own drawing, the deepest point a test can reach, so
                    // the error has to travel out through the print loop to the run's trap.
                    platform::raise(5);
                };
            };
        }
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        const auto m = f.mensajes();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(m[0].text, inesperado);
        // The agent has to appear at least once; how often is left open.
        QCOMPARE(f.modales(QStringLiteral("Agente de errores")) > 0, true);
        const QStringList lineas = lineasError(f);
        QCOMPARE(lineas.size(), 1);
        QVERIFY(
            lineas[0].endsWith(QStringLiteral("..¿Cuando? En plena ejecución del proceso de impresión.")));
        // The number is checked for the raised error alone. What the broken path gives is not
        // fixed here.
        if (!historialRoto)
            QVERIFY(lineas[0].startsWith(QStringLiteral("Se ha producido el error: [ 5]")));
        QVERIFY(f.app.module1().ErrorRegistrado);
        // The job must be dropped and not ended: ending it would send the sheets drawn so far to
        // the printer.
        QCOMPARE(llamadas(f, PrintCall::EndDoc), 0);
        QCOMPARE(llamadas(f, PrintCall::KillDoc), 1);
        QVERIFY(!door(*f.main).ImpresionEnCurso);
        // With a broken history there is no record 2 to read. In the other case it stays as it was
        // appended, unfinished.
        if (!historialRoto)
            QVERIFY(!f.registro(2).Resultado);
    }

    // A FIFO, a link to a device or a folder where the history goes: the run's trap
    // reports it at once, nothing comes out and nothing replaces what stands there.
    void historyThatIsNoFile_data()
    {
        // The folder gives another number than the FIFO and the device link, which are treated as
        // a file that is not there.
        QTest::addColumn<testsupport::NotAFile>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("FIFO") << testsupport::NotAFile::Fifo << 53;
        QTest::newRow("link to /dev/zero") << testsupport::NotAFile::DeviceLink << 53;
        QTest::newRow("folder") << testsupport::NotAFile::Folder << 75;
    }
    void historyThatIsNoFile()
    {
        QFETCH(testsupport::NotAFile, kind);
        QFETCH(int, error);
        KorvadPrintFixture f;
        QVERIFY(testsupport::place(kind, f.historial()));
        f.aceptaDialogo();
        f.continuar();
        {
            // Opening a FIFO that has no other end can block for good. The watchdog turns that
            // into a named failure, and the braces limit it to the run itself.
            const testsupport::Watchdog watch(QStringLiteral("The print run"));
            eligeImprimir(*f.main);
        }
        const auto m = f.mensajes();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, inesperado);
        const QStringList lineas = lineasError(f);
        QCOMPARE(lineas.size(), 1);
        QVERIFY2(lineas[0].startsWith(QStringLiteral("Se ha producido el error: [ %1]").arg(error)),
                 qPrintable(lineas[0]));
        QCOMPARE(f.app.module1().NumeroError, error);
        QCOMPARE(llamadas(f, PrintCall::EndDoc), 0);
        // The history is opened after the job has begun, so there is a job to drop even though no
        // sheet was drawn.
        QCOMPARE(llamadas(f, PrintCall::KillDoc), 1);
        QVERIFY(!door(*f.main).ImpresionEnCurso);
        QVERIFY(testsupport::stillThere(kind, f.historial()));
    }

    // A text run below the first sheet's end: both messages, the job dropped, the
    // record left unfinished, no error recorded.
    void overflow()
    {
        KorvadPrintFixture f;
        participation::SlipBox &caja = *f.main->RichTextBox2[5];
        // The cast picks QWidget's own move(), which takes pixels, and pixelsOf() gives the pixel
        // row for 6200. From so low a start the six lines set next run past the sheet's end.
        static_cast<QWidget &>(caja).move(caja.x(), korvad::frmMainTestDoor::pixelsOf(0, 6200, 0, 0).y());
        caja.setText(QStringLiteral("Una\ndos\ntres\ncuatro\ncinco\nseis"));
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        const auto m = f.mensajes();
        // The general message comes first and the one naming the cause second. Overflow is an exit
        // of its own, so unlike in trap() no line reaches the run log.
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(m[0].text, inesperado);
        QCOMPARE(m[1].title, QStringLiteral("ERROR EN LA IMPRESION"));
        QCOMPARE(m[1].text, QStringLiteral("Atención: La composición excede de los límites permitidos."));
        QCOMPARE(llamadas(f, PrintCall::KillDoc), 1);
        QCOMPARE(llamadas(f, PrintCall::EndDoc), 0);
        QVERIFY(!f.registro(2).Resultado);
        QVERIFY(lineasError(f).isEmpty());
        QVERIFY(!door(*f.main).ImpresionEnCurso);
    }

    // The logo only when the design has one, the game pictures whenever they hold a
    // picture, each in every band; a picture whose corner lies off the slip frame is left out.
    void pictures_data()
    {
        // Each picture that is drawn appears in the three bands: three pictures make 9 calls, two
        // make 6. In the last row it is the logo that drops out, not the game pictures.
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("image2");
        QTest::addColumn<bool>("fuera");
        QTest::addColumn<int>("pintadas");
        QTest::newRow("logo and both game pictures") << true << true << false << 9;
        QTest::newRow("no logo") << false << true << false << 6;
        QTest::newRow("Image2 empty: Image3 still") << true << false << false << 6;
        QTest::newRow("logo at the frame's width") << true << true << true << 6;
    }
    void pictures()
    {
        QFETCH(bool, logo);
        QFETCH(bool, image2);
        QFETCH(bool, fuera);
        QFETCH(int, pintadas);
        KorvadPrintFixture f;
        // Nine at 3 each give 3 participations, which fill one sheet, so no band is skipped and
        // the counts are whole multiples of 3.
        f.main->datos.Total = 9; // one full sheet
        f.main->datos.ficheroIMG = logo ? QStringLiteral("C:\\logo.bmp") : QStringLiteral("Ninguno");
        // The Euromillones pictures, upright and turned, as the game table holds them.
        auto &tabla = f.app.module1().TablaImagenesJuego;
        tabla[2] = platform::loadPicture(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/Euromillones.WMF"));
        tabla[3] =
            platform::loadPicture(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/Euromillones90.WMF"));
        door(*f.main).Image2->setPicture(image2 ? tabla[2] : platform::Picture());
        door(*f.main).Image3->setPicture(tabla[3]);
        // Guards the counts below: a game picture that failed to load would be skipped like an
        // empty one, and the failure would look like a fault of the print run.
        QVERIFY(!tabla[3].isNull());
        if (fuera) // dragged to the slip's right edge, the pixel the surface places at 11910 twips
            door(*f.main).Image1->setLeft(float(korvad::frmMainTestDoor::pixelsOf(11910, 0, 0, 0).x() *
                                                platform::units::TwipsPerPixel / korvad::TwipsPorCmVentana));
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        const auto p = f.recorder->callsOf(PrintCall::Picture);
        QCOMPARE(int(p.size()), pintadas);
        // A picture's three bands are recorded one after another, so the calls are taken in
        // threes. The bands lie 5613.3 twips apart, the third at twice that, 11226.6, and the key
        // shows that the same picture is repeated.
        for (int i = 0; i < p.size(); i += 3) {
            QCOMPARE(p[i + 1].at.y() - p[i].at.y(), 5613.3);
            QCOMPARE(p[i + 2].at.y() - p[i].at.y(), 11226.6);
            QCOMPARE(p[i + 1].pictureKey, p[i].pictureKey);
        }
    }

    // In a PDF every picture is stored once, however many slips and sheets carry it.
    void picturesEmbeddedOnce()
    {
        KorvadPrintFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tirada.pdf"));
        // Takes the place of the recording printer, so this test judges the finished file and not
        // the recorder.
        f.app.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::PdfBackend>(path)));
        f.main->datos.Total = 27;
        f.main->datos.ficheroIMG = QStringLiteral("C:\\logo.bmp");
        QImage logo(120, 80, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        door(*f.main).Image1->setPicture(platform::Picture::fromImage(logo));
        door(*f.main).Image2->setPicture(
            platform::loadPicture(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/Euromillones.WMF")));
        door(*f.main).Image3->setPicture(
            platform::loadPicture(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/Euromillones90.WMF")));
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(f.registro(2).Resultado);
        QCOMPARE(testsupport::pdfPageCount(path), 3);
        // Nine slips on 3 sheets draw 27 pictures, but just three different ones, the logo and two
        // game pictures, so the file may hold 3 image objects.
        QCOMPARE(testsupport::pdfImageObjects(path), 3);
    }

    // Korvad's locator fills in its dialog: the sheet of the number searched for into the
    // range (which opens the block) or the test sheet.
    void locator()
    {
        // The locator is modal here, so by the time the click on Command5 returns it has been used
        // and closed, and the dialog's boxes can be read.
        KorvadPrintFixture f;
        QString desde, prueba;
        bool bloque = false, abierto = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Command5, Qt::LeftButton);
            desde = d.Desde->text();
            bloque = d.Option2[1]->isChecked();
            abierto = d.Desde->isEnabled();
            prueba = d.prueba->text();
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &l) {
            auto *part = l.findChild<QLineEdit *>(QStringLiteral("part"));
            KorvadPrintFixture::escribe(part, QStringLiteral("5"));
            // The search comes first, since the two buttons after it hand the sheet it found to
            // the dialog. Command1 then closes the locator.
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("Buscar")), Qt::LeftButton);
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
            QTest::mouseClick(l.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        }));
        eligeImprimir(*f.main);
        // 7 participations: 5 is the second slip of sheet 2.
        QCOMPARE(desde, QStringLiteral(" 2"));
        QVERIFY(bloque);
        QVERIFY(abierto);
        QCOMPARE(prueba, QStringLiteral("2"));
    }

    // "Part. por página" pictures the three slips of the A4 sheet, whole inside its
    // frame; a double click on the frame opens the page locator beside the dialog.
    void pagePictureAndItsDoubleClick()
    {
        // Unlike the locator of Command5, the one opened by the double click does not hold up the
        // dialog, so the lambda goes on and can look at both windows at once.
        KorvadPrintFixture f;
        QRect frame, picture;
        int ink = 0;
        bool locatorOpen = false, dialogStillOpen = false, again = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d.window));
            QVERIFY(d.Frame5->isVisible());
            frame = d.Frame4->rect();
            picture = d.Frame5->geometry();
            const QImage shot = d.Frame5->grab().toImage();
            // Counts the dark pixels of the picture as painted; an empty frame would have the
            // right size and still fail.
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    ink += qGray(shot.pixel(x, y)) < 128;
            testsupport::grabForLooking(d.window, QStringLiteral("korvad_Imprimir_paginas"));
            // The first double click lands on the picture, which covers part of the frame, and the
            // second near the frame's corner, outside it. Both must reach the same handler.
            QTest::mouseDClick(d.Frame5, Qt::LeftButton, {}, d.Frame5->rect().center());
            participation::localizar *l = d.localizadorAbierto();
            locatorOpen = l && l->isVisible();
            dialogStillOpen = d.window.isVisible();
            QTest::mouseDClick(d.Frame4, Qt::LeftButton, {}, QPoint(frame.width() - 8, frame.height() - 8));
            // The second double click brings up the same locator instead of adding another, which
            // the count of children confirms.
            again = d.localizadorAbierto() == l &&
                    d.window.findChildren<participation::localizar *>().size() == 1;
            if (l)
                QTest::mouseClick(l->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        // The least size wanted, so that the three slips can be made out. The message gives the
        // measured one.
        QVERIFY2(picture.width() >= 50 && picture.height() >= 60,
                 qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
        QVERIFY(frame.contains(picture));
        // Three rectangles' outlines.
        QVERIFY2(ink > 3 * 2 * (40 + 15), qPrintable(QString::number(ink)));
        QVERIFY(locatorOpen);
        QVERIFY(dialogStillOpen);
        QVERIFY(again);
    }

    // "Configurar": the print set-up on the program's printer, until it gives A4.
    void printSetup()
    {
        KorvadPrintFixture f;
        platform::ScriptedPrintSetup::Answer a3;
        a3.paperSize = platform::paper::A3;
        platform::ScriptedPrintSetup::Answer a4;
        a4.paperSize = platform::paper::A4;
        a4.printer = QStringLiteral("Oficina");
        // The first click uses both answers: A3 is refused with a message and the set-up comes
        // back for A4. The second click finds no answer left, which counts as cancelled. That
        // makes 3 showings in all.
        f.printSetup->answers = {a3, a4};
        QString dispositivo, trasCancelar;
        bool tres = false;
        f.enDialogo([&](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            dispositivo = d.Label10->text();
            // isVisibleTo() asks whether the picture would be seen with its window, whatever the
            // state of the window itself.
            tres = d.Frame5->isVisibleTo(&d.window);
            QTest::mouseClick(d.Command1, Qt::LeftButton); // cancelled: nothing changes
            trasCancelar = d.Label10->text();
            QTest::mouseClick(d.Cancelar, Qt::LeftButton);
        });
        eligeImprimir(*f.main);
        QCOMPARE(f.printSetup->shown, 3);
        const auto m = f.mensajes();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].title, QStringLiteral("ATENCION"));
        QCOMPARE(m[0].text, QStringLiteral("Este tamaño de papel no está permitido, sólo se permite A4."));
        QCOMPARE(dispositivo, QStringLiteral("Oficina"));
        QCOMPARE(trasCancelar, QStringLiteral("Oficina"));
        QVERIFY(tres);
        QCOMPARE(f.app.printer().deviceName(), QStringLiteral("Oficina"));
    }

    // A set-up left on A3 when it was cancelled: nothing is drawn, the job is dropped
    // and the record stays unfinished.
    void paperChangedInTheDialog()
    {
        // The dialog is accepted while the printer is still on A3, so the paper has to be checked
        // once more when the run starts to draw.
        KorvadPrintFixture f;
        platform::ScriptedPrintSetup::Answer a3;
        a3.paperSize = platform::paper::A3;
        f.printSetup->answers = {a3}; // then cancelled
        f.enDialogo([](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
        });
        // Queued after the dialog's answer because the message appears while its lambda is still
        // in the set-up.
        f.dialogs.answer(platform::vb::vbOK); // the A4-only message
        f.continuar();
        eligeImprimir(*f.main);
        const auto m = f.mensajes();
        // The first message is the set-up's refusal of A3, the second the run's own, the same that
        // refusals() meets before the dialog.
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[1].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        QCOMPARE(m[1].text, QStringLiteral("Atención: El tamaño de papel no es el apropiado"));
        QVERIFY(f.numerosPorPagina().isEmpty());
        QCOMPARE(llamadas(f, PrintCall::EndDoc), 0);
        // The record had been appended by the time the paper was checked, so it exists and must
        // not be marked as finished.
        QVERIFY(!f.registro(2).Resultado);
        QVERIFY(!door(*f.main).ImpresionEnCurso);
    }

    // End to end through CUPS and cups-pdf: a three-sheet lottery run, every page read back.
    void cupsPdfRunReadsBack()
    {
        // Needs a real print queue, so the test is skipped, not failed, on a machine without one.
        if (!testsupport::cupsPdfQueueReachable())
            QSKIP(testsupport::noCupsPdfQueue);
        KorvadPrintFixture f;
        // The process number keeps the output apart from that of other runs in the same queue. The
        // time taken below, before printing, serves to leave out older files.
        const QString docName = QStringLiteral("tst_korvad_print_%1").arg(QCoreApplication::applicationPid());
        auto backend = std::make_unique<platform::CupsBackend>(testsupport::cupsPdfQueue);
        backend->setDocName(docName);
        f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        f.main->datos.Total = 27;
        f.main->datos.Coste = 3;
        // Base 1 plus 9 participations is 10, two digits, and the leading zero adds a third, so
        // the numbers read 001 to 009.
        f.main->datos.concero = true;
        const QDateTime since = QDateTime::currentDateTime();
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(f.mensajes().isEmpty());
        QVERIFY(f.registro(2).Resultado);

        const QString pdf = testsupport::waitForCupsPdf(docName, since);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(testsupport::pdfPageCount(pdf), 3);
        // Sheet s carries s, s + 3 and s + 6, each in both number places.
        for (int s = 1; s <= 3; ++s) {
            const QString n = QString::number(s);
            // The first and last page are both set to n, so the text is that of one sheet and a
            // number printed on the wrong one is noticed.
            const QString text = testsupport::runTool(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                       QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            for (int j = 0; j < 3; ++j) {
                // For sheet 2 this looks for 002, 005 and 008. The width of 3 is the zero format
                // worked out above.
                const QString numero = QStringLiteral("Nº %1").arg(s + 3 * j, 3, 10, QLatin1Char('0'));
                QVERIFY2(text.count(numero) == 2,
                         qPrintable(numero + QStringLiteral(" on page ") + n + text));
            }
            // The label stands once on each slip, so three of them show that the sheet is full.
            QVERIFY2(text.count(QStringLiteral("Depositario:")) == 3, qPrintable(text));
        }
        // For a look beside the slip on the screen.
        if (qEnvironmentVariableIsSet("KORVAD_KEEP_PDF")) {
            // QFile::copy() does not overwrite, so a PDF kept earlier under that name has to be
            // removed first. The picture of the window goes beside it with ".png" added.
            QFile::copy(pdf, qEnvironmentVariable("KORVAD_KEEP_PDF"));
            f.main->grab().save(qEnvironmentVariable("KORVAD_KEEP_PDF") + QStringLiteral(".png"));
        }
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_korvad_print)
#include "tst_korvad_print.moc"
