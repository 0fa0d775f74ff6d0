#pragma once
// The sheets of a print run, in both programs: the slip's text laid out once, the
// numbering, the background, every sheet of the range and the end of the document.
// The run takes the printer, the slip's snapshot, the print dialog's values read once
// as numbers (PrintValues) and what the program does its own way (PerfilTirada); it tells its caller
// how it ended and what the window shows of it. The caller has the document begun and
// the history record written; it reports a run-time error the run raises, and drops
// the document then.

#include "participation/printing/numeracion.h"
#include "participation/printing/print_values.h"
#include "participation/printing/slip_snapshot.h"
#include "participation/printing/slip_text_layout.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Printer;
class RuntimeError;
} // namespace platform

namespace participation {

struct DibujoPapeleta;

// The values a run prepares once for the sheet stages.
struct ValoresTirada {
    QString formatoNumero;       // zeros pattern of the printed numbers
    QString muestraNumero;       // "Nº " + formatoNumero
    std::int64_t desfase = 0;    // numbering offset: (BASE - 1) + (Desde - 1)
    int paginaInicio = 1;        // printer page once the offset is set
    int fondoElegido = 0;        // background picture Papeleta(k)
    bool conFondo = false;       // the dialog's fondo box
    std::int32_t x8 = 0, x9 = 0; // number places of boxes 8 and 9 before the slip origin, twips
    std::int64_t participaciones = 0, base = 1;
};

// One sheet as the run hands it to the slip drawing. The run keeps none of them: a
// run of any length holds one sheet at a time.
struct HojaEntregada {
    int posiciones = 0;                    // slip positions 1 .. posiciones
    std::array<std::int64_t, 4> numeros{}; // number of each position
    bool pruebaDesborde = false;           // the page-overflow test is on
};

// The print dialog's values, read once.
struct ParametrosTirada {
    // The job as the dialog accepted it: its participations, slips a sheet, the typed
    // base and whether it is numbered correlatively.
    numeracion::Tirada tirada;
    bool leadingZeros = false;       // numbers with leading zeros
    bool testSheet = false;          // the test sheet alone, crossed out
    double desde = 1, hasta = 1;     // the range of sheets
    bool porParticipaciones = false; // selnumpart: the range is of participations
    double pi = 1, pf = 1;           // ... from pi to pf
    double offset = 0, OFFSETY = 0;  // the print offsets, millimetres
};

// The run's figures from what the user typed into the print dialog and the job it
// checked with the typed base (`tirada`): the range of sheets (or of participations,
// where the dialog has that choice) and the offsets. The offsets raise the runtime's
// error of a number too big; the numbering flags are the caller's to set.
ParametrosTirada runParameters(const PrintValues &valores, const numeracion::Tirada &tirada);

// The run's parameters as the print dialog answered, with the test sheet the warning
// may have added: the figures typed, the job numbered from the typed base, the leading
// zeros and the test sheet. The answer holds the values and the job (an accepted
// dialog's); raises as runParameters does.
ParametrosTirada parametrosTirada(const PrintAnswer &respuesta);

// The type a test sheet's marks are printed in: 6-point Arial italic on an opaque
// background, from the page's top-left corner.
void fuenteHojaPrueba(platform::Printer &printer);

// What a program makes of the run its own way. The defaults are DalvoraV4's.
struct PerfilTirada {
    // A failed step of the slip's text: reported, and tried again when this answers
    // true; giving up ends the run. Without it the error goes to the caller.
    std::function<bool(const platform::RuntimeError &)> reintentar;
    // The number places: DalvoraV4's whole twips, a half to the even neighbour (box 8's
    // half width rounded first); or Korvad's, centred in whole 16-bit twips, where a
    // place beyond 16 bits is an overflow.
    bool numerosEn16Bits = false;
    // Sheets of a stacked run after which its document ends; 0: one document (Korvad).
    std::int64_t hojasPorDocumento = numeracion::HojasPorDocumento;
    // Drawn on every sheet over the pictures and the line and under the texts, with the
    // sheet's slip count: Korvad's pools ticket block.
    std::function<void(int posiciones)> bajoTextos;
};

class PrintRun {
public:
    PrintRun(platform::Printer &printer, const SlipSnapshot &slip, ParametrosTirada parametros,
             ValoresTirada valores, PerfilTirada perfil = {});
    ~PrintRun();

    enum class Fin {
        Completa,   // every sheet drawn and the document ended
        Abandonada, // the user gave up on the slip's text: nothing comes out
        PapelNoA4,  // the paper was changed to another size: nothing comes out
        Desborde,   // a text ran off the first sheet: the caller drops the document
    };
    struct Resultado {
        Fin fin = Fin::Completa;
        int caja = -1;     // Desborde: the box whose text ran off
        QString textoCaja; // ... and its text
    };
    // Raises the runtime's errors; the caller drops the document then.
    Resultado imprime();

    // The run's first stage alone: the slip's text laid out, the numbering of the
    // dialog's job and the slip as every sheet draws it. False: the user gave up on
    // the text. imprime() begins with it; a benchmark's floor draws what it prepared.
    bool prepara();
    const SlipText *texto() const { return texto_.get(); }
    const DibujoPapeleta *dibujo() const { return dibujo_.get(); }

    const ValoresTirada &valores() const { return v_; }

private:
    bool ImprimeTextos();
    void Numeracion();
    void NumerosCajas(const QString &muestra);
    void PreparaDibujo();
    int ImprimeHoja(const HojaEntregada &hoja);
    // The sheets of a stacked and of a correlative run: the box whose text ran off the
    // first sheet, or -1.
    int ImprimeHojas();
    int ImprimeParticipacion();
    void FinTirada();

    platform::Printer &printer_;
    const SlipSnapshot &slip_;
    ParametrosTirada p_;
    ValoresTirada v_;
    PerfilTirada perfil_;
    // The slip's text (the glyph list, origin and offsets) and, once the number places
    // are known, the slip as every sheet draws it.
    std::shared_ptr<const SlipText> texto_;
    std::shared_ptr<const DibujoPapeleta> dibujo_;
    std::array<double, 2> centros16_{}; // numerosEn16Bits: boxes 8 and 9's places, whole twips
};

} // namespace participation
