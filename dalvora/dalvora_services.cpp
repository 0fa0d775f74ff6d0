/*
 * Gives the program's windows their shared services. The helper windows, and the start-up windows
 * made over them, are built at the first request, and the same objects are handed back afterwards.
 * A narration player, by contrast, is made anew at each request and belongs to the caller. The
 * main window is only borrowed and has to be registered before it is asked for.
 */
#include "dalvora/dalvora_services.h"

#include "dalvora/wizard/narration_player.h"
#include "participation/window/startup_windows.h"

#include <stdexcept>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

void reportError(DalvoraServices &app, const platform::RuntimeError &e, const QString &situation,
                 TrapLine line)
{
    // The HelperWindows argument selects another overload, so this does not call itself.
    reportError(app.helpers(), e, situation, line);
}

const QString &DalvoraServices::programName()
{
    static const QString name = QStringLiteral("DalvoraV4");
    return name;
}

DalvoraServices::DalvoraServices(Services services) : ProgramServices(programName(), services) {}

DalvoraServices::~DalvoraServices() = default;

MainWindowAccess &DalvoraServices::mainWindow() const
{
    // The pointer starts null and is not owned, so a request that comes before registration throws
    // here instead of dereferencing null.
    if (!mainWindow_)
        throw std::logic_error("DalvoraV4: no main window has been registered");
    return *mainWindow_;
}

std::unique_ptr<NarrationPlayer> DalvoraServices::makeNarrationPlayer() const
{
    if (narrationPlayerMaker_)
        return narrationPlayerMaker_();
    return std::make_unique<QtNarrationPlayer>();
}

StartupWindows &DalvoraServices::startupWindows()
{
    if (!startupWindows_)
        startupWindows_ = std::make_unique<StartupWindows>(helpers());
    return *startupWindows_;
}

} // namespace dalvora

// --- Helper windows shared with Korvad ---
namespace dalvora {

const ProgramProfile &DalvoraServices::profile() const
{
    static const ProgramProfile dalvora = ProgramProfile::dalvora();
    return dalvora;
}

HelperWindows &DalvoraServices::helpers()
{
    if (!helpers_) {
        Module1 &m = module1_;
        helpers_ = std::make_unique<HelperWindows>(
            profile(),
            HelperGlobals{m.TextoDialogo, m.NumeroError, m.ErrorRegistrado, m.ComprobacionFallida,
                          m.SalidaSolicitada},
            services_.dialogs, services_.workstation, services_.regional, programFolder());
    }
    return *helpers_;
}

} // namespace dalvora
// --- end of the helper windows ---
