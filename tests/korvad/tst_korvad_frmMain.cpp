// Korvad's main window as it opens: the default slip at its place, the record's start
// values, the font lists, and a wizard's second initialisation.

#include "frmMain_test_door.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QtTest>

namespace {

// Expected places are written as left, top, width and height in twips, 1440 to the inch, and the
// door turns them into pixels. The tables therefore hold design units and no pixel counts.
QRect twips(int l, int t, int w, int h)
{
    return korvad::frmMainTestDoor::pixelsOf(l, t, w, h);
}

// The window belongs to the fixture's app, so the returned reference is good only while f lives.
// Tests that ask isVisible() need this call first: a child of a hidden window reports false
// whatever its own state.
korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.showNormal();
    // QVERIFY leaves its function with a bare return, which won't compile where a reference must
    // be returned; the lambda gives it a void function to leave. A failed wait is recorded, but
    // the caller still gets the window and goes on.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

} // namespace

// Each test function builds its own KorvadFixture, so what one does to the window or the record
// can't reach the next.
class tst_korvad_frmMain : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs this with the test by the _data suffix and runs the test once per row, each
    // time on a new window. Values must follow the column order and have the exact column type: a
    // size is written 9.0, since a plain 9 would be an int.
    void boxesAtTheirPlaceWithTheirText_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("alignment");
        const int c = Qt::AlignHCenter, l = Qt::AlignLeft;
        QTest::newRow("0") << 0 << twips(6600, 3150, 4875, 540) << "FECHAS"
                           << "Arial" << 9.0 << false << true << c;
        // The -1 means that no alignment is compared for this box. It is also the one row expected
        // to be marked as justified.
        QTest::newRow("1") << 1 << twips(6555, 2580, 4965, 540)
                           << "         El portador de la presente participación interesa la cantidad de 500 "
                              "pesetas en  la cobinación indicada."
                           << "Arial" << 10.0 << false << false << -1;
        QTest::newRow("3") << 3 << twips(6645, 4830, 2565, 375) << "Son 600 Ptas."
                           << "Arial" << 16.0 << true << false << c;
        QTest::newRow("5") << 5 << twips(6690, 5580, 4830, 255)
                           << "Todo talón roto o enmendado será nulo. Caduca a los tres meses."
                           << "Arial" << 8.5 << false << false << c;
        QTest::newRow("6") << 6 << twips(3540, 4065, 2685, 1770) << "Publicidad"
                           << "Times New Roman" << 16.0 << false << false << c;
        QTest::newRow("7") << 7 << twips(532, 4320, 2220, 375) << "Son 600 Ptas."
                           << "Arial" << 14.5 << true << false << c;
        QTest::newRow("9") << 9 << twips(9975, 3930, 1305, 255) << "Nº xxxxxxxx"
                           << "Times New Roman" << 12.0 << false << true << c;
        QTest::newRow("12") << 12 << twips(9435, 4695, 2055, 615) << "Depositario:"
                            << "Arial" << 8.5 << false << false << l;
        QTest::newRow("13") << 13 << twips(6195, 7875, 4665, 240) << "Caja de libre elección"
                            << "Arial" << 8.5 << false << false << l;
    }
    void boxesAtTheirPlaceWithTheirText()
    {
        QFETCH(int, box);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, alignment);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        auto *b = w.RichTextBox2[std::size_t(box)];
        QVERIFY(b->isVisible());
        QCOMPARE(b->frameOnSurface(), place);
        QCOMPARE(b->toPlainText(), text);
        // The Sel getters may return no value. Each fallback is chosen to miss the expected value:
        // an empty name or a size of 0 matches no row, and !bold turns a row expecting false into
        // true, so a missing value fails the test.
        QCOMPARE(b->SelFontName().value_or(QString()), font);
        QCOMPARE(b->SelFontSize().value_or(0), size);
        QCOMPARE(b->SelBold().value_or(!bold), bold);
        QCOMPARE(b->SelItalic().value_or(!italic), italic);
        // The mask drops the vertical bits, which would otherwise spoil the comparison with a
        // purely horizontal flag.
        if (alignment >= 0)
            QCOMPARE(int(b->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(door(w).CajaJustificada[std::size_t(box)], box == 1);
    }

    void picturesBlocksAndCaption()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QCOMPARE(w.windowTitle(), QStringLiteral("Korvad v4.0"));
        QCOMPARE(door(w).Image1->geometry(), twips(3630, 1245, 2505, 2745));
        QCOMPARE(door(w).Image2->geometry(), twips(6510, 1215, 5130, 675));
        QCOMPARE(door(w).Image3->geometry(), twips(2775, 1605, 480, 3780));
        // This is the picture's own size in pixels, which is independent of the box that shows it.
        QCOMPARE(door(w).Image1->picture().toImage().size(), QSize(200, 150));
        QVERIFY(door(w).Image2->picture().isNull() && door(w).Image3->picture().isNull());
        QVERIFY(!door(w).Image4->isVisible() && !door(w).Image5->isVisible());
        // No pools block stands on the new slip: blank, they would cover its logo.
        for (QWidget *b : {door(w).MATRIZ_AP, door(w).MATRIZ_RES, door(w).BOLETO_AP, door(w).BOLETO_RES,
                           door(w).Matriz_Plq, door(w).Boleto_Plq, door(w).Boleto_eq})
            QVERIFY(!b->isVisible());
        QCOMPARE(door(w).Label1[0]->text(), QStringLiteral("Línea de referencia para impresoras INKJECT"));
        QCOMPARE(door(w).Label1[1]->text(), QStringLiteral("Línea de referencia para impresoras LÁSER"));
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [Nuevo]"));
        QCOMPARE(door(w).Label7->text(), QString());
        // The cover panel is in place, and out of the way until a wizard is prepared.
        QCOMPARE(door(w).Frame1->x(), 0);
        QVERIFY(!door(w).Frame1->isVisible());
        QCOMPARE(door(w).shapes.size(), std::size_t(8));
        QCOMPARE(door(w).lines.size(), std::size_t(9));
    }

    void recordStartsAsNew()
    {
        KorvadFixture f;
        korvad::frmMain &w = f.app.frmMainForm();
        QCOMPARE(w.datosParticipacion(), korvad::datosIniciales());
        // These are centimetres taken from Image1's default box, with 1440 / 2.54 = 566.93 twips
        // to the centimetre: width 2505 gives 4.419, height 2745 gives 4.842 and left 3630 gives
        // 6.403.
        QVERIFY(std::abs(w.datosParticipacion().ancho - 4.419) < 0.001);
        QVERIFY(std::abs(w.datosParticipacion().alto - 4.842) < 0.001);
        QVERIFY(std::abs(w.datosParticipacion().LEF - 6.403) < 0.001);
        QVERIFY(!door(w).ImpresionEnCurso);
        QCOMPARE(door(w).CajaArrastrada, 100);
        QCOMPARE(door(w).LimiteDerecho, 21.0);
        QCOMPARE(door(w).LimiteInferior, 14.0);
    }

    // The lists are filled once; a wizard's second call finds them full and leaves the
    // closed checks window closed.
    void fontListsFilledOnce()
    {
        KorvadFixture f;
        korvad::frmMain &w = f.app.frmMainForm();
        // The number of families depends on the machine, so it is asked for here and not written
        // as a constant.
        const int fonts = int(QFontDatabase::families().size());
        QCOMPARE(door(w).Combo1->count(), fonts);
        // Sizes run from 6 to 100 inclusive, 100 - 6 + 1 = 95 entries, so index 94 holds 6 + 94 =
        // 100.
        QCOMPARE(door(w).Combo2->count(), 95);
        QCOMPARE(door(w).Combo2->itemText(0), QStringLiteral("6"));
        QCOMPARE(door(w).Combo2->itemText(94), QStringLiteral("100"));
        QCOMPARE(door(w).Combo2->currentText(), QStringLiteral("9"));
        QCOMPARE(door(w).Combo1->currentText(), QStringLiteral("Arial"));

        // The window must be unloaded before the second call, or agenteLoaded() below would tell
        // nothing about whether Form_Initialize loads it.
        f.app.helpers().unloadAgente();
        w.datosParticipacion().TIPOAS = true;
        // Set to true so that the false found afterwards can only come from Form_Initialize.
        w.datosParticipacion().modifica = true;
        w.Form_Initialize();
        QCOMPARE(door(w).Combo1->count(), fonts);
        // A second fill that appended would give 190 here.
        QCOMPARE(door(w).Combo2->count(), 95);
        QVERIFY(!f.app.helpers().agenteLoaded());
        QCOMPARE(w.datosParticipacion().filtro, QStringLiteral("Archivo de quinielas |*.MPQ"));
        QVERIFY(!w.datosParticipacion().modifica);
        const QStringList log = f.app.helpers().resumen().lines();
        // count() matches whole lines: one from the window's opening, one from the explicit call
        // above.
        QCOMPARE(
            log.count(QStringLiteral(
                "------------------>> SISTEMA Korvad INICIALIZADO // ARCHIVO:Nuevo <<------------------")),
            2);
    }

    // A logo box the design moved keeps its place; the placeholder comes back into it.
    void reinitialisingKeepsTheLogoBox()
    {
        KorvadFixture f;
        korvad::frmMain &w = f.app.frmMainForm();
        // Only the size matters here: 10 by 10 can't be confused with the 200 by 150 placeholder
        // expected after the call.
        door(w).Image1->setPicture(platform::Picture::fromImage(QImage(10, 10, QImage::Format_RGB32)));
        // The cast picks QWidget's own setGeometry, which isn't virtual, whatever the picture
        // class may declare under that name.
        static_cast<QWidget *>(door(w).Image1)->setGeometry(twips(3000, 1500, 1500, 1200));
        w.Form_Initialize();
        QCOMPARE(door(w).Image1->geometry(), twips(3000, 1500, 1500, 1200));
        QCOMPARE(door(w).Image1->picture().toImage().size(), QSize(200, 150));
        // The record must follow the moved box, not the default one: 1500 twips is 2.646 cm and
        // 3000 is 5.292 cm. The tolerance of 0.001 cm is about half a twip.
        QVERIFY(std::abs(w.datosParticipacion().ancho - 1500 / (1440 / 2.54)) < 0.001);
        QVERIFY(std::abs(w.datosParticipacion().LEF - 3000 / (1440 / 2.54)) < 0.001);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it,
// as the last line does.
QTEST_MAIN(tst_korvad_frmMain)
#include "tst_korvad_frmMain.moc"
