#pragma once
// The lines of a lottery composition's head, in the files' order: whether each game
// is the composition's. The shops' files and the shipped models have these eight and
// no other, whatever games the wizard comes to offer, so the table never grows: each
// game of the wizard (lottery_game.h) names the line that keeps it, or `None`, and a
// file then keeps no choice of that game.

namespace korvad {

enum class HeadLine {
    PrimitivaThursdaySaturday,
    PrimitivaSaturday,
    Gordo,
    BonolotoMonday,
    BonolotoTuesday,
    BonolotoWednesday,
    BonolotoFriday,
    Euromillones,
    Count, // no line: how many the head has
    None = Count,
};

inline constexpr int kHeadLines = int(HeadLine::Count);
static_assert(kHeadLines == 8, "a lottery composition's head has eight lines: a new game takes a line no "
                               "game takes, or HeadLine::None; a ninth line puts every file out of step");

} // namespace korvad
