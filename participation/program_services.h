#pragma once
// What each participation program object is handed from the outside world
// (workstation, dialogs, processes, settings store, regional settings) and the program
// folder that follows from its name. DalvoraApp and KorvadApp are built on it; tests
// hand in fakes and a temporary workstation.

#include <QString>

namespace platform {
class Dialogs;
class Processes;
class Regional;
class SettingsStore;
class Workstation;
} // namespace platform

namespace participation {

struct Services {
    platform::Workstation &workstation;
    platform::Dialogs &dialogs;
    platform::Processes &processes;
    platform::SettingsStore &settings;
    platform::Regional &regional;
};

class ProgramServices {
public:
    ProgramServices(const ProgramServices &) = delete;
    ProgramServices &operator=(const ProgramServices &) = delete;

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

    // Where the seed data of the program called `programName` is found.
    static QString dataDirOf(const QString &programName);

protected:
    // `programName` names the program's folder in the workstation.
    ProgramServices(QString programName, Services services);
    ~ProgramServices() = default;

    Services services_;

private:
    QString programName_;
};

} // namespace participation
