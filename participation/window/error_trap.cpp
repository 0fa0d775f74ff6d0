/*
 * Passes a caught run-time error on to the user: number and description go into the shared
 * globals, a line into the run log, and a modal agent window opens on it. The asking variant wraps
 * the plain one and returns the answer found afterwards.
 */
#include "participation/window/error_trap.h"

#include "participation/window/helper_windows.h"
#include "platform/number_format.h"

namespace participation {

QString displayNumber(std::int64_t n)
{
    return platform::numfmt::str(double(n));
}

QString errorLine(const platform::RuntimeError &e, const QString &situation, TrapLine line)
{
    const QString head = line == TrapLine::SeHaProducido ? QStringLiteral("Se ha producido el error: [")
                                                         : QStringLiteral("Error: [");
    // Nothing is put between the parts, so the situation text brings its own dots: 53, "No existe"
    // and "..¿Cuando? X" give "Error: [ 53]No existe..¿Cuando? X".
    return head + displayNumber(e.number()) + QLatin1Char(']') + e.description() + situation;
}

void reportError(HelperWindows &host, const platform::RuntimeError &e, const QString &situation,
                 TrapLine line)
{
    HelperGlobals &g = host.globals();
    g.NumeroError = e.number();
    if (g.DescripcionError)
        *g.DescripcionError = e.description();
    if (line != TrapLine::None)
        host.log(errorLine(e, situation, line));
    g.ErrorRegistrado = true;
    // The agent reads the pending error while it loads; it is gone once it closes.
    struct Pending {
        // Clearing in a destructor also covers an exception leaving showListar().
        HelperWindows &host;
        ~Pending() { host.setPendingError(std::nullopt); }
    } pending{host};
    host.setPendingError(e);
    host.showListar();
}

std::int16_t reportErrorAndAsk(HelperWindows &host, const platform::RuntimeError &e, const QString &situation,
                               TrapLine line)
{
    std::int16_t *answer = host.globals().RespuestaAgente;
    if (!answer) {
        reportError(host, e, situation, line);
        return 1;
    }
    *answer = 2;
    // An answer written while the agent is up replaces the 2 set above.
    reportError(host, e, situation, line);
    return *answer;
}

} // namespace participation
