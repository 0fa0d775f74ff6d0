// The pool wizard's "Aceptar" on Korvad's main window: the rules' warnings, the
// applied bet, the prices replaced in place without counting as a change, the
// numbering placeholder, the logo (a picture that fails to load keeps the old one),
// the advertiser box and the system's pictures; a failing operation is logged once
// and the rest still runs.

#include "frmMain_test_door.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/pool_wizard/aplica_quiniela.h"
#include "korvad/pool_wizard/importes_asistente.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"
#include "platform/picture_box.h"

#include <QLabel>
#include <QtTest>

using korvad::CasillasJornada;
using korvad::indiceUnido;
using korvad::PanelQuiniela;
using korvad::ReglasAsistente;

namespace {

// Gives the main window shown and set to pools, the state in which most tests here start. The
// reference belongs to the fixture's application, so the fixture must outlive it.
korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.show();
    // QVERIFY leaves with a plain return, which a function returning a reference cannot have,
    // hence the lambda. A failure marks the test as failed but the lines below still run.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    f.app.helpers().resumen();
    w.datos.TIPOAS = true;
    return w;
}

// Keeps only the questions titled ATENCION, in the order they were asked, so a test can compare
// the sequence of warnings and not just their presence.
QStringList avisos(const platform::ScriptedDialogs &d)
{
    QStringList r;
    for (const auto &q : d.questions)
        if (q.title == QStringLiteral("ATENCION"))
            r << q.text;
    return r;
}

// Builds a bet with sign 1 on all 15 matches, indices 11, 21 up to 151, and the first enSistema
// matches put in the system. No condition is marked, which the rule about conditions relies on.
// enSistema is used as an index without a check, so keep it within the matches.
CasillasJornada dobles(std::int16_t sistema, int enSistema)
{
    CasillasJornada c;
    c.sistema = sistema;
    for (int p = 1; p <= 15; ++p)
        c.C_pronos[std::size_t(indiceUnido(p, 1))] = true;
    for (int p = 1; p <= enSistema; ++p)
        c.C_PC[std::size_t(p)] = true;
    c.Text1 = QStringLiteral("Jornada 20");
    return c;
}

// The panel holds its prices as text, as typed. CosteTotal is derived here so that it agrees with
// the other two: "2.5" and "0.5" give "3".
PanelQuiniela precios(const QString &total, const QString &coste, const QString &donativo)
{
    PanelQuiniela p;
    p.Total = total;
    p.Coste = coste;
    p.Donativo = donativo;
    p.CosteTotal =
        QString::number(korvad::importes::numeroInicial(coste) + korvad::importes::numeroInicial(donativo));
    return p;
}

// These texts are compared whole with the dialogs' text, so a change of wording in the wizard has
// to be repeated here.
const QString kNo = QStringLiteral("No ha elegido ningún partido para el sistema.");
const QString kPocos =
    QStringLiteral("Ha elegido un número de partidos para el sistema inferior al establecido.");
const QString kMuchos = QStringLiteral("Ha elegido demasiados partidos para el sistema.");
const QString kCond = QStringLiteral("Debería seleccionar al menos una condición.");

} // namespace

// Each test builds its own fixture or dialogs, so no window, bet or log carries over from one to
// the next.
class tst_aplica_quiniela : public QObject {
    Q_OBJECT
private slots:
    // Columns run in the order rules on, system, matches in the system, the limit, conditions
    // shown, expected warnings, and whether the verification callback runs.
    void ruleWarnings_data()
    {
        QTest::addColumn<bool>("CCR");
        QTest::addColumn<int>("sistema");
        QTest::addColumn<int>("enSistema");
        QTest::addColumn<int>("PXPS");
        QTest::addColumn<bool>("TablaCond");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<bool>("verifica");
        QTest::newRow("rules off") << false << 1 << 0 << 10 << true << QStringList{} << false;
        // With system 0 an empty set of system matches brings no warning; only the missing
        // condition does.
        QTest::newRow("simple, conditions shown")
            << true << 0 << 0 << 10 << true << QStringList{kCond} << true;
        QTest::newRow("no match in the system") << true << 1 << 0 << 10 << false << QStringList{kNo} << true;
        // The limit is checked apart from the empty case: 0 matches is more than -1, so two
        // warnings appear. The one about too few does not join them, since none at all has its own
        // text.
        QTest::newRow("none, and a negative limit")
            << true << 2 << 0 << -1 << false << QStringList{kNo, kMuchos} << true;
        QTest::newRow("below the minimum") << true << 3 << 1 << 10 << false << QStringList{kPocos} << true;
        // Two matches are enough for system 1, and the next row shows that 10 against a limit of
        // 10 still passes; 11 is the first count refused.
        QTest::newRow("the minimum itself") << true << 1 << 2 << 10 << false << QStringList{} << true;
        QTest::newRow("the maximum itself") << true << 1 << 10 << 10 << false << QStringList{} << true;
        QTest::newRow("above the maximum") << true << 1 << 11 << 10 << false << QStringList{kMuchos} << true;
    }
    void ruleWarnings()
    {
        QFETCH(bool, CCR);
        QFETCH(int, sistema);
        QFETCH(int, enSistema);
        QFETCH(int, PXPS);
        QFETCH(bool, TablaCond);
        QFETCH(QStringList, esperados);
        QFETCH(bool, verifica);
        platform::ScriptedDialogs dialogs;
        ReglasAsistente r;
        r.ReglaCCR = CCR;
        r.ReglaPXPS = std::int16_t(PXPS);
        int verificaciones = 0;
        // The callback only counts its calls. It is expected once whenever the rules are on, also
        // after a warning, and not at all with them off.
        korvad::compruebaReglas(dialogs, dobles(std::int16_t(sistema), enSistema), TablaCond, r,
                                [&] { ++verificaciones; });
        QCOMPARE(avisos(dialogs), esperados);
        QCOMPARE(verificaciones, verifica ? 1 : 0);
        // Runs over all the questions, not just those titled ATENCION, so a dialog with another
        // icon is caught too.
        for (const auto &q : dialogs.questions)
            QCOMPARE(q.icon, platform::vb::vbExclamation);
    }

