// What the game needs of an analytics service: events by name with an ordered list of typed parameters.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<int, std::string, double> value;
};

class Analytics {
public:
    // The service's standard name of the level parameter.
    static constexpr const char* parameterLevel = "level";

    virtual ~Analytics() = default;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
