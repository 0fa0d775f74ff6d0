// The main window's load (its place when it opens in the normal state, the cover panel
// over the slip) and its close, the end of the program.

#include "korvad/Entrada.h"
#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/Dialog.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "participation/window/window_place.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"
#include "platform/settings_store.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace korvad {

namespace {

const QString kLoadSituation = QStringLiteral("..¿Cuando? Durante la carga del código base.");
const QString kCloseSituation =
    QStringLiteral("..¿Cuando? En plena ejecución, al querer salir del programa.");

} // namespace

void frmMain::Form_Load()
{
    participation::HelperWindows &host = app_.helpers();
    auto step = [&](auto &&body) {
        return participation::trapRetry(host, kLoadSituation, body) != participation::TrapOutcome::Cancelled;
    };
    if (!step([&] {
            datos.modo = false;
            datos.relear = false;
            datos.nov = false;
        }))
        return;
    // Designed maximized, the window takes its stored place only when it opens normal.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        platform::SettingsStore &s = app_.settings();
        const QString seccion = QStringLiteral("Settings");
        const QString &programa = KorvadApp::programName();
        const auto pixels = [&](const char *clave, const char *porDefecto, bool medida) {
            return participation::storedPixels(
                s.getSetting(programa, seccion, QString::fromLatin1(clave), QString::fromLatin1(porDefecto)),
                medida);
        };
        if (!step([&] { move(pixels("MainLeft", "1000", false), pos().y()); }))
            return;
        if (!step([&] { move(pos().x(), pixels("MainTop", "1000", false)); }))
            return;
        if (!step([&] { resize(pixels("MainWidth", "6500", true), height()); }))
            return;
        if (!step([&] { resize(width(), pixels("MainHeight", "6500", true)); }))
            return;
        if (!step([&] { Frame1->resize(width(), height()); }))
            return;
    }
    if (!step([&] { setLabel7Caption(QString()); }))
        return;
    if (!step([&] {
            Frame1->raise();
            Frame1->move(0, Frame1->y());
            Frame1->repaint();
        }))
        return;
    if (!step([&] { QCoreApplication::processEvents(); }))
        return;
    step([&] { ImpresionEnCurso = false; });
}

void frmMain::Form_Unload(bool &Cancel)
{
    Module1 &m = app_.module1();
    participation::HelperWindows &host = app_.helpers();
    // Cancel in the error agent leaves the close: the window closes with the later
    // steps not done.
    auto step = [&](auto &&body) {
        return participation::trapRetry(host, kCloseSituation, body) != participation::TrapOutcome::Cancelled;
    };

    if (datos.modifica) {
        bool sigue = false;
        const bool answered = step([&] {
            m.TextoDialogo = QStringLiteral("¿Desea guardar los cambios en el archivo") + QChar(13) +
                             datos.ficheroLOT + QStringLiteral(" ?");
            sigue = preguntaGuardarCambios();
        });
        // An error the user cancelled while the design was being saved keeps it too.
        if (!answered || !sigue) {
            Cancel = true;
            return;
        }
    }
    m.CerrandoPrograma = true;

    // Every other window, the latest first; the run log goes after the calculator.
    if (!step([&] {
            app_.unloadEntrada();
            app_.unloadHacer();
            app_.unloadFtam();
            app_.unloadForm11();
            app_.unloadModuloadjunto();
            app_.unloadFrmSplash();
            host.unloadListar();
            host.unloadDialogo();
            host.unloadDialog();
            host.unloadAgente();
            unloadEditar();
        }))
        return finishClose();
    if (m.CalculadoraAbierta && !step([&] {
            app_.processes().end(m.ProcesoCalculadora);
            m.CalculadoraAbierta = false;
        }))
        return finishClose();
    if (!step([&] { host.unloadResumen(); }))
        return finishClose();
    if (!step([&] {
            m.NumerosBoleto.fill(false);
            m.EstrellasBoleto.fill(false);
            m.TablaPronosticos.fill(false);
            m.PartidosSistema.fill(false);
            m.TablaCondiciones.fill(false);
        }))
        return finishClose();
    if (!step([&] {
            for (QWidget *b : {MATRIZ_AP, BOLETO_AP, MATRIZ_RES, BOLETO_RES})
                b->update();
        }))
        return finishClose();
    if (!step([&] { participation::saveWindowRect(*this, app_.settings(), KorvadApp::programName()); }))
        return finishClose();
    // From here on nothing can be reported any more: failures pass unseen.
    if (participation::restoreSeparators(app_.workstation(), app_.regional(), app_.programFolder()))
        m.CambioRegional = true;
    finishClose();
}

void frmMain::finishClose()
{
    cerrada_ = true;
}

void frmMain::closeEvent(QCloseEvent *e)
{
    e->setAccepted(admiteCierre());
}

} // namespace korvad
