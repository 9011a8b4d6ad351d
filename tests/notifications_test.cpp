// The reminder registry and the daily plan on a recording notification service, at set moments of a day, and
// the desktop back end's schedule file.
#include <gtest/gtest.h>

#include <ctime>
#include <tuple>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/PreferenceStore.h"
#include "notifications/Alarm.h"
#include "notifications/VelmoraAlarm.h"
#include "platform/DesktopNotifications.h"
#include "temp_folder.h"

namespace {

using engine::WallClock;
namespace fs = std::filesystem;

// Months count from 0, so 11 is December. A tm_isdst of -1 lets mktime work out daylight saving,
// and a day past the month's end rolls over: day 54 becomes 23 January.
WallClock::time_point localMoment(int day, int hour, int minute = 0) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return WallClock::from_time_t(std::mktime(&local));
}

// Uses the same time zone as localMoment, so hours compare correctly wherever the tests run.
std::tm localOf(WallClock::time_point moment) {
    const std::time_t t = WallClock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The alarm, its store and the recording service share one settable clock. Members are built in
// the order written, so the folder must come before the file name and the file name before the
// store.
class AlarmTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove(file); }
    void TearDown() override { fs::remove(file); }
    std::unique_ptr<notifications::Alarm> makeAlarm() {
        // The clock reads the fixture's now at each call, so a test can move time for an alarm it
        // has already made.
        return std::make_unique<notifications::Alarm>(store, service, [this] { return now; });
    }

    const TempFolder temporary{"alarm-test"};
    const std::string file = temporary.file("reminders.json");
    engine::PreferenceStore store{file};
    engine::RecordingNotifications service;
    WallClock::time_point now = localMoment(24, 18);
};

// The plan covers 31 days at 19:00. At 18:00 today's reminder is still ahead, giving 31 from the
// 24th; at 20:00 it has passed, leaving 30 from the 25th.
TEST_F(AlarmTest, TheDailyPlanAtSixStartsTodayAndAtEightTomorrow) {
    for (const auto& [hour, count, firstDay] : std::vector<std::tuple<int, int, int>>{{18, 31, 24}, {20, 30, 25}}) {
        SCOPED_TRACE(hour);
        // Otherwise the second round would find the reminders stored by the first.
        store.deleteAll();
        now = localMoment(24, hour);
        auto alarm = makeAlarm();
        notifications::VelmoraAlarm plan(*alarm);
        plan.RegisterAlarm("Solitaire", "A new deal is waiting");
        ASSERT_EQ(alarm->AlarmCount(), count);
        for (int i = 0; i < count; ++i) {
            const auto& entry = alarm->entries()[i];
            EXPECT_EQ(entry.index, i);
            const std::tm fire = localOf(entry.date);
            EXPECT_EQ(fire.tm_hour, 19);
            EXPECT_EQ(fire.tm_min, 0);
            // The day of the year is compared with noon of the expected day, which localMoment
            // carries over into January.
            EXPECT_EQ(localOf(entry.date).tm_yday, localOf(localMoment(firstDay + i, 12)).tm_yday);
            EXPECT_EQ(service.scheduled().at(i).fireTime, entry.date);
        }
        // The number in the name belongs to the day, the index to the reminder. When today is
        // skipped, DailyAlarm0 is not written and DailyAlarm1 holds index 0.
        const int firstKey = 31 - count;
        EXPECT_EQ(store.getInt("VELMORA_ALARM_DailyAlarm" + std::to_string(firstKey), -1), 0);
        EXPECT_FALSE(store.hasKey("VELMORA_ALARM_DailyAlarm0") && count == 30);
    }
    EXPECT_EQ(service.channels().back().id, "notification.category.tarvex");
    EXPECT_EQ(service.channels().back().name, "Tarvex Channel");
    EXPECT_EQ(service.channels().back().description, "Generic notifications");
    EXPECT_EQ(service.channels().back().importance, 3);
}

TEST_F(AlarmTest, RegisteringTwiceUnderOneNameKeepsOneReminder) {
    auto alarm = makeAlarm();
    alarm->Register("Daily", "A", "first", 2.0, false);
    alarm->Register("Daily", "B", "second", 3.0, false);
    ASSERT_EQ(alarm->AlarmCount(), 1);
    EXPECT_EQ(alarm->entries()[0].msg, "second");
    // The first reminder is cancelled and its index 0 used again, so the service ends with one
    // entry, three hours ahead.
    EXPECT_EQ(service.cancelled(), (std::vector<int>{0}));
    EXPECT_EQ(service.scheduled().size(), 1u);
    EXPECT_EQ(service.scheduled().at(0).fireTime, now + std::chrono::hours(3));
}

