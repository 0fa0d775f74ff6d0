#pragma once
// Brasolin as one object: the outside-world services it was handed and its one window.
// Tests build it with fakes and a temporary workstation; nothing here is static.

#include <QString>
#include <memory>

namespace platform {
class Dialogs;
class Processes;
class Regional;
class SettingsStore;
class Workstation;
} // namespace platform

namespace brasolin {

class Principal;

struct Services {
    platform::Workstation &workstation;
    platform::Dialogs &dialogs;
    platform::Processes &processes;
    platform::Regional &regional;
    platform::SettingsStore &settings;
};

class ModuloSellador {
public:
    // The program's name: its folder in the workstation and the title of its messages.
    static const QString &programName();

    explicit ModuloSellador(Services services);
    ~ModuloSellador();
    ModuloSellador(const ModuloSellador &) = delete;
    ModuloSellador &operator=(const ModuloSellador &) = delete;

    const Services &services() const { return services_; }

    // The program folder (real path, no trailing separator).
    QString programFolder() const;
    // Creates the program folder and seeds it from `dataDir` (empty: the data the build
    // installed). Raises error 75 when it cannot be created.
    QString prepareProgramFolder(const QString &dataDir = QString()) const;
    static QString dataDir();

    // Loads the stamp window and shows it, modeless; the program ends when it closes.
    void Main();

    // The stamp window, loaded on first use.
    Principal &principal();

private:
    Services services_;
    std::unique_ptr<Principal> principal_;
};

} // namespace brasolin
