#pragma once
// A program's helper windows over a temporary workstation, scripted dialogs and
// globals of their own, built as each program builds them from its profile:
// DalvoraV4's over its program folder, or Korvad's.

#include "participation/program_services.h"
#include "participation/window/helper_windows.h"
#include "participation/window/programas_externos.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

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
};

// The program's services under its own name: its program folder and the seeding of it.
class Program : public participation::ProgramServices {
public:
    Program(const QString &name, participation::Services s) : ProgramServices(name, s) {}
};

struct Fixture {
    explicit Fixture(bool korvad = false)
        : korvad_(korvad), workstation(dir.filePath("ws")), settings(workstation.settingsFolder()),
          regional(workstation.regionalFile()), dialogs(korvad ? "Korvad" : "DALVORA"),
          program(korvad ? "Korvad" : "DalvoraV4",
                  participation::Services{workstation, dialogs, processes, settings, regional})
    {
        workstation.setScreenSizeOverride(QSize(1024, 768));
        QDir().mkpath(folder());
        if (korvad)
            k.NumeroError = -1;
        helpers_ = std::make_unique<participation::HelperWindows>(
            korvad ? participation::ProgramProfile::korvad() : participation::ProgramProfile::dalvora(),
            participation::HelperGlobals{k.TextoDialogo, k.NumeroError, k.ErrorRegistrado,
                                         k.ComprobacionFallida, k.SalidaSolicitada,
                                         korvad ? &k.DescripcionError : nullptr},
            dialogs, workstation, regional, korvad ? folder() : program.programFolder());
    }

    QString folder() const { return workstation.root() + (korvad_ ? "/Korvad" : "/DalvoraV4"); }
    QString basePath() { return helpers().knowledgeBasePath(); }
    participation::HelperWindows &helpers() { return *helpers_; }
    bool &ErrorRegistrado() { return k.ErrorRegistrado; }
    std::int32_t &NumeroError() { return k.NumeroError; }
    bool &ComprobacionFallida() { return k.ComprobacionFallida; }
    bool &SalidaSolicitada() { return k.SalidaSolicitada; }
    QString &TextoDialogo() { return k.TextoDialogo; }

    // DalvoraV4's outside programs, as its main window hands them over.
    participation::OutsidePrograms outsidePrograms()
    {
        return {helpers(),
                processes,
                settings,
                QStringLiteral("DalvoraV4"),
                "ayuda/ayuda.htm",
                k.CarpetaWindows,
                k.CalculadoraLanzada,
                k.ProcesoPrograma,
                &k.RutaPrograma,
                &k.IdPrograma,
                &k.ProgramaLanzado};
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
    Program program;
    Globals k;
    std::unique_ptr<participation::HelperWindows> helpers_;
};

} // namespace helperstest