    void appliedBetAndSlip()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        korvad::DatosParticipacion &d = w.datos;
        // The acceptance looks for these old prices in the boxes, so they must be set first. 500
        // is the cost and 500 + 100 = 600 the sum; they become 2.5 and 3.
        d.Coste = 500;
        d.Donativo = 100;
        // Starts from false so that the true found at the end can only come from this acceptance.
        d.modifica = false;
        CasillasJornada c = dobles(1, 3);
        // Match 3 now carries signs 1 and 2, indices 31 and 32, while 33 stays unmarked. The
        // condition below, count 2 group 1, lands at 21.
        c.C_pronos[std::size_t(indiceUnido(3, 2))] = true;
        c.cond[std::size_t(indiceUnido(2, 1))] = true;
        c.meq = true;
        PanelQuiniela p = precios(QStringLiteral("3000"), QStringLiteral("2.5"), QStringLiteral("0.5"));
        p.TablaCond = true;
        // With Check1 off the advertiser's box is written again, and the call sets the flag in the
        // caller's panel, so the panel is passed as a variable and read afterwards.
        p.Check1 = false;
        p.amodifica = true;
        p.anunciante.tel = QStringLiteral("912345678");
        korvad::AceptarQuiniela(f.app, c, p, ReglasAsistente{}, {});

