// Frame cost of the engine at 1280x720 with 52 cards tweening over the table background: the update alone,
// the headless software render, and the window's default renderer (under a display, e.g. Xvfb).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "platform/SdlBackend.h"

namespace {

// Lays out a table scene whose cards glide back and forth without end, then times parts of the
// engine's frame on it. makeStage builds backend, engine and scene; measure repeats a frame
// function, and timed inside it decides which part of the frame is on the clock. The samples go to
// print, which judges their median against a target. One headless stage serves the update and the
// software render in turn, and it is released before the window stage is made.
constexpr int width = 1280;
constexpr int height = 720;
// At 60 steps a second this is 2 s of engine time, longer than the slowest tween's 1.62 s, so
// every card has finished its first leg before samples count.
constexpr int warmUpFrames = 120;
constexpr int measuredFrames = 1200;
// A fixed step moves the tweens by the same amount each frame, however long the frame really took.
constexpr double frameStep = 1.0 / 60.0;
// The table's landscape camera and card size in world units.
constexpr float cameraSize = 3.46f;
constexpr engine::Vec2 cardSize{0.896f, 1.2816f};

using Micros = std::vector<double>;

struct Stage {
    // Plain pointer into the backend the engine owns; valid only while the engine lives.
    platform::SdlBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;
    // Stand-ins for pictures the asset folder lacks; freed before the engine and its renderer.
    std::vector<std::unique_ptr<engine::Texture>> generated;
    // The bench scene is replaced before the textures go, because its materials hold plain
    // pointers to them. The engine is null here if its constructor threw in makeStage.
    ~Stage() {
        if (engine) engine->setScene(std::make_unique<engine::Scene>("Empty"));
        generated.clear();
    }
};

// The returned reference stays good while `generated` grows, because the vector holds pointers and
// the textures themselves do not move.
const engine::Texture& picture(Stage& stage, const std::string& path, int w, int h, Uint32 argb) {
    const engine::Texture& loaded = stage.engine->resources().texture(path);
    if (!loaded.empty()) return loaded;
    // The format matches the layout of `argb`, so the fill value needs no conversion: 0xff1e7a3c
    // is an opaque green.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    stage.generated.push_back(stage.backend->textureFromSurface(*surface, path));
    SDL_FreeSurface(surface);
    return *stage.generated.back();
}

// The material keeps only the texture's address, so the texture must outlive the sprite.
void addSprite(engine::SceneObject& object, const engine::Texture& texture, engine::Vec2 size) {
    auto material = std::make_shared<engine::Material>();
    material->setTexture(&texture);
    object.addComponent<engine::Sprite>(std::move(material), size)->setCullBackFace(false);
}

// For example, suit 2 and rank 12 give "Textures/Cards/HD/Set1/2_12".
std::string cardPath(int suit, int rank) {
    // Set 0 holds the pip cards; set 1 the courts.
    return "Textures/Cards/HD/Set" + std::string(rank >= 11 ? "1" : "0") + "/" + std::to_string(suit) + "_" +
           std::to_string(rank);
}

// The scene is filled first and handed over last; moving its unique_ptr leaves the cards where
// they are, so the tweens started on them stay attached.
void buildTable(Stage& stage) {
    engine::Engine& e = *stage.engine;
    e.camera().setOrthographicSize(cameraSize);
    auto scene = std::make_unique<engine::Scene>("Bench");
    engine::SceneObject* background = scene->root().createChild("Background");
    background->setLocalPosition({0.0f, 0.0f, 10.0f});
    // The orthographic size is half the view's height: 6.92 units high and 12.30 wide fill the
    // 16:9 screen.
    const float viewHeight = 2.0f * cameraSize;
    addSprite(*background, picture(stage, "Textures/Backgrounds/background6", 1600, 900, 0xff1e7a3c),
              {viewHeight * 16.0f / 9.0f, viewHeight});
    for (int i = 0; i < 52; ++i) {
        // Card 30 gets suit 2 and rank 5, in the fifth column of the third row, at x = -1.9 and y
        // = -0.6.
        const int suit = i / 13;
        const int rank = i % 13 + 1;
        engine::SceneObject* card = scene->root().createChild(std::to_string(suit) + "_" + std::to_string(rank));
        const float x = -5.5f + static_cast<float>(i % 13) * 0.9f;
        const float y = 2.2f - static_cast<float>(suit) * 1.4f;
        // Each card has a depth of its own, from 1.0 down to 0.49, which settles the order where
        // cards overlap on their way.
        card->setLocalPosition({x, y, 1.0f - 0.01f * static_cast<float>(i)});
        addSprite(*card, picture(stage, cardPath(suit, rank), 154, 220, 0xfff4f4f4), cardSize);
        engine::TweenOptions move;
        // Durations run from 0.6 s to 1.62 s, so the cards drift out of step and the overlaps keep
        // changing.
        move.duration = 0.6f + 0.02f * static_cast<float>(i);
        move.ease = engine::Ease::OutQuint;
        move.loop = engine::Loop::PingPong;
        e.tweens().move(*card, {-x * 0.8f, -y, card->localPosition().z}, move);
    }
    e.setScene(std::move(scene));
}

std::unique_ptr<Stage> makeStage(bool headless) {
    platform::SdlBackendOptions options;
    options.headless = headless;
    options.width = width;
    options.height = height;
    options.vsync = false;  // the cost of a frame, not the display's refresh
    auto backend = std::make_unique<platform::SdlBackend>(options);
    auto stage = std::make_unique<Stage>();
    // Taken before the backend moves into the engine below, after which the local pointer is
    // empty.
    stage->backend = backend.get();
    engine::EngineOptions engineOptions;
    engineOptions.assetDir = SOLITAIRE_ASSET_DIR;
    stage->engine = std::make_unique<engine::Engine>(std::move(backend), engineOptions);
    buildTable(*stage);
    return stage;
}

template <class Work>
double timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// `frame` runs one frame and returns the microseconds of the part being measured.
template <class Frame>
Micros measure(Frame frame) {
    for (int i = 0; i < warmUpFrames; ++i) frame();
    Micros out;
    out.reserve(measuredFrames);
    for (int i = 0; i < measuredFrames; ++i) out.push_back(frame());
    return out;
}

// Takes the samples by value because it sorts them, and needs at least one. Only the median
// decides "met"; a single slow frame shows up as the worst alone.
void print(const char* what, Micros samples, double targetMicros) {
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double worst = samples.back();
    std::printf("%-26s median %9.1f us   worst %9.1f us   target < %.0f us: %s\n", what, median, worst, targetMicros,
                median < targetMicros ? "met" : "MISSED");
}

// Update and draw alternate as in the game, but each is timed on its own.
void renderBench(Stage& stage, const char* what, double targetMicros) {
    engine::Engine& e = *stage.engine;
    // The update runs outside the timed part, while building the draw list counts towards the
    // render.
    print(what, measure([&] {
              e.runFrame(frameStep, false);
              return timed([&] { e.backend()->render(e.buildDrawList()); });
          }),
          targetMicros);
}

}  // namespace

int main() {
    try {
        auto headless = makeStage(true);
        std::printf("52 cards tweening over the background at %dx%d, %d frames after %d warm-up frames\n", width,
                    height, measuredFrames, warmUpFrames);
        // A single missing picture is enough for the second wording.
        std::printf("pictures: %s\n", headless->generated.empty() ? "from the asset folder" : "generated stand-ins");
        engine::Engine& e = *headless->engine;
        print("update (runFrame, no draw)", measure([&] { return timed([&] { e.runFrame(frameStep, false); }); }),
              100.0);
        renderBench(*headless, "software render (headless)", 8000.0);
        // Ends the first backend before the window's one starts; `e` above must not be used after
        // this.
        headless.reset();
        // Without a display the window part is left out and the run still counts as a success.
        if (!std::getenv("DISPLAY")) {
            std::printf("window renderer: skipped (no DISPLAY; run under xvfb-run -a -s '-screen 0 1280x720x24')\n");
            return 0;
        }
        auto window = makeStage(false);
        std::printf("window renderer: %s\n", window->backend->rendererName().c_str());
        renderBench(*window, "window render", 4000.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "engine_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
