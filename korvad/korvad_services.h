#pragma once
// What Korvad's windows call back, apart from the windows themselves: the outside-world
// services the program was handed (participation::ProgramServices), its shared module,
// the main window the wizards work on, the helper windows shared with DalvoraV4 and the
// printer and print set-up. KorvadApp, the owner of the windows, is built on it; a
// window that opens no other window is handed only this.

#include "korvad/module1.h"
#include "participation/program_services.h"

#include <QString>
#include <functional>
#include <memory>

namespace participation {
class HelperWindows;
class StartupWindows;
struct ProgramProfile;
} // namespace participation

namespace korvad {

class MainWindowAccess;

using Services = participation::Services;

class KorvadServices : public participation::ProgramServices {
public:
    // The program's name: its folder in the workstation and its application name in
    // the settings store.
    static const QString &programName();

    Module1 &module1() { return module1_; }
    const Module1 &module1() const { return module1_; }

    // Where the seed data of this program is found.
    static QString dataDir() { return dataDirOf(programName()); }

    // Fills `TablaImagenesJuego` from the game pictures in the program folder that
    // the families' rows name, and empties its last entry. A picture that is missing
    // or cannot be read leaves its entry empty and the others load; nothing is
    // reported.
    void loadGamePictures();

    // The main window the wizards and the chooser work on; it registers itself when
    // it is built and goes before the program object.
    void setMainWindow(MainWindowAccess *window) { mainWindow_ = window; }
    MainWindowAccess &mainWindow() const;

    // The helper windows Korvad shares with DalvoraV4 (run log, checks, questions,
    // error agent), created on first use; the agent's "&Aceptar" asks through `hacer`.
    static const participation::ProgramProfile &profile();
    participation::HelperWindows &helpers() override;
    const bool &closingProgram() const override { return module1_.CerrandoPrograma; }
    // The run log and the checks window as the start-up and the initializer use them.
    participation::StartupWindows &startupWindows();

protected:
    explicit KorvadServices(Services services);
    ~KorvadServices();

    MainWindowAccess *registeredMainWindow() const { return mainWindow_; }
    // What the error agent's "&Aceptar" runs; the owner shows `hacer` there.
    void setAgentAccept(std::function<void()> accept) { agentAccept_ = std::move(accept); }

private:
    std::function<void()> agentAccept_;
    Module1 module1_;
    MainWindowAccess *mainWindow_ = nullptr;
    std::unique_ptr<participation::StartupWindows> startupWindows_;
    std::unique_ptr<participation::HelperWindows> helpers_; // declared last: its windows go first
};

} // namespace korvad
