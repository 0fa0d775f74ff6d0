/*
 * Gathers what the shared windows need from Korvad's services and Module1. The values are given by
 * position, so their order must follow what each shared type expects.
 */
#include "korvad/shared_windows.h"

#include "korvad/korvad_services.h"
#include "platform/regional.h"

namespace korvad {

participation::OutsidePrograms outsidePrograms(KorvadServices &app)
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

participation::ServiciosHistorial serviciosHistorial(KorvadServices &app)
{
    // The date and the language's words are read at this call; a bundle kept past midnight holds
    // the old date.
    return {participation::ProgramaHistorial::Korvad,
            app.module1().RutaHistorial,
            app.dialogs(),
            app.printer(),
            participation::PalabrasVerdad::deIdioma(app.regional().languageName()),
            QDate::currentDate()};
}

} // namespace korvad
