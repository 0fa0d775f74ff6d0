// DalvoraV4 under a seeded random user, from its start (the checks, the wizard over the
// main window) into its main window and every window it opens, restarted whenever the
// user closes it. A crash, a sanitizer's report or a hang prints the seed and the last
// events (see tests/support/monkey.h to replay one).

#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/monkey.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One run of the program on the scratch workstation below `root`, every outside system
// faked: the monkey's dialogs and print set-up, a recording printer, recorded
// processes, the scripted narration.
struct MonkeySession {
    MonkeySession(const QString &root, testsupport::Monkey &monkey)
        : workstation(root), settings(workstation.settingsFolder()), regional(workstation.regionalFile()),
          dialogs("DalvoraV4", monkey), app({workstation, dialogs, processes, settings, regional})
    {
        workstation.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        workstation.setScreenSizeOverride(QSize(1280, 1024));
        regional.setDecimalSeparator(".");
        regional.setThousandsSeparator(",");
        app.prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora"));
        app.setNarrationPlayerMaker([] { return std::make_unique<dalvora::ScriptedNarrationPlayer>(); });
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
    dalvora::DalvoraApp app;
};

} // namespace

class tst_dalvora_monkey : public QObject {
    Q_OBJECT
private slots:
    void randomUserFromTheStart()
    {
        testsupport::Monkey monkey(testsupport::MonkeyOptions::fromEnvironment("DalvoraV4", 5704, 4000));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        int mainWindows = 0;
        while (!monkey.finished()) {
            MonkeySession s(dir.filePath("ws"), monkey);
            monkey.started(QStringLiteral("DalvoraV4 starts"));
            dalvora::Main(s.app);
            if (s.mainShown())
                ++mainWindows;
            while (!monkey.finished() && s.mainShown())
                monkey.act(&s.app.frmMainForm());
        }
        qInfo("monkey %s, %d main windows", qPrintable(monkey.summary()), mainWindows);
        QVERIFY2(mainWindows > 0, "the random user never reached the main window");
    }
};

QTEST_MAIN(tst_dalvora_monkey)
#include "tst_dalvora_monkey.moc"
