#include "korvad/shared_windows.h"

#include "korvad/korvad_services.h"
#include "platform/regional.h"

namespace korvad {

dalvora::OutsidePrograms outsidePrograms(KorvadServices &app)
{
    Module1 &m = app.module1();
    return {app.helpers(),
            app.processes(),
            app.settings(),
            KorvadServices::programName(),
            QStringLiteral("ayuda.htm"),
            m.CarpetaWindows,
            m.CalculadoraAbierta,
            m.ProcesoCalculadora};
}

dalvora::ServiciosHistorial serviciosHistorial(KorvadServices &app)
{
    return {dalvora::ProgramaHistorial::Korvad,
            app.module1().RutaHistorial,
            app.dialogs(),
            app.printer(),
            dalvora::PalabrasVerdad::deIdioma(app.regional().languageName()),
            QDate::currentDate()};
}

} // namespace korvad
