#pragma once
// The games of the lottery wizard's options `Option2`, by option index. The
// compositions store the options in this order, one line each, and the wizard, the
// slip's game pictures and the numbers text all go by it: a new game goes in here.

namespace korvad {

enum class LotteryGame {
    PrimitivaThursdaySaturday, // "La Primitiva (JUEVES Y SÁBADO) "
    PrimitivaSaturday,         // "La Primitiva (SÁBADO)"
    Gordo,                     // "El Gordo de La Primitiva (DOMINGO)"
    BonolotoMonday,            // "Lunes"
    BonolotoTuesday,           // "Martes"
    BonolotoWednesday,         // "Miércoles"
    BonolotoFriday,            // "Viernes"
    Euromillones,              // "Euromillones(VIERNES)"
};

// How many options there are: the last game's index and one.
inline constexpr int kLotteryGames = int(LotteryGame::Euromillones) + 1;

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
};

inline constexpr int kGameFamilies = int(GameFamily::Euromillones) + 1;

// The label index of a family, for the arrays kept by family.
constexpr int familyIndex(GameFamily family)
{
    return int(family);
}

constexpr GameFamily familyOf(LotteryGame game)
{
    switch (game) {
    case LotteryGame::PrimitivaThursdaySaturday:
    case LotteryGame::PrimitivaSaturday:
        return GameFamily::Primitiva;
    case LotteryGame::Gordo:
        return GameFamily::Gordo;
    case LotteryGame::BonolotoMonday:
    case LotteryGame::BonolotoTuesday:
    case LotteryGame::BonolotoWednesday:
    case LotteryGame::BonolotoFriday:
        return GameFamily::Bonoloto;
    case LotteryGame::Euromillones:
        return GameFamily::Euromillones;
    }
    return GameFamily::Bonoloto;
}

} // namespace korvad
