// Analytics kept on this machine: each event is one JSON line (time, name, typed parameters in order) appended to
// a file in the game's data folder and written to the log.
#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/Analytics.h"

namespace platform {

using engine::Analytics;
using engine::AnalyticsParameter;

class AnalyticsLog : public Analytics {
public:
    // `file` empty: events go to the log only. `now` gives the seconds of real time since start-up.
    AnalyticsLog(std::string file, std::function<double()> now);

    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    const std::string& file() const { return file_; }

    static std::string line(double time, const std::string& name, const std::vector<AnalyticsParameter>& parameters);

private:
    std::string file_;
    std::function<double()> now_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace platform
