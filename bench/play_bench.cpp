// Whole frames of play (game step, interface, software drawing on the headless screen) against the 60 fps budget:
// a twelve-card run following the finger, the auto-complete sweep, the win's fly-away with all 52 cards moving,
// and hint mode. The worst frame of each is what a player would feel as a stutter.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/pileTable.h"
#include "FrameBudget.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "platform/SdlBackend.h"

namespace {

constexpr int rounds = 3;
// The last ace leaves 25.5 s after the win and flies 3 s.
constexpr int flyAwayFrames = 29 * 60;

void settle(engine::Engine& engine, int frames) {
    for (int f = 0; f < frames; ++f) engine.runFrame(bench::frameStep);
}

void pointer(engine::Engine& engine, engine::InputEvent::Kind kind, engine::Vec2 at) {
    engine.pushEvent(engine::InputEvent::pointer(kind, at.x, at.y));
}

// The finger takes the bottom card of the tall pile and circles with the whole run for two seconds.
void dragRun(engine::Engine& engine, GameScript& game, bench::FrameFigures& figures) {
    game.playDebugDeal("normalheight");
    settle(engine, 30);
    const Card& base = *game.tablePile[0]->cards.front();
    const engine::Vec3 s = engine.camera().worldToScreen(base.gameobject->position() + engine::Vec3{0.0f, 0.55f, 0.0f});
    const engine::Vec2 start{s.x, s.y};
    pointer(engine, engine::InputEvent::Kind::PointerDown, start);
    figures.frame(engine);
    for (int f = 1; f <= 120; ++f) {
        const float t = static_cast<float>(f) / 120.0f * 6.2831853f;
        pointer(engine, engine::InputEvent::Kind::PointerMove,
                {start.x + 300.0f * std::sin(t), start.y + 200.0f * (1.0f - std::cos(t))});
        figures.frame(engine);
    }
    pointer(engine, engine::InputEvent::Kind::PointerUp, start);
    settle(engine, 30);
}

// From the auto-complete question to the win, then the fly-away to its end.
void autoCompleteAndWin(engine::Engine& engine, GameScript& game, bench::FrameFigures& sweep,
                        bench::FrameFigures& flyAway) {
    game.playDebugDeal("autocomplete");
    settle(engine, 30);
    game.autoComplete();
    while (game.gameState != GameState::gamewon) sweep.frame(engine);
    for (int f = 0; f < flyAwayFrames; ++f) flyAway.frame(engine);
}

void hintMode(engine::Engine& engine, GameScript& game, bench::FrameFigures& figures) {
    game.resetGame(true);
    settle(engine, 120);
    game.EnterHintMode();
    while (game.hintModeOn) figures.frame(engine);
}

}  // namespace

int main() {
    platform::SdlBackendOptions screen;
    screen.headless = true;
    const auto dataDir = std::filesystem::temp_directory_path() / "solitaire-play-bench";
    engine::Engine engine(std::make_unique<platform::SdlBackend>(screen), {SOLITAIRE_ASSET_DIR, dataDir.string()});
    bench::FrameFigures drag, sweep, flyAway, hints;
    {
        engine::ui::UiRoot ui(engine);
        engine.loadScene("Game");
        auto game = std::make_unique<GameScript>(engine, 1);
        game->start();
        settle(engine, 120);
        for (int round = 0; round < rounds; ++round) {
            dragRun(engine, *game, drag);
            autoCompleteAndWin(engine, *game, sweep, flyAway);
            hintMode(engine, *game, hints);
        }
        game.reset();
        engine.setScene(std::make_unique<engine::Scene>("Empty"));
    }
    std::printf("1280x720, software drawing, %d rounds, budget %.0f us\n", rounds, bench::budgetMicros);
    drag.print("12-card run under the finger");
    sweep.print("auto-complete sweep");
    flyAway.print("win fly-away, 52 cards");
    hints.print("hint mode");
    return 0;
}
