/*
 * Keeps at most one stored instance of each helper window, creating it when first asked for and
 * dropping it on unload. Modal display goes through the dialogs service. Logging goes through the
 * run-log accessor, so a first line creates that window. The error agent and the help windows are
 * built for each showing instead of being reused.
 */
#include "participation/window/helper_windows.h"

#include "participation/window/Dialog.h"
#include "participation/window/Dialogo.h"
#include "participation/window/LISTAR.h"
#include "participation/window/agente.h"
#include "participation/window/ayuda.h"
#include "participation/window/resumen.h"
#include "platform/dialogs.h"
#include "platform/workstation.h"

namespace participation {

HelperWindows::HelperWindows(ProgramProfile profile, HelperGlobals globals, platform::Dialogs &dialogs,
                             platform::Workstation &workstation, platform::Regional &regional,
                             QString programFolder)
    : profile_(std::move(profile)), globals_(globals), dialogs_(dialogs), workstation_(workstation),
      regional_(regional), programFolder_(std::move(programFolder))
{
}

// Defined in this file because the header only forward-declares the window classes, and the
// unique_ptr members need the complete types to delete them.
HelperWindows::~HelperWindows()
{
    // The error agent may hold its question window open; go from the top down.
    listar_.reset();
    dialogo_.reset();
    dialog_.reset();
    agente_.reset();
    resumen_.reset();
}

QString HelperWindows::knowledgeBasePath() const
{
    return workstation_.nativePath(programFolder_ + QStringLiteral("\\Agents.inf"));
}

participation::resumen &HelperWindows::resumen()
{
    // Unlike the other accessors, this one runs no Form_Load() after construction.
    if (!resumen_)
        resumen_ = std::make_unique<participation::resumen>(*this);
    return *resumen_;
}

participation::agente &HelperWindows::agente()
{
    if (!agente_) {
        // The pointer is stored before Form_Load() runs, so a call to agente() made during loading
        // gets this same window instead of building a second one.
        agente_ = std::make_unique<participation::agente>(*this);
        agente_->Form_Load();
    }
    return *agente_;
}

participation::Dialog &HelperWindows::dialog()
{
    if (!dialog_) {
        dialog_ = std::make_unique<participation::Dialog>(*this);
        dialog_->Form_Load();
    }
    return *dialog_;
}

participation::Dialogo &HelperWindows::dialogo()
{
    if (!dialogo_) {
        dialogo_ = std::make_unique<participation::Dialogo>(*this);
        dialogo_->Form_Load();
    }
    return *dialogo_;
}

participation::LISTAR &HelperWindows::listar()
{
    if (!listar_) {
        listar_ = std::make_unique<participation::LISTAR>(*this);
        listar_->Form_Load();
    }
    return *listar_;
}

void HelperWindows::unloadResumen()
{
    // References handed out earlier dangle after this, and the logged lines held by the window go
    // with it; the next log() starts a new one.
    resumen_.reset();
}
void HelperWindows::unloadAgente()
{
    agente_.reset();
}
void HelperWindows::unloadDialog()
{
    dialog_.reset();
}
void HelperWindows::unloadDialogo()
{
    dialogo_.reset();
}
void HelperWindows::unloadListar()
{
    listar_.reset();
}

void HelperWindows::log(const QString &line)
{
    resumen().addLine(line);
}

void HelperWindows::showResumen()
{
    dialogs_.showModal(resumen());
}

void HelperWindows::showListar()
{
    // The stored agent is still running its modal show here, so unloading it would destroy a
    // window in use.
    if (listar_ && listar_->isVisible()) {
        // A trap while the agent is up: a second agent over it, the first left alone.
        participation::LISTAR nested(*this);
        nested.Form_Load();
        dialogs_.showModal(nested);
        return;
    }
    // Drops an agent that was loaded but is not on screen, so that Form_Load() runs again on the
    // present globals.
    unloadListar();
    dialogs_.showModal(listar());
    unloadListar();
}

namespace {
template <class Window> void showHelp(platform::Dialogs &dialogs, const ProgramProfile &profile)
{
    // Lives on the stack, so the window is destroyed as soon as the modal show returns.
    Window w(profile);
    dialogs.showModal(w);
}
} // namespace

void HelperWindows::showAyudaEspacio()
{
    showHelp<AYUDAESPACIO>(dialogs_, profile_);
}
void HelperWindows::showAyudaMonitor()
{
    showHelp<ayudamonitor>(dialogs_, profile_);
}
void HelperWindows::showAyudaIdioma()
{
    showHelp<AYUDAIDIOMA>(dialogs_, profile_);
}

} // namespace participation
