#include "korvad/startup.h"

#include "korvad/Entrada.h"
#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmSplash.h"
#include "participation/window/helper_windows.h"
#include "participation/window/startup_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <QCoreApplication>

namespace korvad {

namespace {

// Once the history path is known a failing step is passed over and the start-up goes
// on; the run log keeps what failed and where, so that the load summary can tell.
template <class F> void paso(KorvadApp &app, int numero, F &&step)
{
    try {
        step();
    } catch (const platform::RuntimeError &e) {
        try {
            app.helpers().log(
                dalvora::errorLine(e, QStringLiteral("..¿Cuando? Durante la carga del sistema, en "
                                                     "el paso ") +
                                          QString::number(numero) + QLatin1Char('.')));
        } catch (...) {
        }
    }
}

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

    dalvora::StartupWindows &windows = app.startupWindows();
    paso(app, 5, [&] {
        app.frmSplashForm().show();
        processEvents();
    });
    paso(app, 6, [&] { app.loadGamePictures(); });
    paso(app, 7, [&] { windows.loadRunLog(); });
    paso(app, 8, [&] { windows.showChecksModal(); });
    if (m.AbandonarCarga) {
        paso(app, 9, [&] { windows.unloadRunLog(); });
        paso(app, 9, [&] { windows.unloadChecks(); });
        paso(app, 9, [&] { app.unloadFrmSplash(); });
        return false;
    }
    paso(app, 10, [&] {
        windows.showChecks();
        if (app.isFrmSplashLoaded())
            app.frmSplashForm().repaint();
    });
    paso(app, 11, [&] {
        windows.moveMarkerDown(300);
        windows.setStatus(QStringLiteral("Comprobando impresora"));
        windows.repaintChecks();
    });

    platform::PrinterNames printer;
    bool hasPrinter = false;
    try {
        printer = ws.defaultPrinter();
        hasPrinter = !printer.deviceName.isEmpty();
    } catch (...) {
        hasPrinter = false;
    }
    if (!hasPrinter) {
        paso(app, 12, [&] {
            dialogs.msgBox(
                QStringLiteral("No dispone de una impresora, necesita instalar una para poder lanzar "
                               "el sistema Korvad."),
                platform::vb::vbCritical, QStringLiteral("Agente de configuración"));
        });
        paso(app, 12, [&] { app.unloadFrmSplash(); });
        paso(app, 12, [&] { windows.unloadChecks(); });
        paso(app, 12, [&] { windows.unloadRunLog(); });
        return false;
    }
    paso(app, 13, [&] {
        windows.addLog(QString());
        windows.addLog(QStringLiteral("       Impresora predeterminada del sistema:"));
        windows.addLog(QStringLiteral("           Dispositivo: ") + printer.deviceName);
        windows.addLog(QStringLiteral("           Controlador: ") + printer.driverName);
        windows.addLog(QStringLiteral("           Conectada en: ") + printer.port);
        windows.addLog(QString());
    });
    paso(app, 14, [&] {
        windows.setStatus(QStringLiteral("Inicializando links"));
        windows.repaintChecks();
    });
    paso(app, 15, [&] {
        windows.setStatus(QStringLiteral("Inicializando motores"));
        windows.repaintChecks();
    });
    paso(app, 15, [&] { app.frmMainForm().datos().DONATIVOS = true; });
    paso(app, 16, [&] {
        windows.moveMarkerDown(300);
        windows.setStatus(QStringLiteral("Cargando asistente de Korvad"));
        windows.repaintChecks();
    });
    paso(app, 17, [&] {
        windows.moveMarkerDown(300);
        windows.setStatus(QStringLiteral("Inicializando herramientas"));
        app.entradaForm();
        windows.repaintChecks();
    });
    paso(app, 18, [&] { app.unloadFrmSplash(); });
    paso(app, 18, [&] {
        if (app.isFrmMainLoaded())
            app.frmMainForm().show();
    });
    // The chooser's click opens the chosen wizard; both have closed when this returns.
    paso(app, 18, [&] { mostrarEntrada(app); });

    if (m.ComprobacionFallida)
        paso(app, 19, [&] {
            dialogs.msgBox(
                QStringLiteral("Se ha producido algún error durante la carga del programa, consulte "
                               "el resumen de carga en el menú ayuda de Korvad para obtener más "
                               "información."),
                platform::vb::vbInformation, QStringLiteral("Korvad"));
        });
    paso(app, 20, [&] { windows.unloadChecks(); });
    paso(app, 21, [&] { m.CarpetaWindows = ws.windowsFolder(); });
    return app.isFrmMainLoaded();
}

} // namespace korvad
