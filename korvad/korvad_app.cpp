#include "korvad/korvad_app.h"

#include "korvad/Entrada.h"
#include "korvad/ftam.h"
#include "korvad/hacer.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/window/frmMain.h"
#include "participation/window/frmSplash.h"
#include "participation/window/program_profile.h"
#include "platform/workstation.h"

namespace korvad {

KorvadApp::KorvadApp(Services services) : KorvadServices(services)
{
    // The agent's "&Aceptar" on a trapped error asks through `hacer`, a window of ours.
    setAgentAccept([this] { mostrarHacer(*this); });
}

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
        hacer_ = std::make_unique<hacer>(module1());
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
        setMainWindow(frmMain_.get());
    }
    return *frmMain_;
}

void KorvadApp::unloadFrmMain()
{
    // The wizards and the chooser stand over the main window and go with it.
    entrada_.reset();
    form11_.reset();
    moduloadjunto_.reset();
    if (registeredMainWindow() == frmMain_.get())
        setMainWindow(nullptr);
    frmMain_.reset();
}

participation::frmSplash &KorvadApp::frmSplashForm()
{
    if (!frmSplash_)
        frmSplash_ =
            std::make_unique<participation::frmSplash>(profile(), services_.workstation.screenSize().width());
    return *frmSplash_;
}

void KorvadApp::unloadFrmSplash()
{
    frmSplash_.reset();
}

// ---- end of windows ----

} // namespace korvad
