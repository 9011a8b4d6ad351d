// Local notifications the system shows at a set time, even while the game is closed.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace engine {

using WallClock = std::chrono::system_clock;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    WallClock::time_point fireTime;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Replaces a notification with the same identifier.
    virtual void schedule(const Notification& notification) = 0;
    // Cancels a scheduled or shown notification; an unknown identifier is ignored.
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual bool permissionGranted() const = 0;
    // Asks the player; the answer comes later and does not hold anything up.
    virtual void requestPermission() = 0;
    // Notifications whose time has come, taken off the schedule, for a back end that has the game show them
    // while it runs; a system that shows them itself returns none.
    virtual std::vector<Notification> takeDue(WallClock::time_point) { return {}; }
};

// Keeps the schedule in memory: tests read it back.
class RecordingNotifications : public NotificationService {
public:
    void registerChannel(const NotificationChannel& channel) override { channels_.push_back(channel); }
    void schedule(const Notification& notification) override { scheduled_[notification.id] = notification; }
    void cancel(int id) override {
        scheduled_.erase(id);
        cancelled_.push_back(id);
    }
    void cancelAll() override {
        scheduled_.clear();
        ++cancelAllCount_;
    }
    bool permissionGranted() const override { return granted_; }
    void requestPermission() override { ++permissionRequests_; }

    void setPermission(bool granted) { granted_ = granted; }
    const std::map<int, Notification>& scheduled() const { return scheduled_; }
    const std::vector<int>& cancelled() const { return cancelled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    int cancelAllCount() const { return cancelAllCount_; }
    int permissionRequests() const { return permissionRequests_; }

private:
    std::vector<NotificationChannel> channels_;
    std::map<int, Notification> scheduled_;
    std::vector<int> cancelled_;
    int cancelAllCount_ = 0;
    int permissionRequests_ = 0;
    bool granted_ = true;
};

}  // namespace engine
