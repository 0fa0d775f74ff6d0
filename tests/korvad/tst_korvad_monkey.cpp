// Korvad under a seeded random user, from its start: the chooser ("Entrada"), mostly
// left through one of its two buttons in turn, so that each wizard is met, then the
// main window and every window it opens, restarted whenever the user closes it. A
// crash, a sanitizer's report or a hang prints the seed and the last events (see
// tests/support/monkey.h to replay one).

#include "korvad/Entrada.h"
#include "korvad/korvad_app.h"
#include "korvad/startup.h"
#include "korvad/window/frmMain.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/monkey.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One run of the program on the scratch workstation below `root`, every outside system
// faked: the monkey's dialogs and print set-up, a recording printer, recorded processes.
struct MonkeySession {
    MonkeySession(const QString &root, testsupport::Monkey &monkey)
        : workstation(root), settings(workstation.settingsFolder()), regional(workstation.regionalFile()),
          dialogs("Korvad", monkey), app({workstation, dialogs, processes, settings, regional})
    {
        workstation.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        workstation.setScreenSizeOverride(QSize(1280, 1024));
        regional.setLanguageName(QStringLiteral("español (España)"));
        workstation.setDiskSpaceOverride(platform::DiskSpace{2000000000, 4000000000});
        app.prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad"));
        app.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::RecordingBackend>()));
        app.setPrintSetup(std::make_unique<testsupport::MonkeyPrintSetup>(monkey));
        dialogs.fileRoot = app.programFolder();
        dialogs.saveFolder = root + QStringLiteral("/guardados");
    }

    bool mainShown() { return app.isFrmMainLoaded() && app.frmMainForm().isVisible(); }

    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    testsupport::MonkeyDialogs dialogs;
    platform::FakeProcesses processes;
    korvad::KorvadApp app;
};

} // namespace

class tst_korvad_monkey : public QObject {
    Q_OBJECT
private slots:
    void randomUserFromTheChooser()
    {
        testsupport::Monkey monkey(testsupport::MonkeyOptions::fromEnvironment("Korvad", 5705, 2500));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        int mainWindows = 0;
        int choices = 0;
        while (!monkey.finished()) {
            MonkeySession s(dir.filePath("ws"), monkey);
            // Three times in four the chooser is left by its buttons in turn (football
            // pools, lottery games); else the monkey has it to itself.
            s.dialogs.firstStep = [&](QDialog &d) {
                if (!qobject_cast<korvad::Entrada *>(&d) || !monkey.chance(75))
                    return false;
                auto *button = d.findChild<QPushButton *>(QStringLiteral("Command1_%1").arg(choices++ % 2));
                if (!button || !QTest::qWaitForWindowExposed(&d))
                    return false;
                monkey.clickAt(*button);
                return true;
            };
            monkey.started(QStringLiteral("Korvad starts"));
            korvad::Main(s.app);
            if (s.mainShown())
                ++mainWindows;
            while (!monkey.finished() && s.mainShown())
                monkey.act(&s.app.frmMainForm());
        }
        qInfo("monkey %s, %d main windows, %d choices in the chooser", qPrintable(monkey.summary()),
              mainWindows, choices);
        QVERIFY2(mainWindows > 0, "the random user never reached the main window");
    }
};

QTEST_MAIN(tst_korvad_monkey)
#include "tst_korvad_monkey.moc"
