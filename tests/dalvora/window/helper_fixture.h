/*
 * Lets the same helper-window tests run over either program, chosen once by the constructor's
 * flag. Just one of app and korvadHelpers is set, and the accessors go by whether app is there.
 * The state accessors return references, so a test can write a global through them as well as read
 * it.
 */
#pragma once
// A program's helper windows over the helper tests' workplace: DalvoraV4's
// through its program object, or a bare set with Korvad's profile.

#include "dalvora/dalvora_app.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "participation/window/helper_workplace.h"

#include <memory>

namespace helperstest {

struct Fixture : Workplace {
    explicit Fixture(bool korvad = false) : Workplace(korvad)
    {
        if (korvad) {
            korvadHelpers = ownHelpers(folder());
        } else {
            app = std::make_unique<dalvora::DalvoraApp>(services());
            app->setNarrationPlayerMaker([] { return std::make_unique<dalvora::ScriptedNarrationPlayer>(); });
        }
    }

    QString basePath() { return helpers().knowledgeBasePath(); }
    participation::HelperWindows &helpers() { return app ? app->helpers() : *korvadHelpers; }
    bool &ErrorRegistrado() { return app ? app->module1().ErrorRegistrado : k.ErrorRegistrado; }
    std::int32_t &NumeroError() { return app ? app->module1().NumeroError : k.NumeroError; }
    bool &ComprobacionFallida() { return app ? app->module1().ComprobacionFallida : k.ComprobacionFallida; }
    bool &SalidaSolicitada() { return app ? app->module1().SalidaSolicitada : k.SalidaSolicitada; }
    QString &TextoDialogo() { return app ? app->module1().TextoDialogo : k.TextoDialogo; }

    // Both owners are members of the derived struct, so they are destroyed before the Workplace
    // whose services and folder they were built from.
    std::unique_ptr<dalvora::DalvoraApp> app;
    std::unique_ptr<participation::HelperWindows> korvadHelpers;
};

} // namespace helperstest
