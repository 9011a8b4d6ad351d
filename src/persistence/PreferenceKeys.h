// Every key the game keeps in the preference store, with its value type and the value read when it is absent.
#pragma once

// The game's settings, statistics and the game in progress travel in the saved-game file; the store holds the
// advertising counters and switches, the reminder registry, start-up and window values, and what later options
// added without changing the saved game: the solver's settings, the win streaks and the daily deal's record.

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace persistence {

// An integer key that reads as `fallback` while absent.
struct IntPreference {
    const char* key;
    int fallback;

    int read(const engine::PreferenceStore& store) const;
    void write(engine::PreferenceStore& store, int value) const;
};

// A key that has no value until something writes it.
struct OptionalIntPreference {
    std::string key;

    std::optional<int> read(const engine::PreferenceStore& store) const;
    void write(engine::PreferenceStore& store, int value) const;
    void remove(engine::PreferenceStore& store) const;
};

struct TextPreference {
    const char* key;

    std::optional<std::string> read(const engine::PreferenceStore& store) const;
    void write(engine::PreferenceStore& store, const std::string& value) const;
};

namespace preferences {

// A countdown for video advertisements: the game scene start writes 5 when it reads the fallback.
inline constexpr IntPreference videoAdsDecount{"videoAdsDecount", -1};
inline constexpr int videoAdsDecountStart = 5;

// The registered reminders as a JSON array of {"index", "title", "msg", "date"}.
inline constexpr TextPreference alarm{"Alarm"};
// One key per registered reminder, "VELMORA_ALARM_" + its name, holding its registry index.
OptionalIntPreference alarmIndex(const std::string& reminderName);

// Advertising: read, never written by the game, so they keep these values.
inline constexpr IntPreference currentLevel{"CurrentLevel", 1};
inline constexpr IntPreference openAdOnOff{"open_ad_on_off", 1};
inline constexpr IntPreference levelShowRate{"level_show_rate", 1};
inline constexpr IntPreference touchCountToShow{"touch_count_to_show", 3};
inline constexpr IntPreference showAdLevelOne{"show_ad_level_one", 1};
inline constexpr IntPreference interAdCappingTime{"inter_ad_capping_time", 10};

// Advertising: counters and markers the game writes.
inline constexpr IntPreference touchCount{"touch_count", 0};
inline constexpr IntPreference isFirstShow{"isFirstShow", 0};
inline constexpr IntPreference adInterClickedCount{"ad_inter_clicked_count", 0};
inline constexpr IntPreference adInterDisplayedCount{"ad_inter_diplayed_count", 0};
// Reset together with "touch_count", never read.
inline const OptionalIntPreference levelCount{"level_count"};

// Start-up: 0 goes straight to the game scene, any other value shows the app-open advertisement first.
inline constexpr IntPreference isShowAppOpen{"is_show_app_open", 0};

// The desktop window's place, size and full-screen state, "x y width height 0|1" (the platform reads it).
inline constexpr TextPreference windowPlacement{"window_placement"};

// Where the game reaches out, settings of the build; each falls back to the game's own default while absent.
// The game-data server's base address: without one the online check does not run.
inline constexpr TextPreference gameDataUrl{"game_data_url"};
inline constexpr TextPreference shareLink{"share_link"};
inline constexpr TextPreference storePage{"store_page"};
inline constexpr TextPreference supportAddress{"support_address"};
// The folder or site of the rules, privacy-policy and about pages.
inline constexpr TextPreference pagesAddress{"pages_address"};

// The solver in the game: the "still winnable?" indicator and winnable deals, 0 off (the default) or 1 on.
inline constexpr IntPreference solverIndicator{"solver_indicator", 0};
inline constexpr IntPreference winnableDeals{"winnable_deals", 0};
// Consecutive games won, per draw mode, now and at best; zeroed with the other statistics.
inline constexpr IntPreference winStreak1{"win_streak1", 0};
inline constexpr IntPreference bestWinStreak1{"best_win_streak1", 0};
inline constexpr IntPreference winStreak3{"win_streak3", 0};
inline constexpr IntPreference bestWinStreak3{"best_win_streak3", 0};
// The daily deal: days played and won, the current and best run of consecutive days won, and the last day
// played and won as "YYYY-MM-DD".
inline constexpr IntPreference dailyDaysPlayed{"daily_days_played", 0};
inline constexpr IntPreference dailyDaysWon{"daily_days_won", 0};
inline constexpr IntPreference dailyStreak{"daily_streak", 0};
inline constexpr IntPreference dailyBestStreak{"daily_best_streak", 0};
inline constexpr TextPreference dailyLastPlayed{"daily_last_played"};
inline constexpr TextPreference dailyLastWon{"daily_last_won"};
// The daily deal in play, "YYYY-MM-DD" and its game code, so a resumed game still counts for its day.
inline constexpr TextPreference dailyGame{"daily_game"};

}  // namespace preferences

}  // namespace persistence
