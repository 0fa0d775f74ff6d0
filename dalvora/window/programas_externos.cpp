#include "dalvora/window/programas_externos.h"

#include "dalvora/dalvora_app.h"
#include "participation/window/AyudaVP.h"
#include "participation/window/Licencia.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmAbout.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace dalvora {

namespace {

using platform::WindowStyle;
namespace vb = platform::vb;

const QString &seguridad()
{
    static const QString title = QStringLiteral("Agente de seguridad");
    return title;
}

// An installer or the stamping program: ProgramaLanzado keeps this start's id.
bool lanza(DalvoraApp &app, const QString &fileName, WindowStyle style, const QString &failure)
{
    Module1 &m = app.module1();
    m.ProgramaLanzado =
        std::int32_t(app.processes().start(app.programFolder() + QLatin1Char('\\') + fileName, {}, style));
    if (m.ProgramaLanzado == 0) {
        app.dialogs().msgBox(failure, vb::vbCritical, seguridad());
        return false;
    }
    return true;
}

void instala(DalvoraApp &app, const QString &fileName, const QString &failure,
             const std::function<void()> &unloadMain)
{
    if (lanza(app, fileName, WindowStyle::NormalNoFocus, failure) && unloadMain)
        unloadMain();
}

void navega(DalvoraApp &app, const QString &address)
{
    if (!app.processes().openAddress(QUrl(address)))
        app.dialogs().msgBox(QStringLiteral("No se ha podido lanzar el explorador"), vb::vbInformation,
                             QStringLiteral("Agente de errores"));
}

QSize pantalla(const DalvoraApp &app)
{
    return app.workstation().screenSize();
}

} // namespace

const QString &seccionNovedades()
{
    static const QString section = QStringLiteral("Novedades");
    return section;
}

QString direccionAcrobat(const DalvoraApp &app)
{
    return app.settings().getSetting(DalvoraApp::programName(), seccionNovedades(), QStringLiteral("Acrobat"),
                                     QStringLiteral("https://www.adobe.com/es/acrobat.html"));
}

QString direccionFabricante(const DalvoraApp &app)
{
    // The maker's own site is the shop's distributor's to set; the default is a
    // reserved name that leads nowhere.
    return app.settings().getSetting(DalvoraApp::programName(), seccionNovedades(),
                                     QStringLiteral("Fabricante"),
                                     QStringLiteral("https://www.dalvora.example/"));
}

void clitra_Click(DalvoraApp &app, const std::function<void()> &unloadMain)
{
    instala(app, QStringLiteral("fpp202.exe"),
            QStringLiteral(
                "Se ha producido un error al iniciar el Asistente para la instalación de PDF Factory."),
            unloadMain);
}

void reader_Click(DalvoraApp &app, const std::function<void()> &unloadMain)
{
    instala(app, QStringLiteral("AdbeRdr60_esp_full.exe"),
            QStringLiteral("Se ha producido un error al iniciar el Asistente para la instalación de Acrobat "
                           "Reader 6.0."),
            unloadMain);
}

void mnuBrasolin_Click(DalvoraApp &app)
{
    lanza(app, QStringLiteral("Brasolin.exe"), WindowStyle::NormalFocus,
          QStringLiteral("Se ha producido un error al iniciar Brasolin."));
}

void mnucalc_Click(DalvoraApp &app)
{
    Module1 &m = app.module1();
    // One calculator at a time: the one started before goes first. Ending one the
    // user has closed already does nothing.
    if (m.CalculadoraLanzada)
        app.processes().end(m.ProcesoPrograma);
    m.RutaPrograma = m.CarpetaWindows + QStringLiteral("\\CALC.EXE");
    m.IdPrograma = std::int32_t(app.processes().start(m.RutaPrograma, {}, WindowStyle::MinimizedNoFocus));
    m.ProcesoPrograma = m.IdPrograma;
    m.CalculadoraLanzada = true;
    if (m.IdPrograma == 0) {
        app.dialogs().msgBox(
            QStringLiteral(
                "Se ha intentado lanzar la carculadora del sistema como accesorio de DALVORA pero el "
                "Agente de inicialización no la ha encontrado. Asegúrese de que la tiene "
                "correctamente instalada. Consulte la ayuda de Windows"),
            vb::vbInformation, QStringLiteral("Agente de inicialización"));
        m.CalculadoraLanzada = false;
    }
}

void aces_Click(DalvoraApp &app)
{
    Module1 &m = app.module1();
    // The file goes to the editor as one argument, never through a shell line.
    const QString inicio = QDir(app.programFolder()).filePath(QStringLiteral("InicioDLV3.txt"));
    m.IdPrograma = std::int32_t(app.processes().start(m.CarpetaWindows + QStringLiteral("\\notepad.exe"),
                                                      {inicio}, WindowStyle::NormalFocus));
    if (m.IdPrograma == 0)
        app.dialogs().msgBox(
            QStringLiteral("Se ha intentado abrir el archivo de configuración. Compruebe que tiene "
                           "cargado el bloc de notas en Windows."),
            vb::vbExclamation, QStringLiteral("Agente de configuración"));
}

void htmlar_Click(DalvoraApp &app)
{
    navega(app, direccionAcrobat(app));
}

void mnuWebFabricante_Click(DalvoraApp &app)
{
    navega(app, direccionFabricante(app));
}

void Label5_Click(DalvoraApp &app)
{
    navega(app, direccionFabricante(app));
}

QString paginaAyuda(const DalvoraApp &app)
{
    return QDir(app.programFolder()).filePath(QStringLiteral("ayuda/ayuda.htm"));
}

void mnuHelpContents_Click(DalvoraApp &app, bool &CDOK)
{
    CDOK = true;
    const QString page = paginaAyuda(app);
    if (!QFileInfo(page).isFile() || !app.processes().openFile(page))
        app.dialogs().msgBox(QStringLiteral("No se encuentra el archivo de ayuda."), vb::vbExclamation,
                             QStringLiteral("Agente de errores"));
}

void vp_Click(DalvoraApp &app)
{
    AyudaVP w(pantalla(app));
    app.dialogs().showModal(w);
}

void Lic_Click(DalvoraApp &app, platform::Printer &printer)
{
    Licencia w(app.programFolder(), printer, app.dialogs(), pantalla(app));
    app.dialogs().showModal(w);
}

void mnuHelpAbout_Click(DalvoraApp &app, QWidget *owner)
{
    trapError(
        app,
        QStringLiteral("..¿Cuando? En plena ejecución, al intentar abrir el cuadro de información sobre "
                       "la aplicación."),
        [&] {
            frmAbout w(app.profile(), app.processes(), app.dialogs(), pantalla(app), owner);
            app.dialogs().showModal(w);
        });
}

} // namespace dalvora
