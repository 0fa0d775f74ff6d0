#include "korvad/startup.h"

#include "korvad/Entrada.h"
#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmSplash.h"
#include "participation/window/helper_windows.h"
#include "participation/window/paso_de_carga.h"
#include "participation/window/startup_windows.h"
#include "participation/window/window_place.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/workstation.h"

#include <QCoreApplication>

namespace korvad {

namespace {

void processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

bool Main(KorvadApp &app)
{
    Module1 &m = app.module1();
    platform::Dialogs &dialogs = app.dialogs();
    platform::Workstation &ws = app.workstation();

    m.NumeroError = -1;
    m.ErrorRegistrado = false;
    m.ComprobacionFallida = false;
    m.CerrandoPrograma = false;

    // Until the history path is set, a failure ends the program.
    try {
        m.CarpetaSistema = ws.systemFolder();
        m.RutaHistorial = ws.nativePath(m.CarpetaSistema + QStringLiteral("\\POIPOP2.INF"));
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Seguridad"));
        return false;
    }

    // From here a failing step is passed over and the start-up goes on; the run log
    // keeps what failed and where, so that the load summary can tell.
    const participation::PasoDeCarga paso([&app](const platform::RuntimeError &e, int numero) {
        app.helpers().log(participation::errorLine(
            e, QStringLiteral("..¿Cuando? Durante la carga del sistema, en el paso ") +
                   QString::number(numero) + QLatin1Char('.')));
    });
    // Korvad works with "." as its decimal separator, as its checks say: on a desktop
    // with a decimal comma the separators are switched here, as DalvoraV4 switches
    // them, and the main window's close puts them back ("Config.ini"). This run reads
    // the switched ones at once, so it goes on with no restart.
    paso(4, [&] {
        if (app.regional().decimalSeparator() == QStringLiteral(","))
            participation::switchSeparators(ws, app.regional(), app.programFolder());
    });
    participation::StartupWindows &windows = app.startupWindows();
    paso(5, [&] {
        app.frmSplashForm().show();
        processEvents();
    });
    paso(6, [&] { app.loadGamePictures(); });
    paso(7, [&] { windows.loadRunLog(); });
    paso(8, [&] { windows.showChecksModal(); });
    if (m.AbandonarCarga) {
        paso(9, [&] { windows.unloadRunLog(); });
        paso(9, [&] { windows.unloadChecks(); });
        paso(9, [&] { app.unloadFrmSplash(); });
        return false;
    }
    paso(10, [&] {
        windows.showChecks();
        if (app.isFrmSplashLoaded())
            app.frmSplashForm().repaint();
    });
    if (!participation::compruebaImpresora(paso, 11, windows, ws, dialogs, QStringLiteral("Korvad"), 300,
                                           [&] { app.unloadFrmSplash(); }))
        return false;
    paso(14, [&] {
        windows.setStatus(QStringLiteral("Inicializando links"));
        windows.repaintChecks();
    });
    paso(15, [&] {
        windows.setStatus(QStringLiteral("Inicializando motores"));
        windows.repaintChecks();
    });
    paso(15, [&] { app.frmMainForm().datosParticipacion().DONATIVOS = true; });
    paso(16, [&] {
        windows.moveMarkerDown(300);
        windows.setStatus(QStringLiteral("Cargando asistente de Korvad"));
        windows.repaintChecks();
    });
    paso(17, [&] {
        windows.moveMarkerDown(300);
        windows.setStatus(QStringLiteral("Inicializando herramientas"));
        app.entradaForm();
        windows.repaintChecks();
    });
    paso(18, [&] { app.unloadFrmSplash(); });
    paso(18, [&] {
        if (app.isFrmMainLoaded())
            app.frmMainForm().show();
    });
    // The chooser's click opens the chosen wizard; both have closed when this returns.
    paso(18, [&] { mostrarEntrada(app); });

    if (m.ComprobacionFallida)
        paso(19, [&] {
            dialogs.msgBox(
                QStringLiteral("Se ha producido algún error durante la carga del programa, consulte "
                               "el resumen de carga en el menú ayuda de Korvad para obtener más "
                               "información."),
                platform::vb::vbInformation, QStringLiteral("Korvad"));
        });
    paso(20, [&] { windows.unloadChecks(); });
    paso(21, [&] { m.CarpetaWindows = ws.windowsFolder(); });
    return app.isFrmMainLoaded();
}

} // namespace korvad
