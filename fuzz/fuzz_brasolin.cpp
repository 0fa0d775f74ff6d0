// Feeds arbitrary bytes to Brasolin's reader of "parametros.dat", the stamp window's
// settings: reading must not crash or hang, it either takes the file or says it cannot,
// and settings it took, written and read again, read again without complaint.
#include "brasolin/Principal.h"
#include "brasolin/modulo_sellador.h"
#include "fuzz_support.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace {

struct Program {
    Program()
        : workstation(fuzzsupport::scratch().filePath("ws")), regional(workstation.regionalFile()),
          settings(workstation.settingsFolder()), dialogs(QStringLiteral("Brasolin")),
          program({workstation, dialogs, processes, regional, settings})
    {
        program.prepareProgramFolder();
    }
    platform::Workstation workstation;
    platform::Regional regional;
    platform::SettingsStore settings;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    brasolin::ModuloSellador program;
};

Program *program = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    (void)argc;
    (void)argv;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char name[] = "fuzz_brasolin";
    static char *qtArgv[] = {name, nullptr};
    // Both live until the process ends: torn down at exit, after Qt's own globals, the
    // window's widgets would crash.
    new QApplication(qtArgc, qtArgv);
    program = new Program;
    program->program.principal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    brasolin::Principal &window = program->program.principal();
    fuzzsupport::place(window.parametrosPath(), fuzzsupport::bytesOf(data, size));
    program->dialogs.questions.clear();
    const bool read = window.LeerParametros();
    if (read != program->dialogs.questions.isEmpty())
        std::abort(); // a failed read says so; a good one says nothing
    if (read) {
        if (!window.GuardarParametros() || !window.LeerParametros())
            std::abort();
    }
    program->dialogs.questions.clear();
    return 0;
}
