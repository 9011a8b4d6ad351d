// The ad formats as bit flags.
#pragma once

// Each format owns one bit, so operator| builds sets that hasFlag tests: Inter | Reward is 5,
// which holds Reward but not Banner.
enum class TypeAdsMax : int { Inter = 1, Banner = 2, Reward = 4, MRECs = 8, App_Open = 16 };

constexpr TypeAdsMax operator|(TypeAdsMax a, TypeAdsMax b) {
    return static_cast<TypeAdsMax>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasFlag(TypeAdsMax flags, TypeAdsMax flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}
