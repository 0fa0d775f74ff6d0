#include "korvad/korvad_services.h"

#include "participation/window/helper_windows.h"
#include "participation/window/program_profile.h"
#include "participation/window/startup_windows.h"
#include "platform/pictures.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/printer_choice.h"
#include "platform/workstation.h"

#include <stdexcept>

namespace korvad {

const QString &KorvadServices::programName()
{
    static const QString name = QStringLiteral("Korvad");
    return name;
}

KorvadServices::KorvadServices(Services services) : ProgramServices(programName(), services) {}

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

// --- Printer and print set-up ---

platform::Printer &KorvadServices::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<platform::Printer>(std::make_unique<platform::CupsBackend>());
        printerChoice().apply(*printer_);
    }
    return *printer_;
}

void KorvadServices::setPrinter(std::unique_ptr<platform::Printer> printer)
{
    printer_ = std::move(printer);
    if (printer_)
        printerChoice().apply(*printer_);
}

platform::PrinterChoice KorvadServices::printerChoice() const
{
    return platform::PrinterChoice(services_.settings, services_.workstation, programName());
}

platform::PrintSetup &KorvadServices::printSetup()
{
    // Both of Korvad's uses only set the printer up; nothing prints as it closes.
    if (!printSetup_)
        printSetup_ = std::make_unique<platform::QtPrintSetup>(nullptr, platform::QtPrintSetup::Face::Setup);
    return *printSetup_;
}

void KorvadServices::setPrintSetup(std::unique_ptr<platform::PrintSetup> setup)
{
    printSetup_ = std::move(setup);
}
// --- end of the printer ---

} // namespace korvad
