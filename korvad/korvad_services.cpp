/*
 * Gives Korvad's windows the services they share and creates the helper and start-up windows the
 * first time they are asked for. The helper windows are tied to module1_, so the error agent's
 * description and answer pass through the shared module. A main window has to be registered before
 * mainWindow() is called, and startupWindows() brings the helpers into being first.
 */
#include "korvad/korvad_services.h"

#include "korvad/lottery_game.h"
#include "participation/window/helper_windows.h"
#include "participation/window/program_profile.h"
#include "participation/window/startup_windows.h"
#include "platform/pictures.h"
#include "platform/workstation.h"

#include <stdexcept>

namespace korvad {

const QString &KorvadServices::programName()
{
    static const QString name = QStringLiteral("Korvad");
    return name;
}

// Both of Korvad's uses of the print set-up only set the printer up; nothing prints as
// it closes.
KorvadServices::KorvadServices(Services services)
    : ProgramServices(programName(), services, PrintSetupFace::Setup)
{
}

// Defaulted here, where HelperWindows and StartupWindows are complete types, as the unique_ptr
// members need in order to delete them.
KorvadServices::~KorvadServices() = default;

void KorvadServices::loadGamePictures()
{
    auto &tabla = module1_.TablaImagenesJuego;
    // Emptied first, so that a picture that fails to load does not leave the one of an earlier
    // call in its entry.
    tabla = {};
    const auto carga = [&](int entrada, const char *nombre) {
        try {
            tabla[std::size_t(entrada)] = platform::loadPicture(services_.workstation.nativePath(
                programFolder() + QLatin1Char('\\') + QLatin1String(nombre)));
        } catch (const std::exception &) {
            // The slip does without that logo; the start-up goes on in silence.
        }
    };
    for (const GameFamilyRow &familia : kGameFamilyRows) {
        // Primitiva and Bonoloto give -1 and are passed over; Gordo fills entries 0 and 1,
        // Euromillones 2 and 3, and entry 4 stays empty.
        const int entrada = gamePictureEntry(familia.family);
        if (entrada < 0)
            continue;
        carga(entrada, familia.pictures.arriba);
        carga(entrada + 1, familia.pictures.girada);
    }
}

MainWindowAccess &KorvadServices::mainWindow() const
{
    if (!mainWindow_)
        throw std::logic_error("Korvad: no main window has been registered");
    return *mainWindow_;
}

const participation::ProgramProfile &KorvadServices::profile()
{
    static const participation::ProgramProfile korvad = participation::ProgramProfile::korvad();
    return korvad;
}

participation::HelperWindows &KorvadServices::helpers()
{
    // agentAccept_ is handed over only here, at creation; KorvadApp sets it in its constructor,
    // ahead of the first call.
    if (!helpers_) {
        Module1 &m = module1_;
        participation::HelperGlobals globals{m.TextoDialogo, m.NumeroError, m.ErrorRegistrado,
                                             m.ComprobacionFallida, m.AbandonarCarga};
        globals.DescripcionError = &m.DescripcionError;
        globals.RespuestaAgente = &m.RespuestaAgente;
        helpers_ = std::make_unique<participation::HelperWindows>(profile(), globals, services_.dialogs,
                                                                  services_.workstation, services_.regional,
                                                                  programFolder());
        // The agent's "&Aceptar" on a trapped error asks what to do with it.
        helpers_->setAgentAcceptHook(agentAccept_);
    }
    return *helpers_;
}

participation::StartupWindows &KorvadServices::startupWindows()
{
    if (!startupWindows_)
        startupWindows_ = std::make_unique<participation::StartupWindows>(helpers());
    return *startupWindows_;
}

} // namespace korvad
