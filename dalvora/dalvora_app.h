#pragma once
// DalvoraV4 as one object: its shared module and the outside-world services it was
// handed (workstation, dialogs, processes, settings store, regional settings). Tests
// build it with fakes and a temporary workstation; nothing here is static.

#include "dalvora/module1.h"
#include "dalvora/window/helper_windows.h"

#include <QString>

namespace platform {
class Dialogs;
class Processes;
class Regional;
class SettingsStore;
class Workstation;
} // namespace platform

namespace dalvora {

struct Services {
    platform::Workstation &workstation;
    platform::Dialogs &dialogs;
    platform::Processes &processes;
    platform::SettingsStore &settings;
    platform::Regional &regional;
};

class DalvoraApp {
public:
    // The program's name: its folder in the workstation and its application name in
    // the settings store.
    static const QString &programName();

    explicit DalvoraApp(Services services);
    DalvoraApp(const DalvoraApp &) = delete;
    DalvoraApp &operator=(const DalvoraApp &) = delete;

    Module1 &module1() { return module1_; }
    const Module1 &module1() const { return module1_; }

    platform::Workstation &workstation() const { return services_.workstation; }
    platform::Dialogs &dialogs() const { return services_.dialogs; }
    platform::Processes &processes() const { return services_.processes; }
    platform::SettingsStore &settings() const { return services_.settings; }
    platform::Regional &regional() const { return services_.regional; }

    // The program folder (real path, no trailing separator).
    QString programFolder() const;

    // Creates the program folder and seeds it from `dataDir` (empty: the data the
    // build installed). Raises error 75 when it cannot be created.
    QString prepareProgramFolder(const QString &dataDir = QString()) const;

    // Where the seed data of this program is found.
    static QString dataDir();

private:
    Services services_;
    Module1 module1_;

    // --- Helper windows shared with Korvad: run log, checks, questions, error agent ---
public:
    const ProgramProfile &profile() const;
    HelperWindows &helpers(); // created on first use
    dalvora::resumen &resumen() { return helpers().resumen(); }
    dalvora::agente &agente() { return helpers().agente(); }
    dalvora::Dialog &dialog() { return helpers().dialog(); }
    dalvora::Dialogo &dialogo() { return helpers().dialogo(); }
    dalvora::LISTAR &listar() { return helpers().listar(); }
    void unloadResumen() { helpers().unloadResumen(); }
    void unloadAgente() { helpers().unloadAgente(); }
    void unloadDialog() { helpers().unloadDialog(); }
    void unloadDialogo() { helpers().unloadDialogo(); }
    void unloadListar() { helpers().unloadListar(); }

private:
    std::unique_ptr<HelperWindows> helpers_; // declared last: its windows go first
    // --- end of the helper windows ---
};

} // namespace dalvora
