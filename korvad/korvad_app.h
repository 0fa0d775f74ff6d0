#pragma once
// Korvad as one object: its shared module, its windows and the outside-world services
// it was handed (workstation, dialogs, processes, settings store, regional settings).
// Tests build it with fakes and a temporary workstation; nothing here is static.

#include "korvad/module1.h"
#include "participation/program_services.h"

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

namespace dalvora {
class HelperWindows;
class StartupWindows;
class frmSplash;
struct ProgramProfile;
} // namespace dalvora

namespace korvad {

class Entrada;
class frmMain;
class Form11;
class MainWindowAccess;
class ftam;
class hacer;
class moduloadjunto;

using Services = participation::Services;

class KorvadApp : public participation::ProgramServices {
public:
    // The program's name: its folder in the workstation and its application name in
    // the settings store.
    static const QString &programName();

    explicit KorvadApp(Services services);
    KorvadApp(const KorvadApp &) = delete;
    KorvadApp &operator=(const KorvadApp &) = delete;
    ~KorvadApp();

    Module1 &module1() { return module1_; }
    const Module1 &module1() const { return module1_; }

    // Where the seed data of this program is found.
    static QString dataDir() { return dataDirOf(programName()); }

    // Fills entries 0 to 3 of `TablaImagenesJuego` from the game pictures in the
    // program folder and empties entry 4. A picture that is missing or cannot be read
    // leaves its entry empty and the others load; nothing is reported.
    void loadGamePictures();

    // The main window the wizards and the chooser work on; it registers itself when
    // it is built and goes before the program object.
    void setMainWindow(MainWindowAccess *window) { mainWindow_ = window; }
    MainWindowAccess &mainWindow() const;

    // ---- Windows: each is loaded on first use and unloaded explicitly ----
    Entrada &entradaForm();
    bool isEntradaLoaded() const { return bool(entrada_); }
    void unloadEntrada();
    hacer &hacerForm();
    bool isHacerLoaded() const { return bool(hacer_); }
    void unloadHacer();
    ftam &ftamForm();
    bool isFtamLoaded() const { return bool(ftam_); }
    void unloadFtam();
    Form11 &form11Form();
    bool isForm11Loaded() const { return bool(form11_); }
    void unloadForm11();
    moduloadjunto &moduloadjuntoForm();
    bool isModuloadjuntoLoaded() const { return bool(moduloadjunto_); }
    void unloadModuloadjunto();
    frmMain &frmMainForm(); // registers itself as the main window
    bool isFrmMainLoaded() const { return bool(frmMain_); }
    void unloadFrmMain();
    dalvora::frmSplash &frmSplashForm();
    bool isFrmSplashLoaded() const { return bool(frmSplash_); }
    void unloadFrmSplash();

    // The helper windows Korvad shares with DalvoraV4 (run log, checks, questions,
    // error agent), created on first use; the agent's "&Aceptar" asks through `hacer`.
    static const dalvora::ProgramProfile &profile();
    dalvora::HelperWindows &helpers();
    // The run log and the checks window as the start-up and the initializer use them.
    dalvora::StartupWindows &startupWindows();

    // --- Printer and print set-up ---
    // The program's current printer: the queue its print set-up last chose, else the
    // workstation's default printer. A printer handed in is put on the chosen queue too.
    platform::Printer &printer();
    void setPrinter(std::unique_ptr<platform::Printer> printer);
    // Where the program keeps the queue its print set-up chose.
    platform::PrinterChoice printerChoice() const;
    platform::PrintSetup &printSetup();
    void setPrintSetup(std::unique_ptr<platform::PrintSetup> setup);
    // --- end of the printer ---

private:
    std::unique_ptr<platform::Printer> printer_;
    std::unique_ptr<platform::PrintSetup> printSetup_;
    Module1 module1_;
    MainWindowAccess *mainWindow_ = nullptr;
    std::unique_ptr<Entrada> entrada_;
    std::unique_ptr<hacer> hacer_;
    std::unique_ptr<ftam> ftam_;
    std::unique_ptr<Form11> form11_;
    std::unique_ptr<moduloadjunto> moduloadjunto_;
    std::unique_ptr<frmMain> frmMain_;
    std::unique_ptr<dalvora::frmSplash> frmSplash_;
    std::unique_ptr<dalvora::StartupWindows> startupWindows_;
    std::unique_ptr<dalvora::HelperWindows> helpers_; // declared last: its windows go first
};

} // namespace korvad
