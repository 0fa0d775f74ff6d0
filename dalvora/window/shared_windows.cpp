#include "dalvora/window/shared_windows.h"

#include "dalvora/dalvora_services.h"
#include "platform/regional.h"
#include "platform/workstation.h"

using namespace participation;

namespace dalvora {

OutsidePrograms outsidePrograms(DalvoraServices &app)
{
    Module1 &m = app.module1();
    return {app.helpers(),
            app.processes(),
            app.settings(),
            DalvoraServices::programName(),
            QStringLiteral("ayuda/ayuda.htm"),
            m.CarpetaWindows,
            m.CalculadoraLanzada,
            m.ProcesoPrograma,
            &m.RutaPrograma,
            &m.IdPrograma,
            &m.ProgramaLanzado};
}

ServiciosHistorial serviciosHistorial(DalvoraServices &app, platform::Printer &printer)
{
    const QString &programada = app.module1().FicheroHistorial;
    const QString ruta = programada.isEmpty() ? app.workstation().systemFolder() + u'/' +
                                                    QLatin1String(HistorialTrabajos::NombreDalvora)
                                              : app.workstation().nativePath(programada);
    return {ProgramaHistorial::DalvoraV4,
            ruta,
            app.dialogs(),
            printer,
            PalabrasVerdad::deIdioma(app.regional().languageName()),
            QDate::currentDate()};
}

IniGlobals iniGlobals(DalvoraServices &app)
{
    Module1 &m = app.module1();
    return {m.SeparadorDecimal, m.InicioDefinido, m.ModeloInicio};
}

} // namespace dalvora
