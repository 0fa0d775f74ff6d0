// DalvoraV4 under a seeded random user, from its start (the checks, the wizard over the
// main window) into its main window and every window it opens, restarted whenever the
// user closes it. A crash, a sanitizer's report or a hang prints the seed and the last
// events (see tests/support/monkey.h to replay one). For part of the run "Abrir" shows
// the real chooser, over a folder whose entries another program keeps making and
// removing, and the random user drives it there (what that folder holds at each step
// depends on timing, so a replay of those steps may differ).

#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/churned_folder.h"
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
          chooser(workstation, "DalvoraV4"), dialogs("DalvoraV4", monkey),
          app({workstation, dialogs, processes, settings, regional})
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
        dialogs.realChooser = &chooser;
        dialogs.realFolder = QStringLiteral("C:\\revuelto");
    }

    bool mainShown() { return app.isFrmMainLoaded() && app.frmMainForm().isVisible(); }

    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::QtDialogs chooser;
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
        // The real chooser for the first few openings; the user asks for one with
        // Ctrl+O now and then if the run has not.
        const testsupport::ChurnedFolder churn(dir.filePath("ws/revuelto"), {QStringLiteral(".LOT")});
        int realOpens = 3;
        int realShown = 0;
        int nextCtrlO = 400;
        while (!monkey.finished()) {
            MonkeySession s(dir.filePath("ws"), monkey);
            s.dialogs.realOpens = realOpens;
            monkey.started(QStringLiteral("DalvoraV4 starts"));
            dalvora::Main(s.app);
            if (s.mainShown())
                ++mainWindows;
            while (!monkey.finished() && s.mainShown()) {
                if (s.dialogs.realOpens > 0 && monkey.spent() >= nextCtrlO) {
                    monkey.press(s.app.frmMainForm(), Qt::Key_O, Qt::ControlModifier);
                    nextCtrlO = monkey.spent() + 600;
                } else {
                    monkey.act(&s.app.frmMainForm());
                }
            }
            realOpens = s.dialogs.realOpens;
            realShown += s.dialogs.realOpensShown();
        }
        qInfo("monkey %s, %d main windows, %d real choosers over %ld changes of their folder",
              qPrintable(monkey.summary()), mainWindows, realShown, churn.changes());
        QVERIFY2(mainWindows > 0, "the random user never reached the main window");
        QVERIFY2(realShown > 0, "the random user never met the real chooser");
    }
};

QTEST_MAIN(tst_dalvora_monkey)
#include "tst_dalvora_monkey.moc"
