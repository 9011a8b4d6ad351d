/*
 * Turns an event into one line of JSON, sends it to the log, then appends it to the file if one
 * was named. The file is opened by the first event and stays open; the first failed write ends the
 * file output for good, while the log keeps getting events.
 */
#include "platform/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

AnalyticsLog::AnalyticsLog(std::string file, std::function<double()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

std::string AnalyticsLog::line(double time, const std::string& name,
                               const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json event;
    event["time"] = time;
    event["name"] = name;
    // Starting from an array gives an event without parameters "[]" instead of null. ordered_json
    // keeps its members in a vector, so adding another key to the event after this would leave the
    // reference dangling.
    auto& list = event["parameters"] = nlohmann::ordered_json::array();
    for (const auto& p : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        std::visit(
            [&entry](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                entry["type"] = std::is_same_v<V, int> ? "int" : std::is_same_v<V, double> ? "double" : "string";
                entry["value"] = v;
            },
            p.value);
        list.push_back(std::move(entry));
    }
    return event.dump();
}

void AnalyticsLog::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const std::string text = line(now_ ? now_() : 0.0, name, parameters);
    engine::log::info("Analytics " + text);
    if (file_.empty() || failed_) return;
    // A failed open needs no check of its own: it leaves the stream in a failed state, and the
    // write below then fails too.
    if (!out_.is_open()) out_.open(file_, std::ios::app | std::ios::binary);
    // A full disk or a read-only folder costs the analytics, never the game.
    if (!(out_ << text << '\n') || !out_.flush()) {
        failed_ = true;
        engine::log::warning("Analytics events not written to " + file_ + ": the file cannot be written");
    }
}

}  // namespace platform
