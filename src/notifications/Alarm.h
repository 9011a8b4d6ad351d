// The registry of scheduled reminders: each is registered under a name, gets the smallest free index (also its
// notification's identifier) and is mirrored in the preference store, so it can be cancelled after a restart.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/NotificationService.h"

namespace engine {
class PreferenceStore;
}

namespace notifications {

// The current moment; the engine's wall clock in the game, a fixed moment in tests.
using Now = std::function<engine::WallClock::time_point()>;

// The system side of the registry: the game's notification channel and the scheduling on it.
class AlarmNotifier {
public:
    static constexpr const char* channelId = "notification.category.tarvex";

    explicit AlarmNotifier(engine::NotificationService& service) : service_(service) {}
    // Registers the channel.
    void Init();
    // Asks for the permission when it is missing, without waiting for the answer, and schedules.
    void Register(int index, const std::string& title, const std::string& message, engine::WallClock::time_point date,
                  bool isSoundEnabled, double intervalHours);
    void Unregister(int index);
    void AllUnregister();

private:
    engine::NotificationService& service_;
};

class Alarm {
public:
    struct Entry {
        int index = 0;
        std::string title;
        std::string msg;
        engine::WallClock::time_point date;
    };

    static constexpr const char* PREFIX = "VELMORA_ALARM_";

    // Init: registers the channel and reads the registry of earlier runs from the preference "Alarm".
    Alarm(engine::PreferenceStore& store, engine::NotificationService& service, Now now);

    // Schedules the reminder at the local moment `alarmTime` if that lies in the future.
    void Register(const std::string& key, const std::string& title, const std::string& message,
                  engine::WallClock::time_point alarmTime, bool isSoundEnabled);
    // Schedules the reminder `intervalHours` from now, replacing the one registered under `key`.
    void Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
                  bool isSoundEnabled);
    void Unregister(const std::string& key);
    // Cancels every reminder of the game; the per-name preferences stay for the caller to remove.
    void AllUnregister();
    int AlarmCount() const { return static_cast<int>(entrys.size()); }
    const std::vector<Entry>& entries() const { return entrys; }
    engine::WallClock::time_point now() const { return now_(); }
    engine::PreferenceStore& store() { return store_; }

private:
    void Init();
    int RegisterInternal(const std::string& title, const std::string& message, engine::WallClock::time_point date,
                         bool isSoundEnabled, double intervalHours);
    void UnregisterInternal(int index);
    std::vector<Entry> GetUnregisterEntrys(int index) const;
    void saveEntries();

    engine::PreferenceStore& store_;
    AlarmNotifier notifier_;
    Now now_;
    std::vector<Entry> entrys;
};

}  // namespace notifications
