// Time from the start of the start-up to the main window shown, offscreen, with the
// font lists filled: a fresh program object each round over a temporary workstation,
// scripted dialogs and a faked default printer. DalvoraV4 first, then Korvad.

#include "bench_support.h"
#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "korvad/korvad_app.h"
#include "korvad/startup.h"
#include "korvad/window/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

// Each round builds a new workstation and program, queues two dialog answers and times Main. The
// second answer notes the moment the main window is found visible, and Main's return gives the
// whole time. Any round that fails ends the program with status 1, so medians are printed only
// over complete sets of rounds.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    constexpr int rounds = 10;
    std::vector<double> toShown;
    std::vector<double> whole;
    int fonts = 0;
    for (int r = 0; r < rounds; ++r) {
        // Declared before the session so that it is destroyed after it: the folder outlasts the
        // program that uses it.
        QTemporaryDir dir;
        bench::Session session(dir.filePath("ws"));
        dalvora::DalvoraApp &app = session.app;
        platform::ScriptedDialogs &dialogs = session.dialogs;

        QElapsedTimer timer;
        // Stays -1 unless the second dialog finds the main window visible, which the check after
        // Main treats as a failure.
        double shownAt = -1;
        // Answers are queued in the order the dialogs open; swapped, the time would be taken at
        // the checks, before the main window is up.
        dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks pass
        dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &) {
            // The wizard opens once the main window is up.
            if (app.isFrmMainLoaded() && app.frmMainForm().isVisible())
                shownAt = double(timer.nsecsElapsed()) / 1e6;
        }));
        // Started only now, so preparing the workstation, the program folder and the answers is
        // not counted.
        timer.start();
        const bool lives = dalvora::Main(app);
        const double total = double(timer.nsecsElapsed()) / 1e6;
        if (!lives || shownAt < 0) {
            std::fprintf(stderr, "start-up did not reach the main window\n");
            return 1;
        }
        // Read after the total is taken, so the look-up costs the figures nothing. Each round
        // overwrites it and the last one is printed.
        fonts = app.frmMainForm().findChild<QComboBox *>(QStringLiteral("Combo1"))->count();
        toShown.push_back(shownAt);
        whole.push_back(total);
    }
    // Sorts a copy, as toShown.front() must remain the first round's time. For 10 rounds it takes
    // v[5], the upper of the two middle values.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("screen fonts listed: %d\n", fonts);
    std::printf("start to main window shown: first %.1f ms, median %.1f ms over %d rounds (goal < 500 ms)\n",
                toShown.front(), median(toShown), rounds);
    std::printf("whole start-up up to the wizard closed: median %.1f ms\n", median(whole));

    // Korvad: its chooser opens once the main window is up.
    std::vector<double> korvadShown;
    std::vector<double> korvadWhole;
    // These rounds follow DalvoraV4's in the same process, with QApplication already up, so the
    // "first" figure here is not that of a fresh process.
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir dir;
        // Set up by hand because bench::Session holds a DalvoraApp. The app comes last, after
        // everything it is given, and so is destroyed first.
        platform::Workstation ws(dir.filePath("ws"));
        platform::SettingsStore settings(ws.settingsFolder());
        platform::Regional regional(ws.regionalFile());
        platform::ScriptedDialogs dialogs("Korvad");
        platform::FakeProcesses processes;
        ws.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        // Language and disk space are fixed here, so that the start-up does not depend on the
        // machine's own.
        regional.setLanguageName(QStringLiteral("español (España)"));
        ws.setDiskSpaceOverride(platform::DiskSpace{2000000000, 4000000000});
        korvad::KorvadApp app({ws, dialogs, processes, settings, regional});
        app.prepareProgramFolder(QStringLiteral(SUITE_DATA_DIR "/Korvad"));

        QElapsedTimer timer;
        double shownAt = -1;
        dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks pass
        dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &) {
            if (app.isFrmMainLoaded() && app.frmMainForm().isVisible())
                shownAt = double(timer.nsecsElapsed()) / 1e6;
        }));
        timer.start();
        const bool lives = korvad::Main(app);
        const double total = double(timer.nsecsElapsed()) / 1e6;
        // As above, both are needed: Main must succeed and the chooser must have seen the main
        // window.
        if (!lives || shownAt < 0) {
            std::fprintf(stderr, "Korvad's start-up did not reach the main window\n");
            return 1;
        }
        korvadShown.push_back(shownAt);
        korvadWhole.push_back(total);
    }
    std::printf(
        "Korvad start to main window shown: first %.1f ms, median %.1f ms over %d rounds (goal < 500 ms)\n",
        korvadShown.front(), median(korvadShown), rounds);
    std::printf("Korvad whole start-up up to the chooser closed: median %.1f ms\n", median(korvadWhole));
    return 0;
}
