// The daily deal: one deal per calendar day of the device's local time, the same for every player on that day,
// and the record of the days played and won.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace dailyDeal {

// "YYYY-MM-DD" for a real calendar day; nothing for any other text.
std::optional<std::chrono::year_month_day> parseDay(const std::string& text);
std::string dayText(std::chrono::year_month_day day);
// Today in the device's local time.
std::chrono::year_month_day today();
// The first seed of the day's candidates; the deal is the first of them the solver proves winnable.
std::uint64_t seedOfDay(std::chrono::year_month_day day);

}  // namespace dailyDeal
