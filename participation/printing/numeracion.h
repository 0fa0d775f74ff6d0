#pragma once
// The numbering of a print run, with no printer and no window: how many participations
// and sheets the amounts give, which number every slip of every sheet carries, on
// which sheet a number lies, and in which order the sheets of a range are printed,
// with their page breaks and document ends.
//
// Two numberings exist. Stacked (the usual one, both layouts): slip position j of the
// sheets 1 .. M is a stack of consecutive numbers, and each position goes on where
// the previous one ends, so that the slips can be cut and piled in order. Correlative
// (four slips a sheet only): the slips of a sheet carry consecutive numbers from top
// to bottom and the numbering goes on on the next sheet.
//
// All counts are 64-bit; a run whose numbers would not fit the 32-bit numbers the
// history and the program keep is refused before anything is printed.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace participation::numeracion {

inline constexpr int HojasPorDocumento = 2500;          // stacked runs: sheets after which a document ends
inline constexpr int ParticipacionesPorDocumento = 100; // correlative runs: slips of a document
inline constexpr std::int64_t NumeroMaximo = 2147483647;
inline constexpr std::int64_t NumeroMinimo = -2147483647 - 1;

// A slip's place: sheet from 1, slip position from 1 at the top of the sheet.
struct Puesto {
    std::int64_t hoja = 0;
    int posicion = 0;
    bool operator==(const Puesto &) const = default;
};

// One job: `participaciones` slips numbered from `base`, `tipo` to a sheet.
struct Tirada {
    std::int64_t participaciones = 0; // boletos
    std::int64_t base = 1;            // the number of the first participation
    int tipo = 4;                     // slips a sheet, 3 or 4
    bool correlativa = false;         // correlative numbering; honoured with four slips only

    bool esCorrelativa() const { return correlativa && tipo == 4; }

    std::int64_t hojas() const;          // maximo: the sheets of the job, the last one maybe partial
    std::int64_t hojasCompletas() const; // sheets that carry `tipo` slips
    int restantes() const;               // r: slips of the partial last sheet, 0 when it is full
    bool hojaParcial() const { return restantes() != 0; }
    // c(j): what the stacked number of position j is lowered by, so that the stacks
    // that lack the partial last sheet follow on without a gap.
    int correccion(int posicion) const;
    // Slips on sheet `hoja`: `tipo`, or r on a partial last sheet; 0 off the job.
    int posicionesEn(std::int64_t hoja) const;

    std::int64_t primerNumero() const { return base; }
    std::int64_t ultimoNumero() const { return base + participaciones - 1; }

    // The number printed at (hoja, posicion); none where no slip is printed.
    std::optional<std::int64_t> numero(std::int64_t hoja, int posicion) const;
    std::optional<std::int64_t> numero(Puesto p) const { return numero(p.hoja, p.posicion); }
    // Where `numero` is printed; none for a number outside the job.
    std::optional<Puesto> puesto(std::int64_t numero) const;
};

// Why a run cannot be printed.
enum class Rechazo {
    Ninguno,
    SinParticipaciones, // Coste 0, or Total below Coste
    TipoNoValido,       // slips a sheet neither 3 nor 4
    Desbordamiento,     // a number or a count beyond 32 bits
};

// The message the program shows for a refusal, and its title (empty for Ninguno).
QString mensajeRechazo(Rechazo rechazo);
QString tituloRechazo(Rechazo rechazo);

// Checks a job: at least one participation, 3 or 4 slips a sheet, and every number
// from the base to the last one within 32 bits.
Rechazo compruebaTirada(const Tirada &tirada);

struct Calculo {
    Rechazo rechazo = Rechazo::Ninguno;
    Tirada tirada; // meaningful only without a refusal
};

// The job the amounts give: participations = ParteEntera(Total / Coste); `base` is
// the value of the dialog's BASE, rounded to a whole number (a half to the even one).
// Example: Total 300, Coste 2, four slips: 150 participations on 38 sheets.
Calculo calculaTirada(double total, double coste, double base, int tipo, bool correlativa = false);
// The same job numbered from `base` instead, rounded as calculaTirada rounds it, and
// checked again: the print dialog's base over the job the amounts gave from 1.
Calculo numeradaDesde(Tirada tirada, double base);

// The range check of the print dialog, in its order: first sheet below 1 (also an
// empty box), last sheet below 1, last below first, last beyond the job's sheets.
// Sheet numbers with a fraction are rounded first, a half to the even neighbour, as
// the history records them; a negative first sheet is refused like an empty one.
enum class ErrorRango {
    Ninguno,
    Inferior, // "El valor inferior ...": the dialog puts its proposed first sheet back
    Superior, // "El valor superior ...": the dialog puts the last sheet of the job back
};
struct Rango {
    ErrorRango error = ErrorRango::Ninguno;
    std::int64_t desde = 0; // the sheets as the run uses them
    std::int64_t hasta = 0;
};
Rango compruebaRango(double desde, double hasta, std::int64_t maximo);

