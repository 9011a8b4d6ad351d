/*
 * Keeps a list of reminders in memory and mirrors it as JSON text in the preference store, beside
 * a preference per key that holds the reminder's index. Registering a key first cancels what that
 * key pointed to, then picks an index, schedules the notification under the same number and saves
 * both the list and the key's index. Cancelling goes the other way: the key gives the index, and
 * the index finds the notification and the entry.
 */
#include "notifications/Alarm.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/IsoTime.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "persistence/PreferenceKeys.h"

namespace notifications {

namespace {

using nlohmann::json;
namespace keys = persistence::preferences;

// Rounding to the nearest second absorbs the error of fractional hours and the short gap between
// two clock readings, so a reminder meant for 19:00:00 does not land a fraction beside it.
engine::WallClock::time_point after(engine::WallClock::time_point from, double hours) {
    const std::chrono::duration<double, std::ratio<3600>> span(hours);
    return std::chrono::round<std::chrono::seconds>(from +
                                                    std::chrono::duration_cast<engine::WallClock::duration>(span));
}

}  // namespace

void AlarmNotifier::Init() { service_.registerChannel({channelId, "Tarvex Channel", "Generic notifications", 3}); }

void AlarmNotifier::Register(int index, const std::string& title, const std::string& message,
                             engine::WallClock::time_point date, bool, double) {
    if (!service_.permissionGranted()) service_.requestPermission();
    service_.schedule({index, channelId, title, message, date});
}

void AlarmNotifier::Unregister(int index) { service_.cancel(index); }

void AlarmNotifier::AllUnregister() { service_.cancelAll(); }

Alarm::Alarm(engine::PreferenceStore& store, engine::NotificationService& service, Now now)
    : store_(store), notifier_(service), now_(std::move(now)) {
    Init();
}

void Alarm::Init() {
    entrys.clear();
    notifier_.Init();
    const auto saved = keys::alarm.read(store_);
    if (!saved) return;
    try {
        for (const json& item : json::parse(*saved)) {
            const auto date = engine::fromIso8601(item.at("date").get<std::string>());
            if (!date) throw std::runtime_error("a date is not ISO 8601 text");
            entrys.push_back({item.at("index").get<int>(), item.at("title").get<std::string>(),
                              item.at("msg").get<std::string>(), *date});
        }
    } catch (const std::exception& e) {
        // One bad record drops the whole list, including the entries already read, so the registry
        // is never half loaded.
        entrys.clear();
        engine::log::warning(std::string("The stored reminders are unreadable and are forgotten: ") + e.what());
    }
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message,
                     engine::WallClock::time_point alarmTime, bool isSoundEnabled) {
    // A moment that is now or past returns before Unregister is reached, so a reminder already
    // held under the key stays as it is.
    const double hours = std::chrono::duration<double, std::ratio<3600>>(alarmTime - now_()).count();
    if (hours > 0.0) Register(key, title, message, hours, isSoundEnabled);
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
                     bool isSoundEnabled) {
    // Cancelling first frees the key's old index, which the new entry may then take again.
    Unregister(key);
    const int index = RegisterInternal(title, message, after(now_(), intervalHours), isSoundEnabled, intervalHours);
    keys::alarmIndex(key).write(store_, index);
    store_.flush();
}

int Alarm::RegisterInternal(const std::string& title, const std::string& message, engine::WallClock::time_point date,
                            bool isSoundEnabled, double intervalHours) {
    // The search needs the list in index order: the first position whose entry has a different
    // index is the smallest gap. Indexes 0, 1, 3 give 2, because position 2 holds 3; with 0, 1, 2
    // there is no gap and the size, 3, is used.
    std::sort(entrys.begin(), entrys.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
    int index = static_cast<int>(entrys.size());
    for (std::size_t i = 0; i < entrys.size(); ++i) {
        if (entrys[i].index != static_cast<int>(i)) {
            index = static_cast<int>(i);
            break;
        }
    }
    entrys.push_back({index, title, message, date});
    notifier_.Register(index, title, message, date, isSoundEnabled, intervalHours);
    saveEntries();
    return index;
}

void Alarm::Unregister(const std::string& key) {
    const auto preference = keys::alarmIndex(key);
    const auto index = preference.read(store_);
    if (!index) return;
    UnregisterInternal(*index);
    preference.remove(store_);
    store_.flush();
}

// The notification is cancelled even when the list has no entry for the index, as after an
// unreadable list was dropped while the key's preference survived.
void Alarm::UnregisterInternal(int index) {
    const std::vector<Entry> gone = GetUnregisterEntrys(index);
    notifier_.Unregister(index);
    if (!gone.empty()) std::erase_if(entrys, [index](const Entry& e) { return e.index == index; });
    saveEntries();
}

std::vector<Alarm::Entry> Alarm::GetUnregisterEntrys(int index) const {
    std::vector<Entry> out;
    std::copy_if(entrys.begin(), entrys.end(), std::back_inserter(out),
                 [index](const Entry& e) { return e.index == index; });
    return out;
}

void Alarm::AllUnregister() {
    notifier_.AllUnregister();
    entrys.clear();
    saveEntries();
}

void Alarm::saveEntries() {
    json list = json::array();
    for (const Entry& e : entrys)
        list.push_back({{"index", e.index}, {"title", e.title}, {"msg", e.msg}, {"date", engine::toIso8601(e.date)}});
    keys::alarm.write(store_, list.dump());
}

}  // namespace notifications
