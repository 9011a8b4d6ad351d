// Reminders on the desktop, which has no notification service for the game: the schedule is kept in a file of
// the data folder, and a reminder whose time has come is handed to the running game to show.
#pragma once

#include <string>
#include <vector>

#include "engine/NotificationService.h"

namespace platform {

class DesktopNotifications : public engine::NotificationService {
public:
    // Reads the schedule of earlier runs from `file`; a missing file is an empty schedule, a damaged one is
    // logged and replaced. An empty `file` keeps the schedule in memory only.
    explicit DesktopNotifications(std::string file);

    void registerChannel(const engine::NotificationChannel& channel) override;
    void schedule(const engine::Notification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;
    // The desktop asks no permission for a message inside the game's own window.
    bool permissionGranted() const override { return true; }
    void requestPermission() override {}
    std::vector<engine::Notification> takeDue(engine::WallClock::time_point now) override;

    const std::vector<engine::Notification>& scheduled() const { return scheduled_; }

private:
    void load();
    void save() const;

    std::string file_;
    std::vector<engine::NotificationChannel> channels_;
    std::vector<engine::Notification> scheduled_;
};

}  // namespace platform
