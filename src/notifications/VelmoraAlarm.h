// The game's reminder plan: one reminder a day at 19:00 local time for the next 31 days.
#pragma once

#include <string>

#include "notifications/Alarm.h"

namespace notifications {

class VelmoraAlarm {
public:
    static constexpr int days = 31;
    static constexpr int fireHour = 19;

    explicit VelmoraAlarm(Alarm& alarm) : alarm_(alarm) {}

    // Cancels everything, then registers the daily reminders.
    void RegisterAlarm(const std::string& title, const std::string& message);
    // Today's reminder is left out once 19:00 has passed.
    void RegisterDailyAlarm(const std::string& title, const std::string& message);
    // Cancels everything and removes the plan's per-name preferences.
    void AllUnRegister();

    // The local date `days` from now at 19:00:00.
    engine::WallClock::time_point GetFireTickAfterDays(int days) const;
    engine::WallClock::time_point GetFireTickAfterSeconds(double seconds) const;
    engine::WallClock::time_point GetFireTickAfterHour(double hours) const;

    static std::string dailyKey(int day) { return "DailyAlarm" + std::to_string(day); }

private:
    Alarm& alarm_;
};

}  // namespace notifications
