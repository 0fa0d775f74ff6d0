// What the shared slip procedures (SlipWindow) take of DalvoraV4's window: its record,
// its traps, which report and go on, its program's texts and its surface.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "platform/regional.h"

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

CamposPapeleta frmMain::campos()
{
    return {datos.indice,   datos.modifica,   datos.pulsada,    datos.dibujar,
            datos.hazlinea, datos.SELECCIONA, datos.IMPRIMIENDO};
}

bool frmMain::trapStep(const QString &situation, const std::function<void()> &step)
{
    trapError(app_, situation, step);
    return true;
}

void frmMain::reportStep(const platform::RuntimeError &e, const QString &situation)
{
    reportError(app_, e, situation);
}

const ProgramProfile &frmMain::programProfile() const
{
    return app_.profile();
}

} // namespace dalvora
