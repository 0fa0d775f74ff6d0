// Every window of DalvoraV4 with option buttons, opened as the user opens it: each set
// of options is one choice, and a click on an option touches no other set.

#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "startup_fixture.h"
#include "support/option_groups.h"

#include <QAction>
#include <QtTest>

using platform::ScriptedDialogs;

class tst_dalvora_option_groups : public QObject {
    Q_OBJECT
private slots:
    void window_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("sets");
        QTest::newRow("Asistente") << "mnuModoAutomatico" << QList<int>{2};
        QTest::newRow("Alinear") << "mnuAling" << QList<int>{4, 4};
        QTest::newRow("Tamano") << "mnuTama" << QList<int>{2};
        // The third option of the print range stays disabled; it is still one of the set.
        QTest::newRow("Imprimir") << "mnuFilePrint" << QList<int>{3};
    }
    void window()
    {
        QFETCH(QString, action);
        QFETCH(QList<int>, sets);
        StartupFixture f;
        f.app.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::RecordingBackend>()));
        dalvora::frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        testsupport::OptionWalk walk;
        bool opened = false;
        f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
            opened = true;
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            walk = testsupport::walkOptions(d);
        }));
        auto *a = w.findChild<QAction *>(action);
        QVERIFY2(a, qPrintable(action));
        a->trigger();
        QVERIFY(opened);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
        QCOMPARE(walk.clickedSets, sets);
    }
};

QTEST_MAIN(tst_dalvora_option_groups)
#include "tst_dalvora_option_groups.moc"
