#include "korvad/korvad_app.h"

#include "korvad/Entrada.h"
#include "korvad/ftam.h"
#include "korvad/hacer.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/window/frmMain.h"
#include "participation/window/frmSplash.h"
#include "participation/window/helper_windows.h"
#include "participation/window/program_profile.h"
#include "participation/window/startup_windows.h"
#include "platform/errors.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/printer_choice.h"
#include "platform/workstation.h"

#include <stdexcept>

namespace korvad {

const QString &KorvadApp::programName()
{
    static const QString name = QStringLiteral("Korvad");
    return name;
}

KorvadApp::KorvadApp(Services services) : ProgramServices(programName(), services) {}

KorvadApp::~KorvadApp()
{
    // The wizards stand over the main window, the chooser and dialogs over them.
    entrada_.reset();
    hacer_.reset();
    ftam_.reset();
    form11_.reset();
    moduloadjunto_.reset();
    frmMain_.reset();
    frmSplash_.reset();
}

void KorvadApp::loadGamePictures()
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

MainWindowAccess &KorvadApp::mainWindow() const
{
    if (!mainWindow_)
        throw std::logic_error("Korvad: no main window has been registered");
    return *mainWindow_;
}

// ---- Windows ----
Entrada &KorvadApp::entradaForm()
{
    if (!entrada_)
        entrada_ = std::make_unique<Entrada>(*this);
    return *entrada_;
}

void KorvadApp::unloadEntrada()
{
    entrada_.reset();
}

hacer &KorvadApp::hacerForm()
{
    if (!hacer_)
        hacer_ = std::make_unique<hacer>(module1_);
    return *hacer_;
}

void KorvadApp::unloadHacer()
{
    hacer_.reset();
}

ftam &KorvadApp::ftamForm()
{
    if (!ftam_)
        ftam_ = std::make_unique<ftam>();
    return *ftam_;
}

void KorvadApp::unloadFtam()
{
    ftam_.reset();
}

Form11 &KorvadApp::form11Form()
{
    if (!form11_) {
        // Registered before its load runs: the reading of the basic model shows its
        // game in this window, not in none or in a second one.
        form11_ = std::make_unique<Form11>(*this, mainWindow());
        form11_->Form_Load();
    }
    return *form11_;
}

void KorvadApp::unloadForm11()
{
    form11_.reset();
}

moduloadjunto &KorvadApp::moduloadjuntoForm()
{
    if (!moduloadjunto_) {
        // Registered before its load runs: what the load calls (the reading of the
        // basic model) may reach the wizard without loading a second one.
        moduloadjunto_ = std::make_unique<moduloadjunto>(*this);
        moduloadjunto_->Form_Load();
    }
    return *moduloadjunto_;
}

void KorvadApp::unloadModuloadjunto()
{
    moduloadjunto_.reset();
}

frmMain &KorvadApp::frmMainForm()
{
    if (!frmMain_) {
        frmMain_ = std::make_unique<frmMain>(*this);
        mainWindow_ = frmMain_.get();
    }
    return *frmMain_;
}

void KorvadApp::unloadFrmMain()
{
    // The wizards and the chooser stand over the main window and go with it.
    entrada_.reset();
    form11_.reset();
    moduloadjunto_.reset();
    if (mainWindow_ == frmMain_.get())
        mainWindow_ = nullptr;
    frmMain_.reset();
}

dalvora::frmSplash &KorvadApp::frmSplashForm()
{
    if (!frmSplash_)
        frmSplash_ =
            std::make_unique<dalvora::frmSplash>(profile(), services_.workstation.screenSize().width());
    return *frmSplash_;
}

void KorvadApp::unloadFrmSplash()
{
    frmSplash_.reset();
}

const dalvora::ProgramProfile &KorvadApp::profile()
{
    static const dalvora::ProgramProfile korvad = dalvora::ProgramProfile::korvad();
    return korvad;
}

dalvora::HelperWindows &KorvadApp::helpers()
{
    if (!helpers_) {
        Module1 &m = module1_;
        dalvora::HelperGlobals globals{m.TextoDialogo, m.NumeroError, m.ErrorRegistrado,
                                       m.ComprobacionFallida, m.AbandonarCarga};
        globals.DescripcionError = &m.DescripcionError;
        globals.RespuestaAgente = &m.RespuestaAgente;
        helpers_ = std::make_unique<dalvora::HelperWindows>(profile(), globals, services_.dialogs,
                                                            services_.workstation, services_.regional,
                                                            programFolder());
        // The agent's "&Aceptar" on a trapped error asks what to do with it.
        helpers_->setAgentAcceptHook([this] { mostrarHacer(*this); });
    }
    return *helpers_;
}

dalvora::StartupWindows &KorvadApp::startupWindows()
{
    if (!startupWindows_)
        startupWindows_ = std::make_unique<dalvora::StartupWindows>(helpers());
    return *startupWindows_;
}
// ---- end of windows ----

// --- Printer and print set-up ---

platform::Printer &KorvadApp::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<platform::Printer>(std::make_unique<platform::CupsBackend>());
        printerChoice().apply(*printer_);
    }
    return *printer_;
}

void KorvadApp::setPrinter(std::unique_ptr<platform::Printer> printer)
{
    printer_ = std::move(printer);
    if (printer_)
        printerChoice().apply(*printer_);
}

platform::PrinterChoice KorvadApp::printerChoice() const
{
    return platform::PrinterChoice(services_.settings, services_.workstation, programName());
}

platform::PrintSetup &KorvadApp::printSetup()
{
    // Both of Korvad's uses only set the printer up; nothing prints as it closes.
    if (!printSetup_)
        printSetup_ = std::make_unique<platform::QtPrintSetup>(nullptr, platform::QtPrintSetup::Face::Setup);
    return *printSetup_;
}

void KorvadApp::setPrintSetup(std::unique_ptr<platform::PrintSetup> setup)
{
    printSetup_ = std::move(setup);
}
// --- end of the printer ---

} // namespace korvad
