#pragma once
// What the main window's menus, toolbar and shortcut bar start outside the program
// (installers, Brasolin, the calculator, the text editor, web pages, the help pages)
// and the small windows of help and information they show. Each procedure is the
// handler of its entry, so the main window calls one of these per entry. No start is
// waited for; a start that fails shows its own message and nothing else changes.

#include <QString>
#include <functional>

class QWidget;

namespace platform {
class Printer;
}

namespace dalvora {

class DalvoraApp;

// The web pages under "&Novedades": settings of the program (application DalvoraV4,
// section "Novedades", keys "Acrobat" and "Fabricante"); the entries show them as
// their captions, and the main window's Label5 shows the maker's.
QString direccionAcrobat(const DalvoraApp &app);
QString direccionFabricante(const DalvoraApp &app);
const QString &seccionNovedades();

// Installers of the PDF printer and of the PDF reader, from the program folder.
// After a successful start `unloadMain` runs (the main window's closing, whose
// question may still keep it open); a failed start never runs it.
void clitra_Click(DalvoraApp &app, const std::function<void()> &unloadMain);
void reader_Click(DalvoraApp &app, const std::function<void()> &unloadMain);

// The stamping program from the program folder ("Brasolin.exe": our Brasolin).
void mnuBrasolin_Click(DalvoraApp &app);

// The system calculator as an accessory: a calculator started before by the program
// is ended first, so two commands leave one calculator. ProcesoPrograma keeps its id
// for the main window's closing, which ends it through the processes service.
void mnucalc_Click(DalvoraApp &app);

// The start-options file "InicioDLV3.txt" in the system text editor.
void aces_Click(DalvoraApp &app);

// The two web pages, through the desktop's handler.
void htmlar_Click(DalvoraApp &app);
void mnuWebFabricante_Click(DalvoraApp &app);
void Label5_Click(DalvoraApp &app);

// The help pages: the program folder's "ayuda\ayuda.htm". Sets the main window's
// `CDOK`.
void mnuHelpContents_Click(DalvoraApp &app, bool &CDOK);
// The real path of the help's contents page.
QString paginaAyuda(const DalvoraApp &app);

// The windows, each loaded, shown modally and unloaded.
void vp_Click(DalvoraApp &app);                              // AyudaVP
void Lic_Click(DalvoraApp &app, platform::Printer &printer); // Licencia, printing on `printer`
void mnuHelpAbout_Click(DalvoraApp &app, QWidget *owner);    // frmAbout over `owner`

} // namespace dalvora
