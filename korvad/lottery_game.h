#pragma once
// The games of the lottery wizard and the families it names, each one row of a table
// below: a new game goes in here. The wizard builds its options, names and logos from
// the rows, the slip takes its game pictures from them, the start-up loads them and
// the chooser's tip names them; each game says which of the eight lines of a lottery
// composition's head keeps it, or that none does (composicion_archivo.cpp). A row
// missing or out of place, or a field of a row left out, does not build.

#include "korvad/files/lottery_head_lines.h"

#include <array>
#include <cstddef>

namespace korvad {

// The wizard's options `Option2`, by option index.
enum class LotteryGame {
    PrimitivaThursdaySaturday, // "La Primitiva (JUEVES Y SÁBADO) "
    PrimitivaSaturday,         // "La Primitiva (SÁBADO)"
    Gordo,                     // "El Gordo de La Primitiva (DOMINGO)"
    BonolotoMonday,            // "Lunes"
    BonolotoTuesday,           // "Martes"
    BonolotoWednesday,         // "Miércoles"
    BonolotoFriday,            // "Viernes"
    Euromillones,              // "Euromillones(VIERNES)"
    Count,                     // no game: how many there are above it
};

inline constexpr int kLotteryGames = int(LotteryGame::Count);

// The option index of a game, for the arrays kept by option.
constexpr int optionIndex(LotteryGame game)
{
    return int(game);
}

// The families the wizard names in its labels `Label7` and shows a logo for, in the
// labels' order: each game belongs to one.
enum class GameFamily {
    Primitiva,    // "La Primitiva"
    Bonoloto,     // "Bono-Loto"
    Gordo,        // "El Gordo"
    Euromillones, // "Euromillones"
    Count,        // no family: how many there are above it
};

inline constexpr int kGameFamilies = int(GameFamily::Count);

// The label index of a family, for the arrays kept by family.
constexpr int familyIndex(GameFamily family)
{
    return int(family);
}

// Where a family's pictures on the slip come from: drawn by the program itself under
// the names the compositions use (imagenes_sistema.h), or files of the program folder
// loaded at start into `TablaImagenesJuego`.
enum class PictureSource { Carried, ProgramFolder };

// A family's two pictures on the slip: upright, and turned a quarter for the stub.
struct GamePicturePair {
    PictureSource source;
    const char *arriba; // the carried picture's name, or the file's name
    const char *girada;
};

// How the slip's numbers text writes the marked stars or key numbers.
enum class StarsText {
    Ignored,   // not written
    KeyNumber, // " NºClave:" before each
    Stars,     // " Estrellas:" before the first, " y " before the next
};

struct GameFamilyRow {
    GameFamily family;
    const char *caption;      // its name in `Label7`
    const char *logo;         // the object name of its logo in the wizard
    const char *logoDrawing;  // the logo's drawing among the wizard's resources
    GamePicturePair pictures; // what the slip shows of the game
    StarsText stars;
    bool keptOnNuevo; // the date toolbar's "Nuevo" leaves its choice, logo and name
    const char *tip;  // its name in the chooser's tip
};

inline constexpr auto kGameFamilyRows = std::to_array<GameFamilyRow>({
    {GameFamily::Primitiva,
     "LOTERÍA PRIMITIVA",
     "Image5",
     "primitiva",
     {PictureSource::Carried, "PRIMI", "PRIMI90"},
     StarsText::Ignored,
     false,
     "la Primitiva"},
    {GameFamily::Bonoloto,
     "BONO-LOTO",
     "Image8",
     "bonoloto",
     {PictureSource::Carried, "BONOLOTO", "BONOLOTO90"},
     StarsText::Ignored,
     false,
     "Bono-Loto"},
    {GameFamily::Gordo,
     "El GORDO DE LA PRIMITIVA",
     "Image6",
     "gordo",
     {PictureSource::ProgramFolder, "Gordo.wmf", "Gordo90.wmf"},
     StarsText::KeyNumber,
     false,
     "El Gordo de la Primitiva"},
    {GameFamily::Euromillones,
     "EUROMILLONES",
     "Image3",
     "euromillones",
     {PictureSource::ProgramFolder, "Euromillones.WMF", "Euromillones90.WMF"},
     StarsText::Stars,
     true,
     "Euromillones"},
});

struct GameOptionRow {
    LotteryGame game;
    GameFamily family;
    const char *caption; // its caption in `Option2`
    HeadLine headLine;   // the line of a lottery composition's head that keeps it, or None
};

inline constexpr auto kGameOptionRows = std::to_array<GameOptionRow>({
    {LotteryGame::PrimitivaThursdaySaturday, GameFamily::Primitiva, "La Primitiva (JUEVES Y SÁBADO) ",
     HeadLine::PrimitivaThursdaySaturday},
    {LotteryGame::PrimitivaSaturday, GameFamily::Primitiva, "La Primitiva (SÁBADO)",
     HeadLine::PrimitivaSaturday},
    {LotteryGame::Gordo, GameFamily::Gordo, "El Gordo de La Primitiva (DOMINGO)", HeadLine::Gordo},
    {LotteryGame::BonolotoMonday, GameFamily::Bonoloto, "Lunes", HeadLine::BonolotoMonday},
    {LotteryGame::BonolotoTuesday, GameFamily::Bonoloto, "Martes", HeadLine::BonolotoTuesday},
    {LotteryGame::BonolotoWednesday, GameFamily::Bonoloto, "Miércoles", HeadLine::BonolotoWednesday},
    {LotteryGame::BonolotoFriday, GameFamily::Bonoloto, "Viernes", HeadLine::BonolotoFriday},
    {LotteryGame::Euromillones, GameFamily::Euromillones, "Euromillones(VIERNES)", HeadLine::Euromillones},
});

namespace detail {
template <class Row, std::size_t N, class Key>
constexpr bool inEnumOrder(const std::array<Row, N> &rows, Key Row::*key)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::size_t(rows[i].*key) != i)
            return false;
    return true;
}

