// The start-up picture: where it places itself on the screen and the texts it shows,
// DalvoraV4's by default and each program's from its profile.

#include "participation/window/frmSplash.h"
#include "participation/window/frmsplash_test_door.h"
#include "participation/window/program_profile.h"

#include <QLabel>
#include <QtTest>

using namespace participation;

class tst_frmSplash : public QObject {
    Q_OBJECT
private slots:
    void placesItselfAtTheTopCentre_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("1280") << 1280;
        QTest::newRow("800") << 800;
    }
    void placesItselfAtTheTopCentre()
    {
        QFETCH(int, screenWidth);
        frmSplash s(screenWidth);
        QCOMPARE(s.y(), 0);
        QCOMPARE(s.x(), screenWidth / 2 - s.width() / 2);
    }

    void texts_data()
    {
        QTest::addColumn<bool>("withProfile"); // DalvoraV4's profile handed in, or none
        QTest::newRow("no profile") << false;
        QTest::newRow("DalvoraV4's profile") << true;
    }
    void texts()
    {
        QFETCH(bool, withProfile);
        std::unique_ptr<frmSplash> shown = withProfile
                                               ? std::make_unique<frmSplash>(ProgramProfile::dalvora(), 1280)
                                               : std::make_unique<frmSplash>(1280);
        frmSplash &s = *shown;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.x(), 1280 / 2 - s.width() / 2);
        QCOMPARE(door(s).lblVersion->text(), QString(" Versión 4.0"));
        QCOMPARE(door(s).lblPlatform->text(), QString("Para Windows 98SE/Me/XP"));
        QVERIFY(door(s).lblTrademarks->text().contains("Microsoft Corporation"));
        QVERIFY(!door(s).lblWarning->text().isEmpty());
        QVERIFY(!door(s).lblCopyright->text().isEmpty());
    }
};

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
