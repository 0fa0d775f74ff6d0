/*
 * Runs outside programs, opens pages and shows small windows for the entries of the main window.
 * Most handlers go through shared helpers: lanza starts a file of the program folder and tells a
 * failure, instala adds the closing of the main window, navega opens an address. The calculator
 * and the editor call the processes service directly, since their paths hang from CarpetaWindows
 * and their ids go to other globals. An id of 0 is read as a failed start. State is kept outside:
 * ids, path and flags are written through the references and pointers of OutsidePrograms, even
 * though it is passed as const.
 */
#include "participation/window/programas_externos.h"

#include "participation/window/AyudaVP.h"
#include "participation/window/Licencia.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmAbout.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace participation {

namespace {

using platform::WindowStyle;
namespace vb = platform::vb;

const QString &seguridad()
{
    static const QString title = QStringLiteral("Agente de seguridad");
    return title;
}

platform::Dialogs &dialogs(const OutsidePrograms &p)
{
    return p.helpers.dialogs();
}

// An installer or the stamping program: ProgramaLanzado keeps this start's id.
bool lanza(const OutsidePrograms &p, const QString &fileName, WindowStyle style, const QString &failure)
{
    // The name is joined to the folder with a backslash, so "Brasolin.exe" is looked for directly
    // in the program folder; the empty list means no arguments.
    const auto id =
        std::int32_t(p.processes.start(p.helpers.programFolder() + QLatin1Char('\\') + fileName, {}, style));
    // Stored before the test below, so a failed start leaves 0 here and not the id of an earlier
    // start. The pointer is null in a program without this global.
    if (p.ProgramaLanzado)
        *p.ProgramaLanzado = id;
    if (id == 0) {
        dialogs(p).msgBox(failure, vb::vbCritical, seguridad());
        return false;
    }
    return true;
}

// The order of the test matters: lanza runs first, and after a failure, already told there, the
// main window is left open. An empty `unloadMain` is skipped, because calling an empty
// std::function throws.
void instala(const OutsidePrograms &p, const QString &fileName, const QString &failure,
             const std::function<void()> &unloadMain)
{
    if (lanza(p, fileName, WindowStyle::NormalNoFocus, failure) && unloadMain)
        unloadMain();
}

// Only the hand-over of the address is checked; a page that fails to load afterwards brings no
// message here.
void navega(const OutsidePrograms &p, const QString &address)
{
    if (!p.processes.openAddress(QUrl(address)))
        dialogs(p).msgBox(QStringLiteral("No se ha podido lanzar el explorador"), vb::vbInformation,
                          QStringLiteral("Agente de errores"));
}

QSize pantalla(const OutsidePrograms &p)
{
    return p.helpers.workstation().screenSize();
}

} // namespace

// The one place that spells the section, shared by both address readers and by callers outside.
// The static lasts until the program ends, so the returned reference stays valid.
const QString &seccionNovedades()
{
    static const QString section = QStringLiteral("Novedades");
    return section;
}

QString direccionAcrobat(const OutsidePrograms &p)
{
    return p.settings.getSetting(p.settingsApplication, seccionNovedades(), QStringLiteral("Acrobat"),
                                 QStringLiteral("https://www.adobe.com/es/acrobat.html"));
}

QString direccionFabricante(const OutsidePrograms &p)
{
    // The maker's own site is the shop's distributor's to set; the default is a
    // reserved name that leads nowhere.
    return p.settings.getSetting(p.settingsApplication, seccionNovedades(), QStringLiteral("Fabricante"),
                                 QStringLiteral("https://www.dalvora.example/"));
}

void clitra_Click(const OutsidePrograms &p, const std::function<void()> &unloadMain)
{
    instala(p, QStringLiteral("fpp202.exe"),
            QStringLiteral(
                "Se ha producido un error al iniciar el Asistente para la instalación de PDF Factory."),
            unloadMain);
}

void reader_Click(const OutsidePrograms &p, const std::function<void()> &unloadMain)
{
    instala(p, QStringLiteral("AdbeRdr60_esp_full.exe"),
            QStringLiteral("Se ha producido un error al iniciar el Asistente para la instalación de Acrobat "
                           "Reader 6.0."),
            unloadMain);
}

void mnuBrasolin_Click(const OutsidePrograms &p)
{
    lanza(p, QStringLiteral("Brasolin.exe"), WindowStyle::NormalFocus,
          QStringLiteral("Se ha producido un error al iniciar Brasolin."));
}

