#include "brasolin/modulo_sellador.h"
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
    QApplication::setApplicationName(brasolin::ModuloSellador::programName());

    platform::Workstation workstation;
    platform::SettingsStore settings(workstation.settingsFolder());
    platform::Regional regional(workstation.regionalFile());
    platform::SystemProcesses processes(workstation, settings);
    platform::QtDialogs dialogs(workstation, brasolin::ModuloSellador::programName());
    brasolin::ModuloSellador program({workstation, dialogs, processes, regional, settings});

    try {
        program.prepareProgramFolder();
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Agente de inicialización"));
        return 1;
    }

    program.Main();
    return app.exec();
}