template <std::size_t N> constexpr bool eachHeadLineOnce(const std::array<GameOptionRow, N> &rows)
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].headLine != HeadLine::None && rows[i].headLine == rows[j].headLine)
                return false;
    return true;
}
} // namespace detail

static_assert(kGameFamilyRows.size() == std::size_t(kGameFamilies), "every family has its row");
static_assert(detail::inEnumOrder(kGameFamilyRows, &GameFamilyRow::family),
              "the families' rows in label order");
static_assert(kGameOptionRows.size() == std::size_t(kLotteryGames), "every game has its row");
static_assert(detail::inEnumOrder(kGameOptionRows, &GameOptionRow::game), "the games' rows in option order");
static_assert(detail::eachHeadLineOnce(kGameOptionRows),
              "two games in one line of the composition's head: a new game takes a free line or None");

constexpr const GameFamilyRow &familyRow(GameFamily family)
{
    return kGameFamilyRows[std::size_t(familyIndex(family))];
}

constexpr const GameOptionRow &optionRow(LotteryGame game)
{
    return kGameOptionRows[std::size_t(optionIndex(game))];
}

constexpr GameFamily familyOf(LotteryGame game)
{
    return optionRow(game).family;
}

// The first entry of `TablaImagenesJuego` that holds a family's pictures from the
// program folder, upright then turned, in the families' order; -1 for a family whose
// pictures the program carries.
constexpr int gamePictureEntry(GameFamily family)
{
    int entry = 0;
    for (const GameFamilyRow &r : kGameFamilyRows) {
        const bool loaded = r.pictures.source == PictureSource::ProgramFolder;
        if (r.family == family)
            return loaded ? entry : -1;
        if (loaded)
            entry += 2;
    }
    return -1;
}

// The entries of `TablaImagenesJuego`: two for each family loaded from the program
// folder, and a last one the table has always kept empty.
inline constexpr int kGamePictureEntries = [] {
    int n = 1;
    for (const GameFamilyRow &r : kGameFamilyRows)
        if (r.pictures.source == PictureSource::ProgramFolder)
            n += 2;
    return n;
}();

} // namespace korvad
