/*
 * Runs print jobs through the main window's print command with scripted answers in place of a
 * user, and checks when the warning before a long run appears and what each way out of it does. A
 * helper sets up the job and queues the answer that fills in the print window; a test then queues
 * its answer to the warning and only after that starts printing. Results are read from the
 * recorded sheets, from the shared `datos` record and from the history file. Two tests skip the
 * run and try the choice of text and the buttons directly.
 */
#include "frmMain_test_door.h"
#include "participation/printing/aviso.h"
#include "print_fixture.h"
#include "support/printed_sheets.h"

#include <QtTest>

using namespace dalvora;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// These texts are compared whole with what the window shows, so the leading spaces count too.
const QString importante = QStringLiteral("  Va a imprimir una cantidad de hojas importante, por tanto sería "
                                          "conveniente realizar una HOJA DE PRUEBA "
                                          "para asegurarse de que el resultado se ajusta a sus necesidades.");
const QString recomienda = QStringLiteral(" Se recomienda realizar una HOJA DE PRUEBA.");
const QString muyImportante = QStringLiteral(
    "  Va a imprimir una cantidad de hojas muy importante, por tanto se recomienda que realice una HOJA DE "
    "PRUEBA para asegurarse de que el resultado se ajusta a sus necesidades.");
const QString bloques =
    QStringLiteral("  Además, para rangos tan amplios, se recomienda que realice las impresiones "
                   "por bloques para no sobrecalentar la impresora y no saturar el disco duro.");
const QString titulo = QStringLiteral("Agente de Impresión:  A V I S O");

int avisos(const PrintFixture &f)
{
    // Each comparison adds 0 or 1. Matching on kind and title keeps other questions of the same
    // run out of the count.
    int n = 0;
    for (const auto &q : f.dialogs.questions)
        n += q.kind == Kind::Modal && q.title == titulo;
    return n;
}

// A job of 600 sheets, four slips each, printed from sheet `desde` to `hasta`.
void rango(PrintFixture &f, int desde, int hasta)
{
    // 2400 slips at four a sheet make 600 sheets, so even the longest range used here, 1 to 502,
    // lies inside the job.
    f.main->datos.Total = 2400;
    f.main->datos.Coste = 1;
    // Captured by value, because the answer runs when the print window opens, after this function
    // has returned.
    f.enDialogo([=](Imprimir &d) {
        d.Option2[1]->setChecked(true);
        d.Desde->setText(QString::number(desde));
        d.Hasta->setText(QString::number(hasta));
        d.Aceptar->click();
    });
}

} // namespace

class tst_aviso : public QObject {
    Q_OBJECT
private slots:
    void textsFollowTheRange_data()
    {
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("texto1"); // empty: no warning
        QTest::addColumn<QString>("texto2");
        // The rows sit on both sides of the two limits, measured as last sheet minus first: 11 - 1
        // = 10 gives no warning, 12 - 1 = 11 the first text, 501 - 1 = 500 still the first, and
        // 502 - 1 = 501 the second.
        QTest::newRow("1 to 11") << 11 << QString() << QString();
        QTest::newRow("1 to 12") << 12 << importante << recomienda;
        QTest::newRow("1 to 501") << 501 << importante << recomienda;
        QTest::newRow("1 to 502") << 502 << muyImportante << bloques;
    }
    void textsFollowTheRange()
    {
        QFETCH(int, hasta);
        QFETCH(QString, texto1);
        QFETCH(QString, texto2);
        PrintFixture f;
        rango(f, 1, hasta);
        QString shown1, shown2;
        // Queued before printing starts, and only for rows that expect a warning.
        if (!texto1.isEmpty())
            f.enAviso(QStringLiteral("Command3"), &shown1, &shown2); // Abortar
        f.main->mnuFilePrint_Click();
        if (texto1.isEmpty()) {
            QCOMPARE(avisos(f), 0);
            QCOMPARE(int(testsupport::hojasImpresas(*f.recorder).size()), hasta);
            return;
        }
        QCOMPARE(avisos(f), 1);
        QCOMPARE(shown1, texto1);
        QCOMPARE(shown2, texto2);
        // Abortar: nothing printed, nothing recorded.
        QVERIFY(!f.main->datos.sigue);
        // Stricter than counting sheets: not one call may have reached the printer.
        QVERIFY(f.recorder->calls.isEmpty());
        QVERIFY(!QFile::exists(f.historial()));
    }

    void differenceNotCount_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<int>("form"); // 0 none, 1 importante, 2 muy importante
        QTest::newRow("10") << 10.0 << 0;
        // Whole sheets cannot tell "more than 10" from "at least 11"; the halves pin the limits at
        // 10 and 500 themselves.
        QTest::newRow("10.5") << 10.5 << 1;
        QTest::newRow("500") << 500.0 << 1;
        QTest::newRow("500.5") << 500.5 << 2;
        QTest::newRow("negative") << -20.0 << 0;
    }
    void differenceNotCount()
    {
        QFETCH(double, d);
        QFETCH(int, form);
        const auto t = aviso::textosPara(d);
        // No value means no warning, so the text is compared only when there is one.
        QCOMPARE(t.has_value(), form != 0);
        if (t)
            QCOMPARE(t->esesto1, form == 1 ? importante : muyImportante);
    }

    void testSheetInsteadOfTheRange()
    {
        PrintFixture f;
        rango(f, 1, 12);
        f.enAviso(QStringLiteral("Command1")); // HOJA DE PRUEBA
        f.main->mnuFilePrint_Click();
        QVERIFY(f.main->datos.hojaprueba);
        // Sheet 1 alone: it carries participation 1 at its top.
        const QList<testsupport::HojaImpresa> hojas = testsupport::hojasImpresas(*f.recorder);
        QCOMPARE(int(hojas.size()), 1);
        QCOMPARE(hojas[0].numeros.value(0), 1);
        // The record is read back from the file: it must hold the range really printed, 1 to 1,
        // and not the 1 to 12 asked for.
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
    void continueOrCloseGoesOn()
    {
        QFETCH(bool, close);
        PrintFixture f;
        rango(f, 1, 12);
        // Closing the window without choosing a button must count as going on, so both rows expect
        // all 12 sheets.
        if (close)
            f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) { d.close(); }));
        else
            f.enAviso(QStringLiteral("Command2"));
        f.main->mnuFilePrint_Click();
        QVERIFY(!f.main->datos.hojaprueba);
        QVERIFY(f.main->datos.sigue);
        QCOMPARE(int(testsupport::hojasImpresas(*f.recorder).size()), 12);
    }

    void buttonsSetTheRecord()
    {
        PrintFixture f;
        frmMain &m = *f.main;
        m.datos.hojaprueba = false;
        m.datos.sigue = true;
        {
            aviso w(m.ventanaImpresion());
            w.show();
            w.Command1->click();
            QVERIFY(!w.isVisible());
            QVERIFY(m.datos.hojaprueba);
            QVERIFY(m.datos.sigue);
        }
        {
            // Only this flag needs resetting: `sigue` was just seen to be still true, so the
            // change made by the next click will show.
            m.datos.hojaprueba = false;
            aviso w(m.ventanaImpresion());
            w.show();
            w.Command3->click();
            QVERIFY(!m.datos.sigue);
            QVERIFY(!m.datos.hojaprueba);
        }
        QCOMPARE(aviso(m.ventanaImpresion()).windowTitle(), titulo);
    }
};

QTEST_MAIN(tst_aviso)
#include "tst_aviso.moc"
