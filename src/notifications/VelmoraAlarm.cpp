/*
 * Plans a run of daily reminders on top of the alarm registry, one key per day offset. A new plan
 * first clears the old one and its keys, then computes a local fire time for each day and hands it
 * to the registry, which skips times already past.
 */
#include "notifications/VelmoraAlarm.h"

#include <ctime>

#include "engine/PreferenceStore.h"
#include "persistence/PreferenceKeys.h"

namespace notifications {

void VelmoraAlarm::RegisterAlarm(const std::string& title, const std::string& message) {
    AllUnRegister();
    RegisterDailyAlarm(title, message);
}

void VelmoraAlarm::RegisterDailyAlarm(const std::string& title, const std::string& message) {
    for (int i = 0; i < days; ++i) alarm_.Register(dailyKey(i), title, message, GetFireTickAfterDays(i), false);
}

void VelmoraAlarm::AllUnRegister() {
    alarm_.AllUnregister();
    bool removed = false;
    // A leftover key could cancel a stranger's reminder. If day 0 was skipped last time, day 1
    // holds index 0; in the next plan day 0 may take index 0, and registering day 1 would then
    // cancel it.
    for (int i = 0; i < days; ++i) {
        const auto preference = persistence::preferences::alarmIndex(dailyKey(i));
        if (!preference.read(alarm_.store())) continue;
        preference.remove(alarm_.store());
        removed = true;
    }
    if (removed) alarm_.store().flush();
}

engine::WallClock::time_point VelmoraAlarm::GetFireTickAfterDays(int afterDays) const {
    const std::time_t now = engine::WallClock::to_time_t(alarm_.now());
    std::tm local{};
    localtime_r(&now, &local);
    // mktime carries a day past the month's end into the next month and finds the day's own summer time.
    local.tm_mday += afterDays;
    local.tm_hour = fireHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return engine::WallClock::from_time_t(std::mktime(&local));
}

engine::WallClock::time_point VelmoraAlarm::GetFireTickAfterSeconds(double seconds) const {
    return alarm_.now() +
           std::chrono::duration_cast<engine::WallClock::duration>(std::chrono::duration<double>(seconds));
}

engine::WallClock::time_point VelmoraAlarm::GetFireTickAfterHour(double hours) const {
    return GetFireTickAfterSeconds(hours * 3600.0);
}

}  // namespace notifications
