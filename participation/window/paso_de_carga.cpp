/*
 * Checks during start-up that the system has a default printer, passing its window work as
 * numbered steps to the caller's paso. Without a printer it tells the user, closes the start-up
 * windows and returns false; otherwise it logs the printer's details and returns true.
 */
#include "participation/window/paso_de_carga.h"

#include "participation/window/startup_windows.h"
#include "platform/dialogs.h"
#include "platform/workstation.h"

namespace participation {

bool compruebaImpresora(const PasoDeCarga &paso, int numero, StartupWindows &windows,
                        platform::Workstation &ws, platform::Dialogs &dialogs, const QString &sistema,
                        int marcador, const std::function<void()> &cierraPresentacion)
{
    // The steps capture local variables by reference, so paso has to run them before it returns.
    paso(numero, [&] {
        windows.moveMarkerDown(marcador);
        windows.setStatus(QStringLiteral("Comprobando impresora"));
        windows.repaintChecks();
    });

    platform::PrinterNames printer;
    bool hasPrinter = false;
    try {
        printer = ws.defaultPrinter();
        hasPrinter = !printer.deviceName.isEmpty();
    } catch (...) {
        // An error while asking for the printer counts as having none, so it does not leave this
        // function.
        hasPrinter = false;
    }
    if (!hasPrinter) {
        // The outcomes use different step numbers: for numero 5, failure reports 6 and success 7.
        paso(numero + 1, [&] {
            dialogs.msgBox(QStringLiteral("No dispone de una impresora, necesita instalar una para poder "
                                          "lanzar el sistema ") +
                               sistema + QLatin1Char('.'),
                           platform::vb::vbCritical, QStringLiteral("Agente de configuración"));
        });
        paso(numero + 1, cierraPresentacion);
        paso(numero + 1, [&] { windows.unloadChecks(); });
        paso(numero + 1, [&] { windows.unloadRunLog(); });
        return false;
    }
    paso(numero + 2, [&] {
        windows.addLog(QString());
        windows.addLog(QStringLiteral("       Impresora predeterminada del sistema:"));
        windows.addLog(QStringLiteral("           Dispositivo: ") + printer.deviceName);
        windows.addLog(QStringLiteral("           Controlador: ") + printer.driverName);
        windows.addLog(QStringLiteral("           Conectada en: ") + printer.port);
        windows.addLog(QString());
    });
    return true;
}

} // namespace participation
