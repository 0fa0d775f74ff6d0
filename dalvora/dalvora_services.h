#pragma once
// What DalvoraV4's windows call back, apart from the windows themselves: the
// outside-world services the program was handed (participation::ProgramServices), its
// shared module, the main window the wizard works on, the player of the wizard's
// narration, the printer and print set-up and the helper windows shared with Korvad.
// DalvoraApp, the owner of the windows, is built on it; a window that opens no other
// window is handed only this.

#include "dalvora/module1.h"
#include "participation/program_services.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"

#include <QString>
#include <functional>
#include <memory>

namespace participation {
class StartupWindows;
} // namespace participation

namespace dalvora {

class MainWindowAccess;
class NarrationPlayer;

using Services = participation::Services;

class DalvoraServices : public participation::ProgramServices {
public:
    // The program's name: its folder in the workstation and its application name in
    // the settings store.
    static const QString &programName();

    Module1 &module1() { return module1_; }
    const Module1 &module1() const { return module1_; }

    // Where the seed data of this program is found.
    static QString dataDir() { return dataDirOf(programName()); }

    // The main window the wizard works on; it registers itself when it is built and
    // goes before the program object.
    void setMainWindow(MainWindowAccess *window) { mainWindow_ = window; }
    MainWindowAccess &mainWindow() const;

    // The run log and the checks window as the start-up uses them.
    participation::StartupWindows &startupWindows();

    // The player of the wizard's narration, made for each wizard loaded: the Qt
    // Multimedia one unless a test handed in a maker (a scripted player).
    using NarrationPlayerMaker = std::function<std::unique_ptr<NarrationPlayer>()>;
    std::unique_ptr<NarrationPlayer> makeNarrationPlayer() const;
    void setNarrationPlayerMaker(NarrationPlayerMaker maker) { narrationPlayerMaker_ = std::move(maker); }

protected:
    explicit DalvoraServices(Services services);
    ~DalvoraServices();

    MainWindowAccess *registeredMainWindow() const { return mainWindow_; }

private:
    NarrationPlayerMaker narrationPlayerMaker_;
    Module1 module1_;
    MainWindowAccess *mainWindow_ = nullptr;
    std::unique_ptr<participation::StartupWindows> startupWindows_;

    // --- Helper windows shared with Korvad: run log, checks, questions, error agent ---
public:
    const participation::ProgramProfile &profile() const;
    participation::HelperWindows &helpers() override; // created on first use
    const bool &closingProgram() const override { return module1_.CerrandoPrograma; }
    participation::resumen &resumen() { return helpers().resumen(); }
    participation::agente &agente() { return helpers().agente(); }
    participation::Dialog &dialog() { return helpers().dialog(); }
    participation::Dialogo &dialogo() { return helpers().dialogo(); }
    participation::LISTAR &listar() { return helpers().listar(); }
    void unloadResumen() { helpers().unloadResumen(); }
    void unloadAgente() { helpers().unloadAgente(); }
    void unloadDialog() { helpers().unloadDialog(); }
    void unloadDialogo() { helpers().unloadDialogo(); }
    void unloadListar() { helpers().unloadListar(); }

private:
    std::unique_ptr<participation::HelperWindows> helpers_; // declared last: its windows go first
    // --- end of the helper windows ---
};

// The program's error trap host: its helper windows.
void reportError(DalvoraServices &app, const platform::RuntimeError &e, const QString &situation,
                 participation::TrapLine line = participation::TrapLine::Error);

} // namespace dalvora
