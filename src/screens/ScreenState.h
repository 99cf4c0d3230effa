#pragma once

#include "quiz/QuestionBuilder.h"

#include <array>
#include <cstdint>

// The single-player screen's own variables; they outlive its window.
struct SinglePlayerState {
    QuestionState question;
    // 0: right answers, 1: wrong answers. Every judged answer counts.
    std::array<std::int16_t, 2> Tally{};
};

// Booleans are kept as 16-bit integers, True = -1 and False = 0, and inverted with a
// bitwise Not.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;
constexpr std::int16_t Not(std::int16_t b) { return static_cast<std::int16_t>(~b); }

// The team screen's own variables; they outlive its window, so a new game must set
// what it needs (the scores are reset at the first right answer of a game).
struct TeamState {
    QuestionState question;
    // 0: blue team's points, 1: red team's points.
    std::array<std::int16_t, 2> TeamScore{};
    std::int16_t BlueQuestion = False; // owner of the current question
    std::int16_t BlueTurn = False;     // team to answer now
    std::int16_t StealMode = False;    // a right answer now scores 1, not 2
};
