#pragma once
// A program's helper windows over a temporary workstation, scripted dialogs and
// globals of their own, built as each program builds them from its profile:
// DalvoraV4's over its program folder, or Korvad's.

#include "helper_workplace.h"
#include "participation/window/programas_externos.h"

namespace helperstest {

struct Fixture : Workplace {
    explicit Fixture(bool korvad = false)
        : Workplace(korvad), program(korvad ? "Korvad" : "DalvoraV4", services())
    {
        helpers_ = ownHelpers(korvad ? folder() : program.programFolder());
        program.helperWindows = helpers_.get();
    }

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

    Program program;
    std::unique_ptr<participation::HelperWindows> helpers_;
};

} // namespace helperstest
