#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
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
    QApplication::setApplicationName(dalvora::DalvoraApp::programName());

    platform::Workstation workstation;
    platform::SettingsStore settings(workstation.settingsFolder());
    platform::Regional regional(workstation.regionalFile());
    platform::SystemProcesses processes(workstation, settings);
    platform::QtDialogs dialogs(workstation, dalvora::DalvoraApp::programName());
    dalvora::DalvoraApp program({workstation, dialogs, processes, settings, regional});

    try {
        program.prepareProgramFolder();
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Seguridad"));
        return 1;
    }

    // The program lives on in its main window; without one it has ended.
    if (!dalvora::Main(program, QCoreApplication::arguments()))
        return 0;
    return app.exec();
}
