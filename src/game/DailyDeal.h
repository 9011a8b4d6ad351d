// The daily deal: one deal per calendar day of the device's local time, the same for every player on that day,
// and the record of the days played and won.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace dailyDeal {

// "YYYY-MM-DD" for a real calendar day; nothing for any other text.
std::optional<std::chrono::year_month_day> parseDay(const std::string& text);
std::string dayText(std::chrono::year_month_day day);
// Today in the device's local time.
std::chrono::year_month_day today();
// The first seed of the day's candidates; the deal is the first of them the solver proves winnable.
std::uint64_t seedOfDay(std::chrono::year_month_day day);
// Whether `later` is the calendar day after `earlier` (both "YYYY-MM-DD").
bool isDayAfter(const std::string& earlier, const std::string& later);

}  // namespace dailyDeal

namespace engine {
class PreferenceStore;
}

// Days played and won with the daily deal, and the run of consecutive days won, kept in the preference store.
class DailyRecord {
public:
    void read(const engine::PreferenceStore& store);
    // The day's deal was dealt; a day counts once however often it is dealt.
    void played(engine::PreferenceStore& store, const std::string& day);
    // The day's deal was won; a day won again changes nothing.
    void won(engine::PreferenceStore& store, const std::string& day);

    int daysPlayed() const { return daysPlayed_; }
    int daysWon() const { return daysWon_; }
    // The run still counts on `today` when its last day won is today or yesterday.
    int streakOn(const std::string& today) const;
    int bestStreak() const { return bestStreak_; }
    const std::string& lastWon() const { return lastWon_; }

private:
    void write(engine::PreferenceStore& store) const;

    int daysPlayed_ = 0;
    int daysWon_ = 0;
    int streak_ = 0;
    int bestStreak_ = 0;
    std::string lastPlayed_;
    std::string lastWon_;
};
