/*
 * Checks that the splash form sits at the top of the screen, centred across the width it is given,
 * and that the one the application holds carries its texts and can be unloaded.
 */
#include "participation/window/frmSplash.h"
#include "startup_fixture.h"

#include <QLabel>
#include <QtTest>

using namespace dalvora;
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
        // Each half is cut to a whole number on its own: at 800 the left edge is 400 minus half
        // the form's width.
        QCOMPARE(s.x(), screenWidth / 2 - s.width() / 2);
    }

    void texts()
    {
        StartupFixture f;
        frmSplash &s = f.app.frmSplashForm();
        QCOMPARE(s.x(), 1280 / 2 - s.width() / 2);
        QCOMPARE(s.lblVersion->text(), QString(" Versión 4.0"));
        QCOMPARE(s.lblPlatform->text(), QString("Para Windows 98SE/Me/XP"));
        QVERIFY(s.lblTrademarks->text().contains("Microsoft Corporation"));
        QVERIFY(!s.lblWarning->text().isEmpty());
        QVERIFY(!s.lblCopyright->text().isEmpty());
        // From here on only the application is asked; s is no longer used.
        f.app.unloadFrmSplash();
        QVERIFY(!f.app.isFrmSplashLoaded());
    }
};

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