        korvad::Module1 &m = f.app.module1();
        QVERIFY(m.TablaDeCond);
        QCOMPARE(m.MostrarEquipos, std::int16_t(1));
        QVERIFY(m.TablaPronosticos[32] && m.TablaPronosticos[31] && !m.TablaPronosticos[33]);
        QVERIFY(m.TablaCondiciones[21]);
        QVERIFY(m.PartidosSistema[3] && !m.PartidosSistema[4]);
        QVERIFY(d.modo);
        QCOMPARE(d.NumeJor, QStringLiteral("Jornada 20"));
        QCOMPARE(d.Coste, 2.5);
        QCOMPARE(d.Donativo, 0.5);
        QCOMPARE(d.Total, 3000.0);
        // The old prices replaced in place: 500 in box 1, 600 in boxes 3 and 7.
        QVERIFY2(w.RichTextBox2[1]->Text().contains(QStringLiteral(" 2.5 ")),
                 qPrintable(w.RichTextBox2[1]->Text()));
        QCOMPARE(w.RichTextBox2[3]->Text(), QStringLiteral("Son 3 Ptas."));
        QCOMPARE(w.RichTextBox2[7]->Text(), QStringLiteral("Son 3 Ptas."));
        // 3000 / 2.5 = 1200: the donation takes no part in the division. The placeholder has one x
        // more than the count has digits, here five for four digits.
        QCOMPARE(w.RichTextBox2[8]->Text(), QStringLiteral("Nº xxxxx")); // 1200 participations
        QCOMPARE(w.RichTextBox2[11]->Text(), QStringLiteral("Jornada 20"));
        // The grid of the system with the teams' ticket copy.
        QVERIFY(door(w).BOLETO_AP->textos().contains(QStringLiteral("P A R T I D O S")));
        QVERIFY(door(w).MATRIZ_RES->isVisible());
        // A telephone alone: one line, and a break after it.
        QCOMPARE(w.RichTextBox2[6]->Text(), QStringLiteral("Tel. 912345678\r\n"));
        QCOMPARE(d.anunciante.tel, QStringLiteral("912345678"));
        QVERIFY(p.Check1);
        // The replacements do not count as a change; the wizard's flag does.
        QVERIFY(d.modifica);
        QVERIFY(!door(w).Image2->picture().isNull());
    }

    // Shows how the total and the price decide the length of the numbering placeholder, one x more
    // than the digits of total / price.
    void placeholder_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("coste");
        QTest::addColumn<QString>("marcador");
        // A price of 0 cannot divide the total, so the placeholder falls back to a single x.
        QTest::newRow("price 0") << "1500"
                                 << "0"
                                 << "Nº x";
        // 1500 / 500 = 3, one digit, hence two x; the last row gives 30, two digits, hence three.
        QTest::newRow("1500 / 500") << "1500"
                                    << "500"
                                    << "Nº xx";
        // The quotient 2.5 is rounded to 2, still one digit.
        QTest::newRow("2500 / 1000, half to even") << "2500"
                                                   << "1000"
                                                   << "Nº xx";
        QTest::newRow("15000 / 500") << "15000"
                                     << "500"
                                     << "Nº xxx";
    }
    void placeholder()
    {
        QFETCH(QString, total);
        QFETCH(QString, coste);
        QFETCH(QString, marcador);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.datos.modifica = false;
        PanelQuiniela p = precios(total, coste, QStringLiteral("0"));
        korvad::AceptarQuiniela(f.app, dobles(0, 0), p, ReglasAsistente{}, {});
        QCOMPARE(w.RichTextBox2[8]->Text(), marcador);
        // Boxes 8 and 9 both carry the numbering and must get the same placeholder.
        QCOMPARE(w.RichTextBox2[9]->Text(), marcador);
        // The panel's amodifica is not set here, so writing into the boxes must leave the flag
        // false.
        QVERIFY(!w.datos.modifica);
    }

    void systemPictures()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        PanelQuiniela p = precios(QStringLiteral("1500"), QStringLiteral("500"), QStringLiteral("0"));
        korvad::AceptarQuiniela(f.app, dobles(1, 3), p, ReglasAsistente{}, {});
        // The pixmaps are turned into images because QImage compares by content. This one is kept
        // for the second acceptance below.
        const QImage qcond = door(w).Image2->picture().toImage();
        QCOMPARE(qcond, korvad::imagenSistema(QStringLiteral("QCOND")).toImage());
        QCOMPARE(door(w).Image3->picture().toImage(),
                 korvad::imagenSistema(QStringLiteral("QCOND90")).toImage());
        // "Personalizado.." keeps the pictures the slip has.
        korvad::AceptarQuiniela(f.app, dobles(4, 3), p, ReglasAsistente{}, {});
        // Run on the same window on purpose: system 4 has to find the pictures left by system 1
        // and leave them there.
        QCOMPARE(door(w).Image2->picture().toImage(), qcond);
    }

    void failingLogoKeepsTheOldOne()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        korvad::DatosParticipacion &d = w.datos;
        // The file name and the picture are both taken before the call; a failed load must change
        // neither, or the slip would show one logo and name another.
        const QString antes = d.ficheroIMG;
        const QImage imagen = door(w).Image1->picture().toImage();
        PanelQuiniela p = precios(QStringLiteral("1500"), QStringLiteral("500"), QStringLiteral("0"));
        p.LogoCambiado = true;
        // A path to a file that does not exist, which makes the load fail while the rest of the
        // panel is valid.
        p.logo = f.programFile(QStringLiteral("no existe.bmp"));
        // The log may already hold lines, so the test counts from here: exactly one more means the
        // failure was logged once.
        const int lineas = int(f.app.helpers().resumen().lines().size());
        korvad::AceptarQuiniela(f.app, dobles(0, 0), p, ReglasAsistente{}, {});
        QCOMPARE(d.ficheroIMG, antes);
        QCOMPARE(door(w).Image1->picture().toImage(), imagen);
        QVERIFY(door(w).Image1->isVisible());
        const QStringList log = f.app.helpers().resumen().lines();
        QCOMPARE(log.size(), lineas + 1);
        QVERIFY(log.last().startsWith(QStringLiteral("Error: [ 53]")));
        QVERIFY(
            log.last().endsWith(QStringLiteral("..¿Cuando? Al cargar un archivo o modelo para quinielas.")));
        // The operations after it ran.
        QCOMPARE(w.RichTextBox2[8]->Text(), QStringLiteral("Nº xx"));
        QCOMPARE(d.NumeJor, QStringLiteral("Jornada 20"));
    }

    // With Check1 on, box 6 keeps its text although the advertiser's data changed; the data itself
    // is still stored for the slip.
    void advertiserBoxLeftWithNop()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString caja6 = w.RichTextBox2[6]->Text();
        PanelQuiniela p = precios(QStringLiteral("1500"), QStringLiteral("500"), QStringLiteral("0"));
        p.anunciante.Razon = QStringLiteral("Peña");
        p.Check1 = true;
        korvad::AceptarQuiniela(f.app, dobles(0, 0), p, ReglasAsistente{}, {});
        QCOMPARE(w.RichTextBox2[6]->Text(), caja6);
        QCOMPARE(w.datos.anunciante.Razon, QStringLiteral("Peña"));
    }
    // Opening a pools file switches the window to pools even when the dialog is cancelled: the
    // lottery row starts with TIPOAS false and must still end with the pools filter.
    void openFile_data()
    {
        QTest::addColumn<bool>("TIPOAS");
        QTest::addColumn<bool>("elegido");
        QTest::newRow("pools, cancelled") << true << false;
        QTest::newRow("lottery, cancelled") << false << false;
        QTest::newRow("pools, chosen") << true << true;
    }
    void openFile()
    {
        QFETCH(bool, TIPOAS);
        QFETCH(bool, elegido);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.datos.TIPOAS = TIPOAS;
        w.datos.modifica = false;
        const QString rotulo = door(w).Label2->text();
        const QString archivo = f.programFile(QStringLiteral("archivos/Ejemplo.MPQ"));
        // The answer is queued before the call because the dialog takes it while the call runs. An
        // empty name stands for cancelling, and the function then returns false.
        f.dialogs.answer(platform::FileChoice{elegido ? archivo : QString(), 1});
        QCOMPARE(korvad::abreArchivoQuiniela(f.app), elegido);

        const auto &q = f.dialogs.questions.last();
        QCOMPARE(q.filter, QStringLiteral("Archivo de quinielas |*.MPQ"));
        QCOMPARE(q.initialFolder, f.app.programFolder() + QStringLiteral("\\archivos\\"));
        QVERIFY(w.datos.modo);
        QCOMPARE(w.datos.filtro, QStringLiteral("Archivo de quinielas |*.MPQ"));
        if (elegido) {
            QCOMPARE(w.datos.ficheroLOT, archivo);
            // The label shows only the last 51 characters of the path; a shorter path appears
            // whole, as right() returns all of it.
            QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [..") + archivo.right(51) + "]");
        } else {
            // After a cancel the caption must be the one read before the call.
            QCOMPARE(door(w).Label2->text(), rotulo);
        }
    }

    // Unlike opening a file, opening a model follows the kind the window already has: TIPOAS picks
    // both the model filter asked with and the file filter left afterwards.
    void openModel_data()
    {
        QTest::addColumn<bool>("TIPOAS");
        QTest::addColumn<bool>("elegido");
        QTest::addColumn<QString>("filtroModelo");
        QTest::addColumn<QString>("filtroDespues");
        QTest::newRow("pools, cancelled") << true << false << "Modelo básico para quinielas |*.QBS"
                                          << "Archivo de quinielas |*.MPQ";
        QTest::newRow("lottery, cancelled") << false << false << "Modelo básico para loterías |*.LBS"
                                            << "Archivo de lotería |*.MPL";
        QTest::newRow("pools, chosen") << true << true << "Modelo básico para quinielas |*.QBS"
                                       << "Archivo de quinielas |*.MPQ";
    }
    void openModel()
    {
        QFETCH(bool, TIPOAS);
        QFETCH(bool, elegido);
        QFETCH(QString, filtroModelo);
        QFETCH(QString, filtroDespues);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.datos.TIPOAS = TIPOAS;
        w.datos.modifica = false;
        // The model offered must be of the same kind as the window, so its extension follows
        // TIPOAS.
        const QString modelo = f.programFile(TIPOAS ? QStringLiteral("modelos/Basico.QBS")
                                                    : QStringLiteral("modelos/Basico.LBS"));
        const QString antes = w.datos.ficheroLOT;
        f.dialogs.answer(platform::FileChoice{elegido ? modelo : QString(), 1});
        korvad::abreModeloQuiniela(f.app);

        const auto &q = f.dialogs.questions.last();
        QCOMPARE(q.filter, filtroModelo);
        QCOMPARE(q.initialFolder, f.app.programFolder() + QStringLiteral("\\modelos\\"));
        QVERIFY(w.datos.modo);
        QCOMPARE(w.datos.filtro, filtroDespues);
        // The dialog asked in the models folder; its start folder must be back at the compositions
        // and its name empty, so that the model's path does not turn up at the next open or save.
        QCOMPARE(door(w).dlgCommonDialog.InitDir, f.app.programFolder() + QStringLiteral("\\archivos\\"));
        QVERIFY(door(w).dlgCommonDialog.FileName.isEmpty());
        // A model keeps the composition's name.
        QCOMPARE(w.datos.ficheroLOT, antes);
    }
};

QTEST_MAIN(tst_aplica_quiniela)
#include "tst_aplica_quiniela.moc"
