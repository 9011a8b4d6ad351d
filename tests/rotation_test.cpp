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
        platform::SdlBackendOptions options;
        options.headless = true;
        options.width = c.width;
        options.height = c.height;
        auto backend = std::make_unique<platform::SdlBackend>(options);
        const platform::SdlBackend& screen = *backend;
        engine::Engine engine(std::move(backend), {SOLITAIRE_ASSET_DIR, data.path.string()});
        {
            engine::ui::UiRoot ui(engine);
            engine.loadScene("Game");
            auto game = std::make_unique<GameScript>(engine, 1);
            game->start();
            // The deal, then a moment at rest in which the felt is readied a band a frame.
            for (int f = 0; f < 150; ++f) engine.runFrame(1.0 / 60.0);
            for (int turn = 0; turn < 3; ++turn) {
                SCOPED_TRACE("turn " + std::to_string(turn));
                const bool turned = turn % 2 == 0;
                engine.pushEvent(engine::InputEvent::resize(turned ? c.height : c.width, turned ? c.width : c.height));
                engine.runFrame(1.0 / 60.0);
                const Scalings first = screen.scaledCopies().lastFrameScalings();
                EXPECT_FALSE(scaledTheFelt(first)) << named(first);
                // The first turn meets cards at their new sizes; every later one has them all.
                if (turn > 0) {
                    EXPECT_TRUE(first.empty()) << named(first);
                }
                for (int f = 0; f < 30; ++f) engine.runFrame(1.0 / 60.0);
            }
            game.reset();
            engine.setScene(std::make_unique<engine::Scene>("Empty"));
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
        platform::SdlBackendOptions options;
        options.headless = true;
        options.width = 1280;
        options.height = 720;
        auto backend = std::make_unique<platform::SdlBackend>(options);
        const platform::SdlBackend& screen = *backend;
        engine::Engine engine(std::move(backend), {SOLITAIRE_ASSET_DIR, data.path.string()});
        engine::ui::UiRoot ui(engine);
        engine.loadScene("Game");
        auto game = std::make_unique<GameScript>(engine, 1);
        game->start();
        // The first frames scale the felt for the screen as it is.
        for (int f = 0; f < 20; ++f) engine.runFrame(1.0 / 60.0);
        int rowsReadied = 0, bands = 0, height = 0;
        for (int f = 0; f < 240 && (height == 0 || rowsReadied < height) && !(turnEarly && bands > 0); ++f) {
            engine.runFrame(1.0 / 60.0);
            const FeltScaling felt = feltIn(screen.scaledCopies().lastFrameScalings());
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
        engine.pushEvent(engine::InputEvent::resize(720, 1280));
        engine.runFrame(1.0 / 60.0);
        EXPECT_EQ(feltIn(screen.scaledCopies().lastFrameScalings()).rows, height - rowsReadied);
        game.reset();
        engine.setScene(std::make_unique<engine::Scene>("Empty"));
    }
}
