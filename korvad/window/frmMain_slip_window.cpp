// What the shared slip procedures (SlipWindow) take of Korvad's window: its record,
// its traps, which let the user repeat, skip or leave, its program's texts and its
// surface. While a print run is on, the boxes' focus and selection handlers do nothing.

#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "platform/regional.h"

namespace korvad {

participation::CamposPapeleta frmMain::campos()
{
    return {datos.indice,   datos.modifica,   datos.pulsada,   datos.dibujar,
            datos.hazlinea, datos.SELECCIONA, ImpresionEnCurso};
}

bool frmMain::trapStep(const QString &situation, const std::function<void()> &step)
{
    return participation::trapRetry(app_.helpers(), situation, step) != participation::TrapOutcome::Cancelled;
}

void frmMain::reportStep(const platform::RuntimeError &e, const QString &situation)
{
    participation::reportError(app_.helpers(), e, situation);
}

const participation::ProgramProfile &frmMain::programProfile() const
{
    return KorvadApp::profile();
}

} // namespace korvad
