// What loading each wizard does to the main window's record.
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad_fixture.h"

#include <QCheckBox>
#include <QtTest>

// Each test takes its rows from the matching _data function, and each row builds a new
// KorvadFixture, so the record is set up afresh for every row.
class tst_wizard_shells : public QObject {
    Q_OBJECT
private slots:
    void loadingSetsTheKind_data()
    {
        QTest::addColumn<bool>("pools");
        QTest::addColumn<bool>("before");
        QTest::newRow("lottery wizard over pools") << false << true;
        QTest::newRow("lottery wizard over lottery") << false << false;
        QTest::newRow("pool wizard over lottery") << true << false;
        QTest::newRow("pool wizard over pools") << true << true;
    }
    void loadingSetsTheKind()
    {
        QFETCH(bool, pools);
        QFETCH(bool, before);
        KorvadFixture f;
        // The record is seeded with both the same and the opposite value: a load that merely kept
        // TIPOAS, or merely toggled it, would fail in two of the four rows.
        f.main.record.TIPOAS = before;
        QDialog &w = pools ? static_cast<QDialog &>(f.app.moduloadjuntoForm())
                           : static_cast<QDialog &>(f.app.form11Form());
        // Compared before show(), because asking the application for the form is already enough to
        // load it and write the record.
        QCOMPARE(f.main.record.TIPOAS, pools);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(),
                 pools ? QStringLiteral("Asistente para crear participaciones para quinielas")
                       : QStringLiteral("Asistente para crear participaciones de La Primitiva y "
                                        "Bono Loto"));
    }

    // The lottery wizard starts with the main window's change flag as its own and
    // its "NOP" boxes unticked; a fresh load takes the flag again.
    void lotteryWizardTakesTheChangeFlag_data()
    {
        QTest::addColumn<bool>("modifica");
        QTest::newRow("changed") << true;
        QTest::newRow("unchanged") << false;
    }
    void lotteryWizardTakesTheChangeFlag()
    {
        QFETCH(bool, modifica);
        KorvadFixture f;
        f.main.record.modifica = modifica;
        korvad::Form11 &w = f.app.form11Form();
        QCOMPARE(w.amodifica, modifica);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Check1, Qt::LeftButton);
        QVERIFY(w.Check1->isChecked());
        QVERIFY(!w.Check2->isChecked() && !w.Check3->isChecked());
        // The flag is flipped while the form is still loaded, so the value read after the unload
        // can only come from a new load. The reference w is not used after the unload; the form is
        // asked for again instead.
        f.main.record.modifica = !modifica;
        f.app.unloadForm11();
        QCOMPARE(f.app.form11Form().amodifica, !modifica);
        QVERIFY(!f.app.form11Form().Check1->isChecked());
    }
};

QTEST_MAIN(tst_wizard_shells)
#include "tst_wizard_shells.moc"
