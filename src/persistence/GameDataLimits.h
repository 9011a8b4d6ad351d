// The largest values the game's counters take, shared by the game (whose counters stop there) and the loader
// (which refuses a saved game beyond them), so the game never writes a file it would refuse.
#pragma once

#include <cstdint>

namespace persistence {

// Scores, moves, undos and games counted: far beyond any game a player can play, and far enough below the
// 32-bit limit that a step of the rules added to one cannot overflow.
inline constexpr std::int32_t kMaxCount = 1'000'000'000;
// The clock and the best time, in seconds: a year at one table.
inline constexpr std::int32_t kMaxClockSeconds = 365 * 24 * 60 * 60;
// Seconds between two clock penalties; the counter toward the next one stays below it.
inline constexpr std::int32_t kPenaltySeconds = 30;
// A saved position or offset on the table, in world units; the table itself spans about ten.
inline constexpr float kMaxCoordinate = 1000.0f;
// The fan spacing of face-down tableau cards, in world units (a card is about 1.3 high).
inline constexpr float kMaxHiddenCardSpacing = 1.0f;
// The fraction of the running clock second; a frame may overshoot the second before the clock ticks.
inline constexpr float kMaxTimerFraction = 2.0f;

}  // namespace persistence
