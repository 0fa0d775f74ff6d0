#include "korvad/korvad_services.h"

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

KorvadServices::~KorvadServices() = default;

void KorvadServices::loadGamePictures()
{
    static const char *const nombres[] = {"Gordo.wmf", "Gordo90.wmf", "Euromillones.WMF",
                                          "Euromillones90.WMF"};
    auto &tabla = module1_.TablaImagenesJuego;
    tabla = {};
    for (int i = 0; i < 4; ++i) {
        try {
            tabla[i] = platform::loadPicture(services_.workstation.nativePath(
                programFolder() + QLatin1Char('\\') + QLatin1String(nombres[i])));
        } catch (const std::exception &) {
            // The slip does without that logo; the start-up goes on in silence.
        }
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
