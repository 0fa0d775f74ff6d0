#pragma once

// The entry point both participation programs share: the application, the real
// services handed to the program object, its folder seeded, then the program's own
// start-up. A folder that cannot be prepared ends the program with the start-up's
// grave-error message.

#include "platform/application_setup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QApplication>

namespace participation {

// `Program` is the program object (built from its services); `start` runs its start-up
// and returns false when the program ended there.
template <class Program, class Start> int programMain(int argc, char **argv, Start start)
{
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    QApplication::setApplicationName(Program::programName());

    platform::Workstation workstation;
    platform::SettingsStore settings(workstation.settingsFolder());
    platform::Regional regional(workstation.regionalFile());
    platform::SystemProcesses processes(workstation, settings);
    platform::QtDialogs dialogs(workstation, Program::programName());
    Program program({workstation, dialogs, processes, settings, regional});

    try {
        program.prepareProgramFolder();
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Seguridad"));
        return 1;
    }

    // The program lives on in its main window; without one it has ended.
    if (!start(program))
        return 0;
    return app.exec();
}

} // namespace participation
