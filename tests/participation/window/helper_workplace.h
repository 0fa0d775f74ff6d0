#pragma once
// What the helper windows' tests build a program's helper windows over: a temporary
// workstation, scripted dialogs, fake processes and the globals of the program's
// shared module. The shared windows' fixture builds bare helper windows on it, as each
// program builds them from its profile; DalvoraV4's builds them through its program
// object.

#include "participation/program_services.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

namespace helperstest {

// The globals of the program's shared module the helper windows read and write, as
// each program starts them (Korvad's error number starts at -1).
struct Globals {
    QString TextoDialogo;
    std::int32_t NumeroError = 0;
    bool ErrorRegistrado = false;
    bool ComprobacionFallida = false;
    bool SalidaSolicitada = false;
    QString DescripcionError;
    // DalvoraV4's module keeps these for its outside programs.
    QString CarpetaWindows;
    bool CalculadoraLanzada = false;
    qint64 ProcesoPrograma = 0;
    QString RutaPrograma;
    std::int32_t IdPrograma = 0;
    std::int32_t ProgramaLanzado = 0;
    // And these for its start model.
    QString SeparadorDecimal;
    bool InicioDefinido = false;
    QString ModeloInicio;
};

// The program's services under its own name: its program folder and the seeding of it.
class Program : public participation::ProgramServices {
public:
    Program(const QString &name, participation::Services s) : ProgramServices(name, s) {}
    // The helper windows the fixture built over this program, once it has.
    participation::HelperWindows &helpers() override
    {
        if (!helperWindows)
            throw std::logic_error("the fixture built no helper windows");
        return *helperWindows;
    }
    const bool &closingProgram() const override { return closing; }

    participation::HelperWindows *helperWindows = nullptr;
    bool closing = false;
};

// A temporary workstation on a 1024 x 768 screen with the program's folder made, its
// settings and regional files, scripted dialogs under the program's title, fake
// processes, and the program's globals.
struct Workplace {
    explicit Workplace(bool korvad)
        : korvad_(korvad), workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs(korvad ? "Korvad" : "DALVORA")
    {
        workstation.setScreenSizeOverride(QSize(1024, 768));
        QDir().mkpath(folder());
        if (korvad)
            k.NumeroError = -1;
    }

    QString folder() const { return workstation.root() + (korvad_ ? "/Korvad" : "/DalvoraV4"); }
    participation::Services services() { return {workstation, dialogs, processes, settings, regional}; }

    // Helper windows of their own on `k`, from the program's profile, over `programFolder`.
    std::unique_ptr<participation::HelperWindows> ownHelpers(const QString &programFolder)
    {
        return std::make_unique<participation::HelperWindows>(
            korvad_ ? participation::ProgramProfile::korvad() : participation::ProgramProfile::dalvora(),
            participation::HelperGlobals{k.TextoDialogo, k.NumeroError, k.ErrorRegistrado,
                                         k.ComprobacionFallida, k.SalidaSolicitada,
                                         korvad_ ? &k.DescripcionError : nullptr},
            dialogs, workstation, regional, programFolder);
    }

    // The messages asked so far, as "title|text"; the titles of the windows shown modally.
    QStringList messages() const { return testsupport::messagesAsked(dialogs); }
    QStringList modals() const { return testsupport::modalsShown(dialogs); }

    bool korvad_;
    QTemporaryDir dir;
    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    Globals k;
};

} // namespace helperstest
