#include "korvad/shared_windows.h"

#include "korvad/korvad_app.h"

namespace korvad {

dalvora::OutsidePrograms outsidePrograms(KorvadApp &app)
{
    Module1 &m = app.module1();
    return {app.helpers(),
            app.processes(),
            app.settings(),
            KorvadApp::programName(),
            QStringLiteral("ayuda.htm"),
            m.CarpetaWindows,
            m.CalculadoraAbierta,
            m.ProcesoCalculadora};
}

} // namespace korvad
