#include "korvad/Entrada.h"
#include "korvad/datos_participacion.h"
#include "korvad/korvad_app.h"
#include "korvad/main_window_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QApplication>

namespace {

// Until the main window is built, the chooser and the wizards work on a record of
// their own and there is no slip to uncover.
class SinVentanaPrincipal : public korvad::MainWindowAccess {
public:
    korvad::DatosParticipacion &datos() override { return datos_; }
    void setLabel7Caption(const QString &) override {}
    void uncoverSlip() override {}

private:
    korvad::DatosParticipacion datos_ = korvad::datosIniciales();
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(korvad::KorvadApp::programName());

    platform::Workstation workstation;
    platform::SettingsStore settings(workstation.settingsFolder());
    platform::Regional regional(workstation.regionalFile());
    platform::SystemProcesses processes(workstation, settings);
    platform::QtDialogs dialogs(workstation, korvad::KorvadApp::programName());
    SinVentanaPrincipal principal;
    korvad::KorvadApp program({workstation, dialogs, processes, settings, regional});
    program.setMainWindow(&principal);

    try {
        program.prepareProgramFolder();
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Seguridad"));
        return 1;
    }

    program.loadGamePictures();
    korvad::mostrarEntrada(program);
    return 0;
}
