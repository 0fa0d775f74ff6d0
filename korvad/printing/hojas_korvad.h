#pragma once
// The sheets of Korvad's print run: three slips to an A4 sheet in bands 99 mm apart,
// every sheet of the range with the logo, the game pictures, the cut line, the pools
// ticket grid of a football-pool slip, the texts and the two numbers of each slip.
//
// The design is read once into the slip's snapshot, in twips; the texts are laid out once and
// replayed at every band, and each picture is the same Picture on every sheet, so a
// back end that keeps one image per picture embeds it once per document.

#include "participation/printing/numeracion.h"
#include "participation/printing/sheet_drawing.h"
#include "participation/printing/slip_snapshot.h"
#include "participation/printing/slip_text_layout.h"
#include "platform/pictures.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Printer;
}

namespace korvad {

// What the pools ticket grid is drawn with.
struct ArgumentosQuiniela {
    bool Systema = false; // the pool wizard's conditions table
    QString TIPO_APUESTA; // "C", "R" or "M"; empty for the simple system
    std::int16_t NumColumnsAP = 0;
};

// The system letter and the bet columns of the pool wizard's system `sistema` (0
// simple, 1 conditioned, 2 reduced, 3 mixed, 4 custom; -1: none chosen). The columns
// are the ones the slip's grid is drawn with.
ArgumentosQuiniela argumentosQuiniela(bool tablaDeCond, int sistema);

// The pools ticket grid on the first `TTP` slips of the sheet being printed.
using LlamadaConfecBol = std::function<void(bool Systema, std::int32_t TTP, const QString &TIPO_APUESTA,
                                            std::int16_t NumColumnsAP)>;

// One sheet of a run, in the order they print.
struct HojaKorvad {
    std::int64_t hoja = 0;
    int bandas = 3;              // slips drawn, bands 1 .. bandas
    bool pruebaDesborde = false; // the run's first sheet: a text run off the page stops the run
    bool nuevaPagina = false;    // a page break follows
    bool operator==(const HojaKorvad &) const = default;
};

// The sheets `desde` .. `hasta` (whole sheets of the job, as the dialog accepted
// them) of a job of three slips a sheet. Pages follow sheets one to one; a page break
// after the run's last sheet opens no page.
QList<HojaKorvad> planHojas(const participation::numeracion::Tirada &tirada, std::int64_t desde,
                            std::int64_t hasta, bool hojaprueba);

// The slips' bands: 0, 99 mm and 198 mm down the sheet.
inline constexpr std::array<double, 3> DesplazamientoBanda{0, 5613.3, 11226.6};

struct TiradaKorvad {
    participation::numeracion::Tirada tirada; // three slips a sheet, from the dialog's base
    std::int64_t desde = 1, hasta = 1;
    bool hojaprueba = false;
    bool concero = false;
    QString offset, OFFSETY;                    // the dialog's offset boxes, millimetres as typed
    std::optional<ArgumentosQuiniela> quiniela; // a football-pool composition
};

enum class FinHojas {
    Completa,
    Desborde, // a text ran off the first sheet: the caller drops the document
};

// The slip of a run, prepared once: its texts laid out with the printer's fonts, the
// pictures that print, the cut line and the places of its two numbers.
struct PapeletaKorvad {
    participation::SlipText texto;
    participation::DibujoPapeleta slip;
};
PapeletaKorvad preparaPapeleta(platform::Printer &printer, const participation::SlipSnapshot &diseno,
                               const TiradaKorvad &tirada);

// Lays the design out and draws every sheet of the run on the printer's open
// document; the caller ends it. Raises the runtime's errors, ConfecBol's too.
FinHojas imprimeHojas(platform::Printer &printer, const participation::SlipSnapshot &diseno,
                      const TiradaKorvad &tirada, const LlamadaConfecBol &ConfecBol);

} // namespace korvad
