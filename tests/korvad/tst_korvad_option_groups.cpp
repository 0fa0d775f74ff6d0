// Every window of Korvad with option buttons, opened as the user opens it: each set of
// options is one choice, and a click on an option touches no other set. In the lottery
// wizard the game options sit in a frame of the window that holds the donation's
// "Si" / "No", which once made the two sets one.

#include "form11_test_door.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad_print_fixture.h"
#include "moduloadjunto_test_door.h"
#include "support/option_groups.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

using platform::ScriptedDialogs;

namespace {

void clickTab(QTabBar *bar, int i)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    QCOMPARE(bar->currentIndex(), i);
}

void clickOption(QRadioButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

QString faults(const testsupport::OptionWalk &w)
{
    return w.faults.join(QLatin1Char('\n'));
}

} // namespace

class tst_korvad_option_groups : public QObject {
    Q_OBJECT
private slots:
    // The eight games, then "Si" / "No".
    void lotteryWizard()
    {
        KorvadFixture f;
        korvad::Form11 &w = f.app.form11Form();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const testsupport::OptionWalk walk = testsupport::walkOptions(w);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(faults(walk)));
        QCOMPARE(walk.clickedSets, (QList<int>{8, 2}));
    }

    // A game chosen, then "No" and "Si" again: the donation is a choice of its own and
    // comes back, the game stays.
    void donationAfterTheGame()
    {
        KorvadFixture f;
        f.main.record.Donativo = 100;
        korvad::Form11 &w = f.app.form11Form();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickOption(door(w).Option2[2]);
        clickOption(door(w).Option1[1]);
        QVERIFY(door(w).Option2[2]->isChecked());
        QVERIFY(!door(w).Option1[0]->isChecked());
        QVERIFY(door(w).Option1[1]->isChecked());
        QCOMPARE(door(w).Donativo->text(), QStringLiteral("0"));
        clickOption(door(w).Option1[0]);
        QVERIFY(door(w).Option1[0]->isChecked());
        QVERIFY(!door(w).Option1[1]->isChecked());
        QVERIFY(door(w).Option2[2]->isChecked());
        QCOMPARE(door(w).Donativo->text(), QStringLiteral("100"));
    }

    // The bets page (the systems, then "Oficiales" / "PLQ"), then the numbering page
    // with the donation's "SI" / "NO".
    void poolWizard()
    {
        KorvadFixture f;
        korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickTab(door(w).TabStrip1, 2);
        clickTab(door(w).TbsOpcion, 0);
        const testsupport::OptionWalk apuestas = testsupport::walkOptions(w);
        QVERIFY2(apuestas.faults.isEmpty(), qPrintable(faults(apuestas)));
        QCOMPARE(apuestas.clickedSets, (QList<int>{5, 2}));
        clickTab(door(w).TabStrip1, 0);
        const testsupport::OptionWalk numeracion = testsupport::walkOptions(w);
        QVERIFY2(numeracion.faults.isEmpty(), qPrintable(faults(numeracion)));
        QCOMPARE(numeracion.clickedSets, (QList<int>{2}));
    }

    // The print dialog's range, and the alignment window over the real main window.
    void mainWindowDialogs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("sets");
        QTest::newRow("Imprimir") << "mnuFilePrint" << QList<int>{2};
        QTest::newRow("Alinear") << "mnuAling" << QList<int>{4, 4};
    }
    void mainWindowDialogs()
    {
        QFETCH(QString, action);
        QFETCH(QList<int>, sets);
        KorvadPrintFixture f;
        testsupport::OptionWalk walk;
        bool opened = false;
        f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
            opened = true;
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            walk = testsupport::walkOptions(d);
        }));
        auto *a = f.main->findChild<QAction *>(action);
        QVERIFY2(a, qPrintable(action));
        a->trigger();
        QVERIFY(opened);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(faults(walk)));
        QCOMPARE(walk.clickedSets, sets);
    }
};

QTEST_MAIN(tst_korvad_option_groups)
#include "tst_korvad_option_groups.moc"
