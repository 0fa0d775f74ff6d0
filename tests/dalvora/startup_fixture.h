#pragma once
// DalvoraV4 over a temporary workstation with fakes: scripted dialogs, recorded
// processes, a faked default printer and the shipped program folder.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

// One run of DalvoraV4 on the workstation below `root`. With `desktopRegional` the
// regional settings are left as the workstation has them: on a fresh one, seeded from
// the desktop's locale (the environment) when first read.
struct DalvoraSession {
    explicit DalvoraSession(const QString &root, bool desktopRegional = false)
        : workstation(root), settings(workstation.settingsFolder()), regional(workstation.regionalFile()),
          dialogs("DalvoraV4"), app({workstation, dialogs, processes, settings, regional})
    {
        workstation.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        workstation.setScreenSizeOverride(QSize(1280, 1024));
        if (!desktopRegional) {
            regional.setDecimalSeparator(".");
            regional.setThousandsSeparator(",");
        }
        app.prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora"));
        // No suite opens the machine's sound, which may hang: the wizard's narration is
        // scripted (the real player is tested on its own, tolerating no sound).
        app.setNarrationPlayerMaker([] { return std::make_unique<dalvora::ScriptedNarrationPlayer>(); });
    }

    QString programFile(const QString &name) const { return app.programFolder() + "/" + name; }
    QStringList messages() const { return testsupport::messageTexts(dialogs); }

    // The main window, put on screen the first time it is asked for, as the start-up
    // leaves it; a test may hide or close it afterwards.
    dalvora::frmMain &shownMain()
    {
        dalvora::frmMain &main = app.frmMainForm();
        if (!mainShown_) {
            mainShown_ = true;
            main.show();
            if (!QTest::qWaitForWindowExposed(&main))
                QTest::qFail("the main window is not on screen", __FILE__, __LINE__);
        }
        return main;
    }

    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    dalvora::DalvoraApp app;

private:
    bool mainShown_ = false;
};

using testsupport::TemporaryRoot;

struct StartupFixture : TemporaryRoot, DalvoraSession {
    StartupFixture() : DalvoraSession(dir.filePath("ws")) {}

    void writeStartOptions(const QByteArray &bytes)
    {
        QVERIFY(testsupport::writeAll(programFile("InicioDLV3.txt"), bytes));
    }
};
