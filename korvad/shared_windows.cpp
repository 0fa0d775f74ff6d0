#include "korvad/shared_windows.h"

#include "korvad/korvad_app.h"
#include "platform/regional.h"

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

dalvora::ServiciosHistorial serviciosHistorial(KorvadApp &app)
{
    return {dalvora::ProgramaHistorial::Korvad,
            app.module1().RutaHistorial,
            app.dialogs(),
            app.printer(),
            dalvora::PalabrasVerdad::deIdioma(app.regional().languageName()),
            QDate::currentDate()};
}

} // namespace korvad
