// The main window's place kept between runs, and its close: the save question, the
// other windows and the calculator ended, the user's separators put back.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmSplash.h"
#include "participation/window/window_place.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QCloseEvent>
#include <cmath>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

const QString &seccion()
{
    static const QString s = QStringLiteral("Settings");
    return s;
}

} // namespace

void frmMain::colocaVentana()
{
    const QString situacion = QStringLiteral("..¿Cuando? Durante la carga del código base.");
    platform::SettingsStore &s = app_.settings();
    const QString &programa = DalvoraApp::programName();
    const auto pixels = [&](const char *clave, const QString &porDefecto, bool medida) {
        return storedPixels(s.getSetting(programa, seccion(), QString::fromLatin1(clave), porDefecto),
                            medida);
    };
    // The frame's corner and the client area's size: the pair Qt applies as it reports
    // it, so a window put back where it was stays the same size run after run.
    trapError(app_, situacion, [&] { move(pixels("MainLeft", QStringLiteral("1000"), false), pos().y()); });
    trapError(app_, situacion, [&] { move(pos().x(), pixels("MainTop", QStringLiteral("1000"), false)); });
    // No size stored yet (a first run): the window keeps the size it was designed at,
    // so the whole slip shows; 6500 twips square would cut it in half.
    const auto guardada = [&](const char *clave) {
        return !s.getSetting(programa, seccion(), QString::fromLatin1(clave)).isNull();
    };
    trapError(app_, situacion, [&] {
        if (guardada("MainWidth"))
            resize(pixels("MainWidth", QString(), true), height());
    });
    trapError(app_, situacion, [&] {
        if (guardada("MainHeight"))
            resize(width(), pixels("MainHeight", QString(), true));
    });
}

void frmMain::guardaPosicion()
{
    saveWindowRect(*this, app_.settings(), DalvoraApp::programName());
}

void frmMain::restauraSeparadores()
{
    if (restoreSeparators(app_.workstation(), app_.regional(), app_.programFolder()))
        app_.module1().CambioRegional = true;
}

void frmMain::Form_Unload(bool &Cancel)
{
    const QString situacion = QStringLiteral("..¿Cuando? En plena ejecución, al querer salir del programa.");
    Module1 &m = app_.module1();

    bool sigue = true;
    trapError(app_, situacion, [&] { sigue = PreguntaGuardar(); });
    if (!sigue) {
        Cancel = true;
        return;
    }
    m.CerrandoPrograma = true;

    // The other windows, the latest first; the run log goes last.
    trapError(app_, situacion, [&] { app_.unloadAsistente(); });
    trapError(app_, situacion, [&] { app_.unloadFrmSplash(); });
    trapError(app_, situacion, [&] { app_.unloadListar(); });
    trapError(app_, situacion, [&] { app_.unloadDialogo(); });
    trapError(app_, situacion, [&] { app_.unloadDialog(); });
    trapError(app_, situacion, [&] { app_.unloadAgente(); });
    if (m.CalculadoraLanzada) {
        // A calculator the user closed already is no error.
        trapError(app_, situacion, [&] { app_.processes().end(m.ProcesoPrograma); });
        m.CalculadoraLanzada = false;
    }
    trapError(app_, situacion, [&] { app_.unloadResumen(); });
    trapError(app_, situacion, [&] { guardaPosicion(); });
    // A close step that cannot report any more: failures pass unseen.
    restauraSeparadores();
    cerrada_ = true;
}

void frmMain::closeEvent(QCloseEvent *e)
{
    e->setAccepted(admiteCierre());
}

} // namespace dalvora
