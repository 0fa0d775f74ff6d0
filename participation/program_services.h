#pragma once
// What each participation program object is handed from the outside world
// (workstation, dialogs, processes, settings store, regional settings), the program
// folder that follows from its name, and the printer and print set-up it keeps.
// DalvoraApp and KorvadApp are built on it; tests hand in fakes, a temporary
// workstation and recording printers.

#include <QString>
#include <memory>

namespace platform {
class Dialogs;
class Printer;
class PrinterChoice;
class PrintSetup;
class Processes;
class Regional;
class SettingsStore;
class Workstation;
} // namespace platform

namespace participation {

class HelperWindows;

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

    // The helper windows shared by both programs (run log, checks, questions, error
    // agent), created on first use.
    virtual HelperWindows &helpers() = 0;
    // The shared module's CerrandoPrograma: the program is closing.
    virtual const bool &closingProgram() const = 0;
    // The user's decimal separator as the slip's figures show it ("." when none is set).
    QChar decimalSeparator() const;

    // The program folder (real path, no trailing separator).
    QString programFolder() const;

    // Creates the program folder and seeds it from `dataDir` (empty: the data the
    // build installed). Raises error 75 when it cannot be created.
    QString prepareProgramFolder(const QString &dataDir = QString()) const;

    // Where the seed data of the program called `programName` is found.
    static QString dataDirOf(const QString &programName);

    // The program's current printer: the queue its print set-up last chose, else the
    // system's default CUPS queue, unless a test replaced it (a recording back end, a
    // PDF file). A printer handed in is put on the chosen queue too.
    platform::Printer &printer();
    void setPrinter(std::unique_ptr<platform::Printer> printer);
    // The queue chosen in the print set-up, kept in the program's settings.
    platform::PrinterChoice printerChoice() const;
    // The print set-up dialog: Qt's print dialog unless replaced (a scripted one).
    platform::PrintSetup &printSetup();
    void setPrintSetup(std::unique_ptr<platform::PrintSetup> setup);

protected:
    // How the print set-up dialog opens: as a print dialog, or as a set-up of the
    // printer alone for a program that only sets the printer up with it.
    enum class PrintSetupFace { Print, Setup };

    // `programName` names the program's folder in the workstation and the program in
    // the settings store.
    ProgramServices(QString programName, Services services, PrintSetupFace face = PrintSetupFace::Print);
    virtual ~ProgramServices();

    Services services_;

private:
    QString programName_;
    PrintSetupFace printSetupFace_;
    std::unique_ptr<platform::Printer> printer_;
    std::unique_ptr<platform::PrintSetup> printSetup_;
};

} // namespace participation
