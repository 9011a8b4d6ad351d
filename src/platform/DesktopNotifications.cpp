/*
 * Keeps the scheduled reminders in memory with a JSON copy in a file. The constructor loads the
 * copy, and each change to the schedule rewrites the file as a whole; a failed write is logged and
 * the list in memory stays in force. takeDue removes reminders from the schedule as it hands them
 * over. Channels are held in memory only and have to be registered again in each run.
 */
#include "platform/DesktopNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/IsoTime.h"
#include "engine/Log.h"

namespace platform {

using nlohmann::json;

DesktopNotifications::DesktopNotifications(std::string file) : file_(std::move(file)) { load(); }

void DesktopNotifications::load() {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        const json doc = json::parse(text.str());
        // at and get throw on a missing key or a wrong type, so one bad entry sends the whole load
        // to the handler below.
        for (const json& n : doc.at("scheduled")) {
            const auto fire = engine::fromIso8601(n.at("fireTime").get<std::string>());
            if (!fire) throw std::runtime_error("a fire time is not ISO 8601 text");
            scheduled_.push_back({n.at("id").get<int>(), n.at("channel").get<std::string>(),
                                  n.at("title").get<std::string>(), n.at("text").get<std::string>(), *fire});
        }
    } catch (const std::exception& e) {
        // Drops the entries read before the bad one as well: damage in the third leaves none, not
        // two. The file stays as it is until the next save.
        scheduled_.clear();
        engine::log::warning("The reminder schedule " + file_ + " is unreadable and starts empty: " + e.what());
    }
}

void DesktopNotifications::save() const {
    if (file_.empty()) return;
    json list = json::array();
    for (const auto& n : scheduled_)
        list.push_back({{"id", n.id},
                        {"channel", n.channel},
                        {"title", n.title},
                        {"text", n.text},
                        {"fireTime", engine::toIso8601(n.fireTime)}});
    const json doc{{"scheduled", list}};
    if (const auto written = engine::writeFileAtomically(file_, doc.dump(1)); !written)
        engine::log::warning("The reminder schedule could not be written to " + file_ + ": " + written.error());
}

void DesktopNotifications::registerChannel(const engine::NotificationChannel& channel) {
    const auto same = [&](const engine::NotificationChannel& c) { return c.id == channel.id; };
    // An id stands for one channel, so registering it again replaces the earlier settings.
    std::erase_if(channels_, same);
    channels_.push_back(channel);
}

void DesktopNotifications::schedule(const engine::Notification& notification) {
    // Scheduling an id again replaces its reminder, which keeps ids unique in the list and the
    // file.
    std::erase_if(scheduled_, [&](const engine::Notification& n) { return n.id == notification.id; });
    scheduled_.push_back(notification);
    save();
}

void DesktopNotifications::cancel(int id) {
    // The file is rewritten only if the id was there.
    if (std::erase_if(scheduled_, [id](const engine::Notification& n) { return n.id == id; }) > 0) save();
}

void DesktopNotifications::cancelAll() {
    scheduled_.clear();
    save();
}

std::vector<engine::Notification> DesktopNotifications::takeDue(engine::WallClock::time_point now) {
    std::vector<engine::Notification> due;
    for (const auto& n : scheduled_)
        if (n.fireTime <= now) due.push_back(n);
    // Spares the file a rewrite on calls with nothing due.
    if (due.empty()) return due;
    // The same test with the same time as the loop above, so exactly the copied reminders go.
    std::erase_if(scheduled_, [now](const engine::Notification& n) { return n.fireTime <= now; });
    // Earliest first; reminders with equal times come in no fixed order, as std::sort is not
    // stable.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    // Saved before they are returned, so that the next start does not load them again.
    save();
    return due;
}

}  // namespace platform
