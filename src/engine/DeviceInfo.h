// What the game may ask of the device: screen, density, model, system and preferred languages.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct DeviceInfo {
    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = 96.0f;
    std::string model;
    std::string operatingSystem;
    // Most preferred first, as the system gives them (e.g. "fr_CA.UTF-8").
    std::vector<std::string> languages;
    // The advertising identifiers the device offers: the system's secure setting and the advertising service's.
    // Empty where there is none, as on a desktop.
    std::string advertisingIdSetting;
    std::string advertisingIdService;
    // True on a development machine rather than a phone or tablet.
    bool desktop = true;
};

}  // namespace engine
