#pragma once
// The helper windows one program holds (run log, checks window, question windows,
// error agent and the checks' help windows), each loaded on first use and unloaded
// again. DalvoraV4 and Korvad each own one of these, built from their program
// profile and references to their shared module's globals.

#include "participation/window/program_profile.h"
#include "platform/errors.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Dialogs;
class Regional;
class Workstation;
} // namespace platform

namespace participation {

class resumen;
class agente;
class Dialog;
class Dialogo;
class LISTAR;

// The globals of the program's shared module that the helper windows read and write.
struct HelperGlobals {
    QString &TextoDialogo;
    std::int32_t &NumeroError;
    bool &ErrorRegistrado;
    bool &ComprobacionFallida;
    bool &SalidaSolicitada;                  // Korvad: AbandonarCarga
    QString *DescripcionError = nullptr;     // Korvad only
    std::int16_t *RespuestaAgente = nullptr; // Korvad only: the answer in its choice dialog
};

class HelperWindows {
public:
    // `programFolder` is the real program folder (the knowledge base lives there).
    HelperWindows(ProgramProfile profile, HelperGlobals globals, platform::Dialogs &dialogs,
                  platform::Workstation &workstation, platform::Regional &regional, QString programFolder);
    ~HelperWindows();
    HelperWindows(const HelperWindows &) = delete;
    HelperWindows &operator=(const HelperWindows &) = delete;

    const ProgramProfile &profile() const { return profile_; }
    HelperGlobals &globals() { return globals_; }
    platform::Dialogs &dialogs() const { return dialogs_; }
    platform::Workstation &workstation() const { return workstation_; }
    platform::Regional &regional() const { return regional_; }
    // The real path of "Agents.inf" in the program folder.
    QString knowledgeBasePath() const;
    // The real program folder, no trailing separator.
    const QString &programFolder() const { return programFolder_; }

    // Each loads its window on first use (running its load step) and keeps it until
    // it is unloaded.
    participation::resumen &resumen();
    participation::agente &agente();
    participation::Dialog &dialog();
    participation::Dialogo &dialogo();
    participation::LISTAR &listar();
    bool resumenLoaded() const { return bool(resumen_); }
    bool agenteLoaded() const { return bool(agente_); }
    bool dialogLoaded() const { return bool(dialog_); }
    bool dialogoLoaded() const { return bool(dialogo_); }
    bool listarLoaded() const { return bool(listar_); }
    void unloadResumen();
    void unloadAgente();
    void unloadDialog();
    void unloadDialogo();
    void unloadListar();

    // Appends one line to the run log, loading its window hidden when needed.
    void log(const QString &line);
    // The run log, shown modally; it stays loaded with its lines.
    void showResumen();
    // The error agent loaded afresh, shown modally and unloaded again. Its opening
    // follows ErrorRegistrado: automatic on NumeroError, else manual.
    void showListar();
    // The checks' help windows, each loaded, shown modally and unloaded.
    void showAyudaEspacio();
    void showAyudaMonitor();
    void showAyudaIdioma();

    // The run-time error a trap is handing to the error agent; none during a manual
    // opening.
    const std::optional<platform::RuntimeError> &pendingError() const { return pendingError_; }
    void setPendingError(std::optional<platform::RuntimeError> e) { pendingError_ = std::move(e); }

    // Run by the error agent's "&Aceptar" when an error was recorded, before it
    // closes (Korvad's choice dialog). Empty in DalvoraV4.
    void setAgentAcceptHook(std::function<void()> hook) { agentAcceptHook_ = std::move(hook); }
    const std::function<void()> &agentAcceptHook() const { return agentAcceptHook_; }

private:
    ProgramProfile profile_;
    HelperGlobals globals_;
    platform::Dialogs &dialogs_;
    platform::Workstation &workstation_;
    platform::Regional &regional_;
    QString programFolder_;
    std::optional<platform::RuntimeError> pendingError_;
    std::function<void()> agentAcceptHook_;
    std::unique_ptr<participation::resumen> resumen_;
    std::unique_ptr<participation::agente> agente_;
    std::unique_ptr<participation::Dialog> dialog_;
    std::unique_ptr<participation::Dialogo> dialogo_;
    std::unique_ptr<participation::LISTAR> listar_;
};

} // namespace participation
