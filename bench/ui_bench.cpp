// Frame cost of the game's interface: the per-frame step plus laying out and drawing every shown element
// into the draw list (no pixels), for the table view and with the biggest dialog open, in both orientations;
// and the cost of a text that changes every frame (rendered anew each time).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Elements.h"
#include "engine/ui/UiRoot.h"
#include "platform/SdlBackend.h"

namespace {

// These passes run exactly like the measured ones but their times are dropped, so one-time work on
// the first frames does not enter the figures.
constexpr int warmUpFrames = 60;
constexpr int measuredFrames = 1000;
constexpr float frameStep = 1.0f / 60.0f;

// Times are in microseconds; quads is the count from the last frame, not a mean.
struct Figures {
    double median = 0.0;
    double p95 = 0.0;
    std::size_t quads = 0;
};

// beforeFrame runs ahead of the clock, so a scenario's own change is not timed, while the work it
// leaves to tick and draw is.
Figures measure(engine::ui::UiRoot& ui, const std::function<void(int)>& beforeFrame) {
    std::vector<double> micros;
    std::size_t quads = 0;
    for (int i = 0; i < warmUpFrames + measuredFrames; ++i) {
        beforeFrame(i);
        // A fresh list each pass keeps quads to one frame's output instead of a running total.
        engine::DrawList list;
        const auto start = std::chrono::steady_clock::now();
        ui.tick(frameStep);
        ui.draw(list);
        const auto end = std::chrono::steady_clock::now();
        quads = list.quads.size();
        if (i >= warmUpFrames) micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // With 1000 sorted samples these are indexes 500 and 950; multiplying before dividing keeps
    // the integer arithmetic exact.
    return {micros[micros.size() / 2], micros[micros.size() * 95 / 100], quads};
}

// Empty lists leave the scene's elements as loaded. The hidden paths are applied after the shown
// ones, so a path in both would end up hidden.
struct Scenario {
    const char* name;
    int width, height;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    bool changingScore = false;
};

// Builds a new engine for each scenario, so no visibility or text carries over to the next.
void run(const Scenario& s) {
    platform::SdlBackendOptions screen;
    screen.headless = true;
    screen.width = s.width;
    screen.height = s.height;
    engine::Engine engine(std::make_unique<platform::SdlBackend>(screen),
                          engine::EngineOptions{SOLITAIRE_ASSET_DIR, {}});
    {
        engine::ui::UiRoot ui(engine);
        engine.loadScene("Game");
        for (const char* path : s.shown) engine::ui::setShown(engine, path, true);
        for (const char* path : s.hidden) engine::ui::setShown(engine, path, false);
        const char* score = s.width > s.height ? "infoLandscape/ScoreText" : "infoPortrait/ScoreText";
        const Figures f = measure(ui, [&](int frame) {
            // The frame number makes the string differ on each pass, warm-up included.
            if (s.changingScore) engine::ui::setText(engine, score, "Score: " + std::to_string(frame));
        });
        std::printf("%-44s %5dx%-5d median %7.1f us   p95 %7.1f us   %4zu quads\n", s.name, s.width, s.height, f.median,
                    f.p95, f.quads);
        // The game scene is replaced while ui still exists; ui then goes at the closing brace,
        // before the engine it was built on.
        engine.setScene(std::make_unique<engine::Scene>("Empty"));
    }
}

}  // namespace

int main() {
    const Scenario scenarios[] = {
        {"table view, landscape bar and info", 1280, 720, {}, {}},
        {"table view, portrait bar and info",
         720,
         1280,
         {"panelPortrait", "infoPortrait"},
         {"panelLandscape", "infoLandscape"}},
        {"settings open, landscape", 1280, 720, {"grayBackground", "settingsPopupLandscape"}, {}},
        {"settings open, portrait",
         720,
         1280,
         {"panelPortrait", "infoPortrait", "grayBackground", "settingsPopupPortrait"},
         {"panelLandscape", "infoLandscape"}},
        {"customization open, landscape", 1280, 720, {"grayBackground", "customizationPopup"}, {}},
        {"table view, score text changing every frame", 1280, 720, {}, {}, true},
        {"table view, landscape, 2560x1440", 2560, 1440, {}, {}},
    };
    for (const auto& s : scenarios) run(s);
    return 0;
}
