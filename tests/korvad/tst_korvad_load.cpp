// The main window's load: the stored rectangle taken only when the window opens normal,
// and a damaged stored measure met by the load's trap, which the user may pass over or
// leave.

#include "frmMain_test_door.h"
#include "hacer_test_door.h"
#include "korvad/hacer.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/LISTAR.h"
#include "participation/window/helper_windows.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

// The error agent accepted, then the choice "&Repetir" (0), "&Ignorar" (1) or "&Cancelar" (2).
void answerTrap(KorvadFixture &f, int boton)
{
    f.dialogs.answer([](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *agent = qobject_cast<participation::LISTAR *>(&d);
        QVERIFY(agent);
        QTest::mouseClick(door(*agent).Command1[1], Qt::LeftButton);
    });
    f.dialogs.answer([boton](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *h = qobject_cast<korvad::hacer *>(&d);
        QVERIFY(h);
        QTest::mouseClick(door(*h).Command1[std::size_t(boton)], Qt::LeftButton);
    });
}

void storeRect(KorvadFixture &f, const char *left, const char *top, const char *width, const char *height)
{
    f.settings.saveSetting("Korvad", "Settings", "MainLeft", left);
    f.settings.saveSetting("Korvad", "Settings", "MainTop", top);
    f.settings.saveSetting("Korvad", "Settings", "MainWidth", width);
    f.settings.saveSetting("Korvad", "Settings", "MainHeight", height);
}

// The main window shown in its normal state, then loaded again as a wizard's return does.
korvad::frmMain &shownNormal(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.setWindowState(Qt::WindowNoState);
    w.show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

} // namespace

class tst_korvad_load : public QObject {
    Q_OBJECT
private slots:
    // 1500 x 900 twips place the window at 100 x 60 pixels; 9000 x 6000 make it 600 x 400.
    void storedRectangleWhenNormal()
    {
        KorvadFixture f;
        storeRect(f, "1500", "900", "9000", "6000");
        korvad::frmMain &w = shownNormal(f);
        door(w).Form_Load();
        QCOMPARE(w.pos(), QPoint(100, 60));
        QCOMPARE(w.size(), QSize(600, 400));
        QCOMPARE(door(w).Frame1->size(), w.size());
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(f.app.helpers().resumen().lines().filter("Error").isEmpty());
    }

    // Designed maximized, the window opens over the whole screen whatever is stored.
    void maximizedIgnoresTheStoredRectangle()
    {
        KorvadFixture f;
        storeRect(f, "1500", "900", "9000", "6000");
        korvad::frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(w.size() != QSize(600, 400));
    }

    // A negative stored width is the load's error: passed over, the height is still
    // taken; left, the rest of the load is not done and the width stays as it was.
    void damagedStoredWidth_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("&Ignorar") << 1 << true;
        QTest::newRow("&Cancelar") << 2 << false;
    }
    void damagedStoredWidth()
    {
        QFETCH(int, boton);
        QFETCH(bool, sigue);
        KorvadFixture f;
        storeRect(f, "1500", "900", "9000", "6000");
        korvad::frmMain &w = shownNormal(f);
        door(w).Form_Load();
        QCOMPARE(w.size(), QSize(600, 400));

        f.settings.saveSetting("Korvad", "Settings", "MainWidth", "-300");
        f.settings.saveSetting("Korvad", "Settings", "MainHeight", "7500");
        answerTrap(f, boton);
        door(w).Form_Load();
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(w.width(), 600);
        QCOMPARE(w.height(), sigue ? 500 : 400);
        const QStringList errores = f.app.helpers().resumen().lines().filter("Error");
        QCOMPARE(errores.size(), 1);
        QVERIFY(errores.first().endsWith("..¿Cuando? Durante la carga del código base."));
        QCOMPARE(f.app.module1().ErrorRegistrado, true);
    }
};

QTEST_MAIN(tst_korvad_load)
#include "tst_korvad_load.moc"
