#pragma once
// The one way a procedure traps run-time errors and reports them: store the number
// (and, in Korvad, the description), log the trap's line in the run log, mark the
// error as recorded and open the error agent on it; the procedure then goes on.
//
//   trapError(app, QStringLiteral("..¿Cuando? Durante la carga del código base."), [&] {
//       ...   // a step that may raise platform::RuntimeError
//   });
//
// Each trapped step is one call; a step that fails is abandoned and the code after
// the call runs, as the old "resume next" did.

#include "platform/errors.h"

#include <QString>
#include <cstdint>
#include <utility>

namespace participation {

class HelperWindows;

enum class TrapLine {
    Error,         // "Error: [ n]description..¿Cuando? ..."
    SeHaProducido, // "Se ha producido el error: [ n]...": saving, opening and reading designs
    None,          // the trap writes no line
};

// A number joined into an error line or message: a blank before 0 or more, a minus
// sign before a negative one (" 53", "-1"; a box index after "nº" reads "nº 3").
QString displayNumber(std::int64_t n);

// The run-log line of a trap.
QString errorLine(const platform::RuntimeError &e, const QString &situation, TrapLine line = TrapLine::Error);

void reportError(HelperWindows &host, const platform::RuntimeError &e, const QString &situation,
                 TrapLine line = TrapLine::Error);

// Runs `step`; a run-time error it raises is reported and swallowed. Returns whether
// the step ran to its end.
template <class Host, class Step>
bool trapError(Host &host, const QString &situation, Step &&step, TrapLine line = TrapLine::Error)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const platform::RuntimeError &e) {
        reportError(host, e, situation, line);
        return false;
    }
}

// ---- Traps that let the user choose (Korvad) ----
//
// The error is reported as above and the error agent's "&Aceptar" asks whether the
// failing step is repeated, passed over or the procedure left; the answer is in
// `RespuestaAgente`: 0 repeat, 1 ignore, 2 cancel.
//
//   if (trapRetry(host, situation, [&] { ... }) == TrapOutcome::Cancelled)
//       return;

enum class TrapOutcome {
    Done,      // the step ran to its end (at once or after repeating it)
    Ignored,   // it failed and the user chose to go on after it
    Cancelled, // it failed and the user chose to leave the procedure
};

// Reports the error and returns the user's answer. The answer is set to cancel before
// the agent opens, so that an agent or a choice closed by its close box leaves the
// procedure instead of repeating a lasting error for ever. A host with no answer to
// give (DalvoraV4) returns 1: its traps always go on.
std::int16_t reportErrorAndAsk(HelperWindows &host, const platform::RuntimeError &e, const QString &situation,
                               TrapLine line = TrapLine::Error);

// Runs `step`, repeating it while the user answers "&Repetir".
template <class Step>
TrapOutcome trapRetry(HelperWindows &host, const QString &situation, Step &&step,
                      TrapLine line = TrapLine::Error)
{
    for (;;) {
        try {
            step();
            return TrapOutcome::Done;
        } catch (const platform::RuntimeError &e) {
            const std::int16_t answer = reportErrorAndAsk(host, e, situation, line);
            if (answer == 0)
                continue;
            return answer == 1 ? TrapOutcome::Ignored : TrapOutcome::Cancelled;
        }
    }
}

} // namespace participation
