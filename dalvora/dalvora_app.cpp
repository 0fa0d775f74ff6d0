#include "dalvora/dalvora_app.h"

#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/frmSplash.h"
#include "platform/workstation.h"

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

DalvoraApp::DalvoraApp(Services services) : DalvoraServices(services) {}

// ---- Windows ----
DalvoraApp::~DalvoraApp()
{
    asistente_.reset();
    frmMain_.reset();
    frmSplash_.reset();
}

frmMain &DalvoraApp::frmMainForm()
{
    if (!frmMain_) {
        frmMain_ = std::make_unique<frmMain>(*this);
        setMainWindow(frmMain_.get());
    }
    return *frmMain_;
}

void DalvoraApp::unloadFrmMain()
{
    // The wizard stands over the main window and goes with it.
    asistente_.reset();
    if (registeredMainWindow() == frmMain_.get())
        setMainWindow(nullptr);
    frmMain_.reset();
}

Asistente &DalvoraApp::asistenteForm()
{
    if (!asistente_) {
        // A child of the main window when that is loaded already; the main window it
        // works on is loaded now when none is.
        QWidget *parent = frmMain_.get();
        MainWindowAccess &main = registeredMainWindow() ? *registeredMainWindow() : frmMainForm();
        asistente_ = std::make_unique<Asistente>(*this, main, parent);
    }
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

// ---- end of windows ----

} // namespace dalvora
