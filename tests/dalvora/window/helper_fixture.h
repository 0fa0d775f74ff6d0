#pragma once
// A program's helper windows over a temporary workstation, scripted dialogs and
// globals of their own: DalvoraV4's through its program object, or a bare set with
// Korvad's profile.

#include "dalvora/dalvora_app.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace helperstest {

struct Globals {
    QString TextoDialogo;
    std::int32_t NumeroError = -1;
    bool ErrorRegistrado = false;
    bool ComprobacionFallida = false;
    bool SalidaSolicitada = false;
    QString DescripcionError;
};

struct Fixture {
    explicit Fixture(bool korvad = false)
        : korvad_(korvad), workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs(korvad ? "Korvad" : "DALVORA")
    {
        workstation.setScreenSizeOverride(QSize(1024, 768));
        QDir().mkpath(folder());
        if (korvad) {
            korvadHelpers = std::make_unique<participation::HelperWindows>(
                participation::ProgramProfile::korvad(),
                participation::HelperGlobals{k.TextoDialogo, k.NumeroError, k.ErrorRegistrado,
                                             k.ComprobacionFallida, k.SalidaSolicitada, &k.DescripcionError},
                dialogs, workstation, regional, folder());
        } else {
            app = std::make_unique<dalvora::DalvoraApp>(
                dalvora::Services{workstation, dialogs, processes, settings, regional});
            app->setNarrationPlayerMaker([] { return std::make_unique<dalvora::ScriptedNarrationPlayer>(); });
        }
    }

    QString folder() const { return workstation.root() + (korvad_ ? "/Korvad" : "/DalvoraV4"); }
    QString basePath() { return helpers().knowledgeBasePath(); }
    participation::HelperWindows &helpers() { return app ? app->helpers() : *korvadHelpers; }
    bool &ErrorRegistrado() { return app ? app->module1().ErrorRegistrado : k.ErrorRegistrado; }
    std::int32_t &NumeroError() { return app ? app->module1().NumeroError : k.NumeroError; }
    bool &ComprobacionFallida() { return app ? app->module1().ComprobacionFallida : k.ComprobacionFallida; }
    bool &SalidaSolicitada() { return app ? app->module1().SalidaSolicitada : k.SalidaSolicitada; }
    QString &TextoDialogo() { return app ? app->module1().TextoDialogo : k.TextoDialogo; }

    // The messages asked so far, as "title|text"; the titles of the windows shown modally.
    QStringList messages() const { return testsupport::messagesAsked(dialogs); }
    QStringList modals() const { return testsupport::modalsShown(dialogs); }

    bool korvad_;
    QTemporaryDir dir;
    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    Globals k;
    std::unique_ptr<dalvora::DalvoraApp> app;
    std::unique_ptr<participation::HelperWindows> korvadHelpers;
};

} // namespace helperstest
