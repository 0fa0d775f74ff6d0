// Brasolin's window as the program shows it: its formats are one choice, each click
// leaving exactly the clicked format on.

#include "brasolin_fixture.h"
#include "support/option_groups.h"

#include <QtTest>

class tst_brasolin_option_groups : public QObject {
    Q_OBJECT
private slots:
    void formats()
    {
        BrasolinFixture f;
        f.program.Main();
        brasolin::Principal &w = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const testsupport::OptionWalk walk = testsupport::walkOptions(w);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
        QCOMPARE(walk.clickedSets, QList<int>{4});
    }
};

QTEST_MAIN(tst_brasolin_option_groups)
#include "tst_brasolin_option_groups.moc"