// The keys a to d take 0 to 3. Removing c frees 2, which e takes, and f then gets 4.
TEST_F(AlarmTest, ANewReminderTakesTheSmallestFreeIndex) {
    auto alarm = makeAlarm();
    for (const char* key : {"a", "b", "c", "d"}) alarm->Register(key, "t", key, 1.0, false);
    alarm->Unregister("c");
    alarm->Register("e", "t", "e", 1.0, false);
    alarm->Register("f", "t", "f", 1.0, false);
    EXPECT_EQ(store.getInt("VELMORA_ALARM_e"), 2);
    EXPECT_EQ(store.getInt("VELMORA_ALARM_f"), 4);
}

TEST_F(AlarmTest, APastMomentAndAnUnknownNameChangeNothing) {
    auto alarm = makeAlarm();
    alarm->Register("late", "t", "m", now - std::chrono::minutes(1), false);
    // A moment equal to now counts as past.
    alarm->Register("now", "t", "m", now, false);
    EXPECT_EQ(alarm->AlarmCount(), 0);
    // Flushing clears the dirty mark, so the check below shows that removing an unknown name
    // writes nothing.
    store.flush();
    alarm->Unregister("never");
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(service.cancelled().empty());
}

TEST_F(AlarmTest, ClearingLeavesAnEmptyListAndThePlanRemovesItsNames) {
    auto alarm = makeAlarm();
    notifications::VelmoraAlarm plan(*alarm);
    plan.RegisterDailyAlarm("t", "m");
    // An unrelated setting, there to show that the plan removes its own names and doesn't empty
    // the store.
    store.setInt("touch_count", 2);
    alarm->AllUnregister();
    EXPECT_EQ(store.getString("Alarm"), "[]");
    // Clearing the list leaves the names in the store; only the plan, which knows them, removes
    // them afterwards.
    EXPECT_TRUE(store.hasKey("VELMORA_ALARM_DailyAlarm5"));
    plan.AllUnRegister();
    for (int i = 0; i < 31; ++i) EXPECT_FALSE(store.hasKey("VELMORA_ALARM_DailyAlarm" + std::to_string(i)));
    EXPECT_EQ(store.getInt("touch_count"), 2);
    EXPECT_GE(service.cancelAllCount(), 2);
}

TEST_F(AlarmTest, AfterARestartANameStillCancelsItsReminder) {
    {
        auto alarm = makeAlarm();
        alarm->Register("a", "t", "m", 1.0, false);
        alarm->Register("b", "t", "m", 2.0, false);
    }
    // The first store is still open, so what this one reads must already have been written to the
    // file.
    engine::PreferenceStore reread{file};
    engine::RecordingNotifications fresh;
    notifications::Alarm alarm(reread, fresh, [this] { return now; });
    ASSERT_EQ(alarm.AlarmCount(), 2);
    EXPECT_EQ(alarm.entries()[1].date, now + std::chrono::hours(2));
    alarm.Unregister("b");
    // The index is found through the stored name: b was the second reminder, so index 1 is
    // cancelled on a service that never scheduled it itself.
    EXPECT_EQ(fresh.cancelled(), (std::vector<int>{1}));
    EXPECT_EQ(alarm.AlarmCount(), 1);
    const auto stored = nlohmann::json::parse(reread.getString("Alarm"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("index"), 0);
    // The final Z marks the stored moment as UTC.
    EXPECT_TRUE(stored[0].at("date").get<std::string>().ends_with("Z"));
}

// A refusal leads to one request, but the schedule doesn't wait for the answer.
TEST_F(AlarmTest, ARefusedPermissionIsAskedForAndTheReminderStillScheduled) {
    service.setPermission(false);
    auto alarm = makeAlarm();
    alarm->Register("a", "t", "m", 1.0, false);
    EXPECT_EQ(service.permissionRequests(), 1);
    EXPECT_EQ(service.scheduled().size(), 1u);
}

TEST_F(AlarmTest, TheDesktopScheduleOutlivesTheRunAndHandsOverDueReminders) {
    const std::string schedule = file + ".schedule";
    {
        platform::DesktopNotifications desktop(schedule);
        desktop.schedule({1, "c", "Solitaire", "soon", now + std::chrono::hours(1)});
        desktop.schedule({2, "c", "Solitaire", "later", now + std::chrono::hours(5)});
        desktop.schedule({3, "c", "Solitaire", "gone", now + std::chrono::hours(2)});
        // Reminder 3 would be due at the two-hour check below, so it would show up there if the
        // cancelling were not kept.
        desktop.cancel(3);
    }
    platform::DesktopNotifications desktop(schedule);
    ASSERT_EQ(desktop.scheduled().size(), 2u);
    EXPECT_TRUE(desktop.takeDue(now).empty());
    // At two hours only the reminder set for one hour is due; the one at five hours stays.
    const auto due = desktop.takeDue(now + std::chrono::hours(2));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].text, "soon");
    // A third object reads the file again and finds one entry, so handing a reminder over also
    // removes it from disk.
    EXPECT_EQ(platform::DesktopNotifications(schedule).scheduled().size(), 1u);
    // The fixture's clean-up removes only the reminder file by name.
    fs::remove(schedule);
}

}  // namespace
