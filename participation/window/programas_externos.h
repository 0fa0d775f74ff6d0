#pragma once
// What the main window's menus, toolbar and shortcut bar start outside the program
// (installers, Brasolin, the calculator, the text editor, web pages, the help pages)
// and the small windows of help and information they show. Each procedure is the
// handler of its entry, so the main window calls one of these per entry. No start is
// waited for; a start that fails shows its own message and nothing else changes.
//
// DalvoraV4 carries every entry; Korvad the calculator, the help pages and the about
// box. The texts name the program through its profile.

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {
class Printer;
class Processes;
class SettingsStore;
} // namespace platform

namespace participation {

class HelperWindows;

// What these procedures take from the program that runs them: its helper windows
// (profile, dialogs, workstation, program folder, error trap), its services, and the
// globals of its shared module they read and write.
struct OutsidePrograms {
    HelperWindows &helpers;
    platform::Processes &processes;
    platform::SettingsStore &settings;
    QString settingsApplication; // the program's name in the settings store
    QString helpPage;            // the help's contents page, relative to the program folder
    const QString &CarpetaWindows;
    // The calculator this program started, which the main window's closing ends.
    bool &calculatorOpen;      // DalvoraV4: CalculadoraLanzada; Korvad: CalculadoraAbierta
    qint64 &calculatorProcess; // DalvoraV4: ProcesoPrograma; Korvad: ProcesoCalculadora
    // DalvoraV4's module also keeps the last start's path and id; null in Korvad.
    QString *RutaPrograma = nullptr;
    std::int32_t *IdPrograma = nullptr;
    std::int32_t *ProgramaLanzado = nullptr;
};

// The web pages under "&Novedades": settings of the program (section "Novedades",
// keys "Acrobat" and "Fabricante"); the entries show them as their captions, and the
// main window's Label5 shows the maker's.
QString direccionAcrobat(const OutsidePrograms &p);
QString direccionFabricante(const OutsidePrograms &p);
const QString &seccionNovedades();

// Installers of the PDF printer and of the PDF reader, from the program folder.
// After a successful start `unloadMain` runs (the main window's closing, whose
// question may still keep it open); a failed start never runs it.
void clitra_Click(const OutsidePrograms &p, const std::function<void()> &unloadMain);
void reader_Click(const OutsidePrograms &p, const std::function<void()> &unloadMain);

// The stamping program from the program folder ("Brasolin.exe": our Brasolin).
void mnuBrasolin_Click(const OutsidePrograms &p);

// The system calculator as an accessory: a calculator started before by the program
// is ended first, so two commands leave one calculator. `calculatorProcess` keeps its
// id for the main window's closing, which ends it through the processes service.
void mnucalc_Click(const OutsidePrograms &p);

// The start-options file "InicioDLV3.txt" in the system text editor.
void aces_Click(const OutsidePrograms &p);

// The two web pages, through the desktop's handler.
void htmlar_Click(const OutsidePrograms &p);
void mnuWebFabricante_Click(const OutsidePrograms &p);
void Label5_Click(const OutsidePrograms &p);

// The help pages: the program folder's `helpPage`. Sets the main window's `CDOK`.
void mnuHelpContents_Click(const OutsidePrograms &p, bool &CDOK);
// The real path of the help's contents page.
QString paginaAyuda(const OutsidePrograms &p);

// The windows, each loaded, shown modally and unloaded.
void vp_Click(const OutsidePrograms &p);                              // AyudaVP
void Lic_Click(const OutsidePrograms &p, platform::Printer &printer); // Licencia, printing on `printer`
void mnuHelpAbout_Click(const OutsidePrograms &p, QWidget *owner);    // frmAbout over `owner`

} // namespace participation
