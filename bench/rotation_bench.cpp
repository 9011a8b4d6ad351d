// Whole frames around a turn of the device (software drawing on the headless screen) against the 60 fps budget,
// both ways at three screen sizes: the frames just before, the frame of the new size and those after it. The
// worst frame of each way is shown with the pictures it scaled to their new drawn sizes, and apart from it the
// worst frame that readied the felt ahead, a band of it, for the turned screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "platform/SdlBackend.h"

namespace {

constexpr int rounds = 4;
constexpr int framesBefore = 10;
constexpr int framesAfter = 50;

struct Size {
    int width, height;
};

// The worst frame of one way of turning, over all rounds.
struct Worst {
    double micros = 0.0;
    int frameAfterTurn = 0;
    int round = 0;
    std::vector<platform::ScaledTextureCache::Scaling> scalings;
};

struct Way {
    std::string name;
    bench::FrameFigures frames;
    Worst worst;
};

// Readying scales the felt a band at a time; the first frame scales the felt for the screen whole.
bool readiedTheFelt(const std::vector<platform::ScaledTextureCache::Scaling>& scalings) {
    for (const auto& s : scalings)
        if (s.picture.find("Backgrounds/") != std::string::npos && s.rows < s.height) return true;
    return false;
}

// Keeps the frame as the way's worst, or as the worst readying frame, when it is costlier.
void keepWorst(const platform::SdlBackend& screen, double micros, int frame, int round, Way& way, Worst& readying) {
    const auto& scalings = screen.scaledCopies().lastFrameScalings();
    if (micros > way.worst.micros) way.worst = {micros, frame, round, scalings};
    if (readiedTheFelt(scalings) && micros > readying.micros) readying = {micros, frame, round, scalings};
}

std::size_t cachedBytes(const platform::ScaledTextureCache& cache) { return cache.pixels() * 4; }

// The deal and a moment at rest, in which the game readies the felt for the turned screen a band a frame (18
// frames for the portrait felt of 2400x1080): the costliest frame of it is kept, since that scaling is what the
// turns no longer pay.
void settle(engine::Engine& engine, const platform::SdlBackend& screen, Way& way, Worst& readying) {
    for (int f = 0; f < 160; ++f) {
        const auto from = std::chrono::steady_clock::now();
        engine.runFrame(bench::frameStep);
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        way.frames.add(micros);
        keepWorst(screen, micros, f, 0, way, readying);
    }
}

void turn(engine::Engine& engine, const platform::SdlBackend& screen, Size to, int round, Way& way, Worst& readying) {
    for (int f = 0; f < framesBefore; ++f) way.frames.frame(engine);
    engine.pushEvent(engine::InputEvent::resize(to.width, to.height));
    for (int f = 0; f < framesAfter; ++f) {
        const auto from = std::chrono::steady_clock::now();
        engine.runFrame(bench::frameStep);
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        way.frames.add(micros);
        keepWorst(screen, micros, f, round, way, readying);
    }
}

void print(const char* what, const Worst& w) {
    double scaling = 0.0;
    for (const auto& s : w.scalings) scaling += s.micros;
    std::printf(
        "    %s: frame %d (from the turn, or from the start), round %d: %.0f us, of which %.0f us scaling %zu "
        "pictures\n",
        what, w.frameAfterTurn, w.round, w.micros, scaling, w.scalings.size());
    for (const auto& s : w.scalings)
        std::printf("      %6.0f us  %s to %dx%d, %d rows\n", s.micros, s.picture.c_str(), s.width, s.height, s.rows);
}

void print(Way& way) {
    way.frames.print(way.name.c_str());
    print("worst", way.worst);
}

void run(Size landscape) {
    const Size portrait{landscape.height, landscape.width};
    platform::SdlBackendOptions options;
    options.headless = true;
    options.width = landscape.width;
    options.height = landscape.height;
    auto backend = std::make_unique<platform::SdlBackend>(options);
    const platform::SdlBackend& screen = *backend;
    const auto dataDir = std::filesystem::temp_directory_path() / "solitaire-rotation-bench";
    engine::Engine engine(std::move(backend), {SOLITAIRE_ASSET_DIR, dataDir.string()});
    const std::string size = std::to_string(landscape.width) + "x" + std::to_string(landscape.height);
    Way atRest{size + " deal and rest", {}, {}};
    Way toPortrait{size + " to portrait", {}, {}};
    Way toLandscape{size + " back to landscape", {}, {}};
    Worst readying;
    std::size_t mostBytes = 0;
    {
        engine::ui::UiRoot ui(engine);
        engine.loadScene("Game");
        auto game = std::make_unique<GameScript>(engine, 1);
        game->start();
        settle(engine, screen, atRest, readying);
        for (int round = 0; round < rounds; ++round) {
            turn(engine, screen, portrait, round, toPortrait, readying);
            mostBytes = std::max(mostBytes, cachedBytes(screen.scaledCopies()));
            turn(engine, screen, landscape, round, toLandscape, readying);
            mostBytes = std::max(mostBytes, cachedBytes(screen.scaledCopies()));
        }
        game.reset();
        engine.setScene(std::make_unique<engine::Scene>("Empty"));
    }
    print(atRest);
    print(toPortrait);
    print(toLandscape);
    print("worst frame readying the felt", readying);
    std::printf("    scaled copies held after the turns: at most %.1f MB\n", static_cast<double>(mostBytes) / 1e6);
}

}  // namespace

int main() {
    std::printf("software drawing, %d turns each way, %d frames before and %d after each, budget %.0f us\n", rounds,
                framesBefore, framesAfter, bench::budgetMicros);
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080}}) run(size);
    return 0;
}
