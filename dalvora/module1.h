#pragma once
// The shared module of DalvoraV4: the globals several windows read and write, and the
// two small procedures other parts call. One instance lives in the program object;
// before start-up sets them a text is empty, a number 0 and a flag false.

#include "participation/window/PONTEXTO.h"
#include "platform/number_format.h"

#include <QString>
#include <array>
#include <cstdint>

namespace platform {
class RichTextBox;
}

namespace dalvora {

struct Module1 {
    QString CarpetaArchivos; // program folder & "\Archivos\"
    QString CarpetaModelos;  // program folder & "\Modelos\"
    QString CarpetaImagenes; // program folder & "\Imágenes\"
    QString SeparadorDecimal;
    bool CambioRegional = false;
    bool InicioDefinido = false;
    QString ModeloInicio;
    QString CarpetaSistema;
    QString FicheroHistorial; // CarpetaSistema & "\OIEMRUT3.INF"
    QString CarpetaWindows;
    std::array<QString, 13> MesesLetras; // 1..12 "Enero".."Diciembre", 0 empty
    QString TextoDialogo;
    std::int32_t NumeroError = 0;
    bool ErrorRegistrado = false;
    bool ComprobacionFallida = false;
    bool SalidaSolicitada = false;
    bool CerrandoPrograma = false;
    QString RutaPrograma;
    std::int32_t IdPrograma = 0;
    qint64 ProcesoPrograma = 0; // id of the process handle held by the processes service
    bool CalculadoraLanzada = false;
    std::int32_t ProgramaLanzado = 0;
};

// The old runtime's idiom for the whole part of a quotient.
using platform::numfmt::ParteEntera;

} // namespace dalvora
