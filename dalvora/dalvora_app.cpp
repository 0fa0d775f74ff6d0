#include "dalvora/dalvora_app.h"

#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "dalvora/wizard/narration_player.h"
#include "participation/window/frmSplash.h"
#include "participation/window/startup_windows.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/printer_choice.h"
#include "platform/workstation.h"

namespace dalvora {

void reportError(DalvoraApp &app, const platform::RuntimeError &e, const QString &situation, TrapLine line)
{
    reportError(app.helpers(), e, situation, line);
}

const QString &DalvoraApp::programName()
{
    static const QString name = QStringLiteral("DalvoraV4");
    return name;
}

DalvoraApp::DalvoraApp(Services services) : ProgramServices(programName(), services) {}

// ---- Windows ----
DalvoraApp::~DalvoraApp()
{
    asistente_.reset();
    frmMain_.reset();
    frmSplash_.reset();
}

frmMain &DalvoraApp::frmMainForm()
{
    if (!frmMain_)
        frmMain_ = std::make_unique<frmMain>(*this);
    return *frmMain_;
}

void DalvoraApp::unloadFrmMain()
{
    // The wizard stands over the main window and goes with it.
    asistente_.reset();
    frmMain_.reset();
}

Asistente &DalvoraApp::asistenteForm()
{
    if (!asistente_)
        asistente_ = std::make_unique<Asistente>(*this, frmMain_.get());
    return *asistente_;
}

void DalvoraApp::unloadAsistente()
{
    asistente_.reset();
}

frmSplash &DalvoraApp::frmSplashForm()
{
    if (!frmSplash_)
        frmSplash_ = std::make_unique<frmSplash>(services_.workstation.screenSize().width());
    return *frmSplash_;
}

void DalvoraApp::unloadFrmSplash()
{
    frmSplash_.reset();
}

std::unique_ptr<NarrationPlayer> DalvoraApp::makeNarrationPlayer() const
{
    if (narrationPlayerMaker_)
        return narrationPlayerMaker_();
    return std::make_unique<QtNarrationPlayer>();
}

StartupWindows &DalvoraApp::startupWindows()
{
    if (!startupWindows_)
        startupWindows_ = std::make_unique<StartupWindows>(helpers());
    return *startupWindows_;
}
// ---- end of windows ----

} // namespace dalvora

// --- Helper windows shared with Korvad ---
namespace dalvora {

const ProgramProfile &DalvoraApp::profile() const
{
    static const ProgramProfile dalvora = ProgramProfile::dalvora();
    return dalvora;
}

HelperWindows &DalvoraApp::helpers()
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

// --- Printer and print set-up ---
namespace dalvora {

platform::Printer &DalvoraApp::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<platform::Printer>(std::make_unique<platform::CupsBackend>());
        printerChoice().apply(*printer_);
    }
    return *printer_;
}

void DalvoraApp::setPrinter(std::unique_ptr<platform::Printer> printer)
{
    printer_ = std::move(printer);
    if (printer_)
        printerChoice().apply(*printer_);
}

platform::PrinterChoice DalvoraApp::printerChoice() const
{
    return platform::PrinterChoice(services_.settings, services_.workstation, programName());
}

platform::PrintSetup &DalvoraApp::printSetup()
{
    if (!printSetup_)
        printSetup_ = std::make_unique<platform::QtPrintSetup>();
    return *printSetup_;
}

void DalvoraApp::setPrintSetup(std::unique_ptr<platform::PrintSetup> setup)
{
    printSetup_ = std::move(setup);
}

} // namespace dalvora
// --- end of the printer ---