void mnucalc_Click(const OutsidePrograms &p)
{
    // One calculator at a time: the one started before goes first. Ending one the
    // user has closed already does nothing.
    if (p.calculatorOpen)
        p.processes.end(p.calculatorProcess);
    // Kept in a variable because the start and the global both need it; the global gets the path
    // even when the start fails.
    const QString ruta = p.CarpetaWindows + QStringLiteral("\\CALC.EXE");
    const auto id = std::int32_t(p.processes.start(ruta, {}, WindowStyle::MinimizedNoFocus));
    if (p.RutaPrograma)
        *p.RutaPrograma = ruta;
    if (p.IdPrograma)
        *p.IdPrograma = id;
    // Kept apart from IdPrograma, which aces_Click overwrites. With a calculator started as 400
    // and then an editor as 512, IdPrograma holds 512 while this still holds 400, so the next
    // click ends the calculator and not the editor.
    p.calculatorProcess = id;
    p.calculatorOpen = true;
    if (id == 0) {
        // The program's name as its message boxes give it: "DALVORA", "Korvad".
        dialogs(p).msgBox(
            QStringLiteral("Se ha intentado lanzar la carculadora del sistema como accesorio de ") +
                p.helpers.profile().programTitle +
                QStringLiteral(" pero el Agente de inicialización no la ha encontrado. Asegúrese "
                               "de que la tiene correctamente instalada. Consulte la ayuda de "
                               "Windows"),
            vb::vbInformation, QStringLiteral("Agente de inicialización"));
        // With the flag down, the next click skips the ending step, which would otherwise be given
        // the id 0.
        p.calculatorOpen = false;
    }
}

void aces_Click(const OutsidePrograms &p)
{
    // The file goes to the editor as one argument, never through a shell line.
    const QString inicio = QDir(p.helpers.programFolder()).filePath(QStringLiteral("InicioDLV3.txt"));
    const auto id = std::int32_t(p.processes.start(p.CarpetaWindows + QStringLiteral("\\notepad.exe"),
                                                   {inicio}, WindowStyle::NormalFocus));
    if (p.IdPrograma)
        *p.IdPrograma = id;
    if (id == 0)
        dialogs(p).msgBox(
            QStringLiteral("Se ha intentado abrir el archivo de configuración. Compruebe que tiene "
                           "cargado el bloc de notas en Windows."),
            vb::vbExclamation, QStringLiteral("Agente de configuración"));
}

void htmlar_Click(const OutsidePrograms &p)
{
    navega(p, direccionAcrobat(p));
}

void mnuWebFabricante_Click(const OutsidePrograms &p)
{
    navega(p, direccionFabricante(p));
}

void Label5_Click(const OutsidePrograms &p)
{
    navega(p, direccionFabricante(p));
}

// filePath joins a relative `helpPage` to the folder and returns an absolute one unchanged.
QString paginaAyuda(const OutsidePrograms &p)
{
    return QDir(p.helpers.programFolder()).filePath(p.helpPage);
}

void mnuHelpContents_Click(const OutsidePrograms &p, bool &CDOK)
{
    // Set before the page is looked for, so it is true even when the message below appears.
    CDOK = true;
    const QString page = paginaAyuda(p);
    // isFile is false for a folder as well as for a missing path, and openFile is then not called.
    // A page that exists but cannot be opened gives the same message.
    if (!QFileInfo(page).isFile() || !p.processes.openFile(page))
        dialogs(p).msgBox(QStringLiteral("No se encuentra el archivo de ayuda."), vb::vbExclamation,
                          QStringLiteral("Agente de errores"));
}

// The window is a local object, destroyed when showModal returns, so each click starts with a new
// one.
void vp_Click(const OutsidePrograms &p)
{
    AyudaVP w(pantalla(p));
    dialogs(p).showModal(w);
}

void Lic_Click(const OutsidePrograms &p, platform::Printer &printer)
{
    Licencia w(p.helpers.programFolder(), printer, dialogs(p), pantalla(p));
    dialogs(p).showModal(w);
}

void mnuHelpAbout_Click(const OutsidePrograms &p, QWidget *owner)
{
    trapError(
        p.helpers,
        QStringLiteral("..¿Cuando? En plena ejecución, al intentar abrir el cuadro de información sobre "
                       "la aplicación."),
        [&] {
            // Built inside the step and not before it, so that an error while the window is being
            // constructed reaches trapError along with one raised while it is shown.
            frmAbout w(p.helpers.profile(), p.processes, dialogs(p), pantalla(p), owner);
            dialogs(p).showModal(w);
        });
}

} // namespace participation
