#include "korvad/korvad_app.h"
#include "korvad/startup.h"
#include "platform/application_setup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    QApplication::setApplicationName(korvad::KorvadApp::programName());

    platform::Workstation workstation;
    platform::SettingsStore settings(workstation.settingsFolder());
    platform::Regional regional(workstation.regionalFile());
    platform::SystemProcesses processes(workstation, settings);
    platform::QtDialogs dialogs(workstation, korvad::KorvadApp::programName());
    korvad::KorvadApp program({workstation, dialogs, processes, settings, regional});

    try {
        program.prepareProgramFolder();
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Seguridad"));
        return 1;
    }

    // The program lives on in its main window; without one it has ended.
    if (!korvad::Main(program))
        return 0;
    return app.exec();
}
