// Turns of the device on the software-drawn table: the frame of the new screen size draws from pictures scaled
// ahead or kept from the last frame at that size, so it costs no more than a frame of play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "platform/SdlBackend.h"
#include "temp_folder.h"

namespace {

using Scalings = std::vector<platform::ScaledTextureCache::Scaling>;

std::string named(const Scalings& scalings) {
    std::string out;
    for (const auto& s : scalings)
        out += s.picture + " " + std::to_string(s.width) + "x" + std::to_string(s.height) + "\n";
    return out;
}

// The game on the headless software backend, drawn as a player's screen would be.
struct DrawnGame {
    DrawnGame(const TempFolder& data, int width, int height)
        : engine(backend(width, height), {SOLITAIRE_ASSET_DIR, data.path.string()}), ui(engine) {
        engine.loadScene("Game");
        game = std::make_unique<GameScript>(engine, 1);
        game->start();
    }
    ~DrawnGame() {
        game.reset();
        engine.setScene(std::make_unique<engine::Scene>("Empty"));
    }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    void run(int frames) {
        for (int f = 0; f < frames; ++f) engine.runFrame(1.0 / 60.0);
    }
    Scalings lastFrameScalings() const { return screen->scaledCopies().lastFrameScalings(); }

    const platform::SdlBackend* screen = nullptr;
    engine::Engine engine;
    engine::ui::UiRoot ui;
    std::unique_ptr<GameScript> game;

private:
    std::unique_ptr<platform::SdlBackend> backend(int width, int height) {
        platform::SdlBackendOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        auto made = std::make_unique<platform::SdlBackend>(options);
        screen = made.get();
        return made;
    }
};

bool scaledTheFelt(const Scalings& scalings) {
    for (const auto& s : scalings)
        if (s.picture.find("Backgrounds/") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(RotationTest, AfterPlayATurnOfTheDeviceScalesNoFeltAndTurningAgainScalesNothing) {
    const TempFolder data{"solitaire-rotation"};
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1280, 720}, Case{720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DrawnGame table(data, c.width, c.height);
        // The deal, then a moment at rest in which the felt is readied a band a frame.
        table.run(150);
        for (int turn = 0; turn < 3; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            const bool turned = turn % 2 == 0;
            table.engine.pushEvent(
                engine::InputEvent::resize(turned ? c.height : c.width, turned ? c.width : c.height));
            table.run(1);
            const Scalings first = table.lastFrameScalings();
            EXPECT_FALSE(scaledTheFelt(first)) << named(first);
            // The first turn meets cards at their new sizes; every later one has them all.
            if (turn > 0) {
                EXPECT_TRUE(first.empty()) << named(first);
            }
            table.run(30);
        }
    }
}

namespace {

// The felt's scalings of one frame: its rows and the pixels they hold.
struct FeltScaling {
    int rows = 0;
    std::size_t pixels = 0;
    int height = 0;
};

FeltScaling feltIn(const Scalings& scalings) {
    FeltScaling felt;
    for (const auto& s : scalings) {
        if (s.picture.find("Backgrounds/") == std::string::npos) continue;
        felt.rows += s.rows;
        felt.pixels += static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.rows);
        felt.height = s.height;
    }
    return felt;
}

}  // namespace

// Readying the felt for the turned screen is spread over frames at rest, a band each; a turn that comes before it is
// whole finishes it in its first frame.
TEST(RotationTest, TheFeltIsReadiedABandAFrameAndATurnBeforeItIsWholeFinishesIt) {
    const TempFolder data{"solitaire-rotation-bands"};
    for (const bool turnEarly : {false, true}) {
        SCOPED_TRACE(turnEarly ? "turned after the first band" : "turned once readied");
        DrawnGame table(data, 1280, 720);
        // The first frames scale the felt for the screen as it is.
        table.run(20);
        int rowsReadied = 0, bands = 0, height = 0;
        for (int f = 0; f < 240 && (height == 0 || rowsReadied < height) && !(turnEarly && bands > 0); ++f) {
            table.run(1);
            const FeltScaling felt = feltIn(table.lastFrameScalings());
            if (felt.rows == 0) continue;
            EXPECT_LE(felt.pixels, platform::ScaledTextureCache::bandPixels);
            rowsReadied += felt.rows;
            height = felt.height;
            ++bands;
        }
        ASSERT_GT(height, 0);
        if (!turnEarly) {
            EXPECT_EQ(rowsReadied, height);
            EXPECT_GT(bands, 1);
        }
        table.engine.pushEvent(engine::InputEvent::resize(720, 1280));
        table.run(1);
        EXPECT_EQ(feltIn(table.lastFrameScalings()).rows, height - rowsReadied);
    }
}