// The pattern of zeros the numbers are written with: one "0" for each character of
// base + participations (its digits, and a minus sign), one more with `concero`.
QString formatoNumero(const Tirada &tirada, bool concero);
// "Nº " and the number padded with zeros to the pattern's length (a longer number is
// written whole).
QString textoNumero(std::int64_t numero, const QString &formato);

// --- Page locator -------------------------------------------------------------------

// The number typed into the locator's box: rounded to a whole number (a half away from
// zero), without its sign. Values beyond the 64-bit range clamp to its ends.
std::int64_t numeroBuscado(double valor);

struct Localizacion {
    std::int64_t numero = 0; // the number located
    Puesto puesto;
    bool corregido = false; // the number asked for lay beyond the job and was set back to its last one
};
// Where a number lies. A number beyond the last participation is set back to the last
// one. A number below the base is on no slip: it is kept, with position 0 and, as its
// sheet, its place in the job (zero or less). None when the job has no participations.
std::optional<Localizacion> localiza(const Tirada &tirada, std::int64_t numero);
// The sheet that carries the job's last participation (the dialog's "Capturar la
// última participación"): at least 1, also when the job fills less than one sheet.
std::int64_t hojaUltimaParticipacion(const Tirada &tirada);

// --- Order of printing --------------------------------------------------------------

enum class Etapa {
    PrimeraHoja,     // the range's first sheet, drawn with the page-overflow test
    HojasSiguientes, // the sheets after it
    HojaParcial,     // the job's partial last sheet: only its first r positions
    Correlativa,     // a sheet of a correlative run
};

enum class Tras {
    Nada,         // the run's last sheet: the common end ends the document
    NuevaPagina,  // a page break follows
    FinDocumento, // the document is ended; the next sheet opens a new one, no page break
};

struct HojaPlan {
    std::int64_t hoja = 0; // stacked: the job's sheet; correlative: the printed sheet, from 1
    Etapa etapa = Etapa::PrimeraHoja;
    int posiciones = 0;                    // slip positions drawn, 1 .. posiciones
    std::array<std::int64_t, 4> numeros{}; // number of each position drawn
    Tras tras = Tras::Nada;
};

// A stacked run of the sheets desde .. hasta (as compruebaRango gives them). Every
// sheet of the range is printed once, in order; a document ends after the sheets
// desde + 1 + hojasPorDocumento, desde + 1 + 2 hojasPorDocumento, ... that lie before
// the partial last sheet. With hojasPorDocumento 0 the run is one document.
class PlanApilado {
public:
    PlanApilado(const Tirada &tirada, std::int64_t desde, std::int64_t hasta,
                std::int64_t hojasPorDocumento = HojasPorDocumento);

    // Sheets printed: 0 for a range outside 1 .. hojas().
    std::int64_t cuenta() const { return vacio_ ? 0 : hasta_ - desde_ + 1; }
    std::int64_t desde() const { return desde_; }
    std::int64_t hasta() const { return hasta_; }
    // Sheet `hoja`, desde <= hoja <= hasta.
    HojaPlan hoja(std::int64_t hoja) const;

private:
    Tirada tirada_;
    std::int64_t desde_, hasta_;
    std::int64_t hojasPorDocumento_;
    bool vacio_;
};

// The participations (counted from 1 in the job) a correlative run prints.
struct TramoCorrelativo {
    std::int64_t primera = 1;
    std::int64_t ultima = 0; // nothing is printed when ultima < primera
};
// By sheets: every slip of the sheets desde .. hasta, never beyond the job.
TramoCorrelativo tramoPorHojas(std::int64_t desde, std::int64_t hasta, std::int64_t participaciones);
// By participation number (positions in the job, as the dialog's pi and pf give them):
// never before the first participation nor beyond the last.
TramoCorrelativo tramoPorParticipaciones(std::int64_t pi, std::int64_t pf, std::int64_t participaciones);

// A correlative run: four slips a sheet, consecutive from the top; the first
// participation of the stretch always takes the top of the first printed sheet, and a
// document ends after every 100 slips (25 sheets).
class PlanCorrelativo {
public:
    PlanCorrelativo(const Tirada &tirada, TramoCorrelativo tramo);

    const TramoCorrelativo &tramo() const { return tramo_; }
    std::int64_t cuenta() const; // printed sheets
    // Printed sheet k, 1 <= k <= cuenta().
    HojaPlan hoja(std::int64_t k) const;

private:
    Tirada tirada_;
    TramoCorrelativo tramo_;
};

} // namespace participation::numeracion
