/*
 * Converts between calendar days, "YYYY-MM-DD" text and seeds, and keeps the counts of daily deals
 * played and won in the preference store. Days are stored and passed around as text; parseDay
 * decides which texts count as days, and both the stored record and isDayAfter rely on it.
 * DailyRecord must be read before a day is reported to it, because a change writes back all six
 * values, not only the changed ones.
 */
#include "game/DailyDeal.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/Saturating.h"
#include "persistence/GameDataLimits.h"
#include "persistence/PreferenceKeys.h"

namespace dailyDeal {

namespace {

// The digits are checked first because from_chars alone would take "-1" as a number and would read
// "1x" as 1 without an error. The caller must have checked that the range lies inside the text.
bool number(const std::string& text, std::size_t at, std::size_t length, int& out) {
    for (std::size_t i = at; i < at + length; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + length, out).ec == std::errc{};
}

}  // namespace

std::optional<std::chrono::year_month_day> parseDay(const std::string& text) {
    int y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!number(text, 0, 4, y) || !number(text, 5, 2, m) || !number(text, 8, 2, d)) return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    // The digits alone still allow impossible days: 2024-02-29 passes here, while 2023-02-29 gives
    // nothing.
    if (!day.ok()) return std::nullopt;
    return day;
}

std::string dayText(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

std::chrono::year_month_day today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
            std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::uint64_t seedOfDay(std::chrono::year_month_day day) {
    // The day's number since 1970, spread so that neighbouring days share nothing.
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::sys_days(day).time_since_epoch().count());
    // The multiplication wraps modulo 2^64, which is well defined for unsigned values. The shift
    // below then folds the well-mixed high bits into the low ones.
    x = (x ^ 0xDA11D3A1ULL) * 0x9E3779B97F4A7C15ULL;
    return x ^ (x >> 29);
}

}  // namespace dailyDeal

namespace dailyDeal {

// Counting in days carries over month and year ends, so 2023-12-31 and 2024-01-01 are neighbours.
// An empty or malformed text on either side gives false.
bool isDayAfter(const std::string& earlier, const std::string& later) {
    const auto a = parseDay(earlier);
    const auto b = parseDay(later);
    return a && b && std::chrono::sys_days(*a) + std::chrono::days(1) == std::chrono::sys_days(*b);
}

}  // namespace dailyDeal

namespace {

namespace keys = persistence::preferences;

int counted(int value) { return std::clamp(value, 0, persistence::kMaxCount); }

// A stored day that is not a calendar day reads as none.
std::string dayOrNone(const std::optional<std::string>& text) {
    return text && dailyDeal::parseDay(*text) ? *text : std::string();
}

}  // namespace

// Each limit uses the value before it, so streak <= best streak <= days won <= days played holds
// whatever was stored. Stored as 3 played, 5 won, streak 4 and best 2, the record reads as 3, 3, 3
// and 3.
void DailyRecord::read(const engine::PreferenceStore& store) {
    daysPlayed_ = counted(keys::dailyDaysPlayed.read(store));
    daysWon_ = std::min(counted(keys::dailyDaysWon.read(store)), daysPlayed_);
    streak_ = std::min(counted(keys::dailyStreak.read(store)), daysWon_);
    bestStreak_ = std::max(std::min(counted(keys::dailyBestStreak.read(store)), daysWon_), streak_);
    lastPlayed_ = dayOrNone(keys::dailyLastPlayed.read(store));
    lastWon_ = dayOrNone(keys::dailyLastWon.read(store));
}

void DailyRecord::played(engine::PreferenceStore& store, const std::string& day) {
    if (day == lastPlayed_) return;
    lastPlayed_ = day;
    daysPlayed_ = engine::addSaturating(daysPlayed_, 1, 0, persistence::kMaxCount);
    write(store);
}

void DailyRecord::won(engine::PreferenceStore& store, const std::string& day) {
    if (day == lastWon_) return;
    // This needs the previous win's day, so lastWon_ is replaced only further down. A gap, or no
    // earlier win, starts a new run at 1.
    streak_ = dailyDeal::isDayAfter(lastWon_, day) ? engine::addSaturating(streak_, 1, 0, persistence::kMaxCount) : 1;
    bestStreak_ = std::max(bestStreak_, streak_);
    daysWon_ = engine::addSaturating(daysWon_, 1, 0, persistence::kMaxCount);
    lastWon_ = day;
    write(store);
}

// A missed day doesn't clear the stored streak; it only reads as 0 here. After wins on the 10th
// and 11th, the answer is 2 on the 11th and 12th, and 0 on the 13th.
int DailyRecord::streakOn(const std::string& today) const {
    return lastWon_ == today || dailyDeal::isDayAfter(lastWon_, today) ? streak_ : 0;
}

void DailyRecord::write(engine::PreferenceStore& store) const {
    keys::dailyDaysPlayed.write(store, daysPlayed_);
    keys::dailyDaysWon.write(store, daysWon_);
    keys::dailyStreak.write(store, streak_);
    keys::dailyBestStreak.write(store, bestStreak_);
    keys::dailyLastPlayed.write(store, lastPlayed_);
    keys::dailyLastWon.write(store, lastWon_);
}
