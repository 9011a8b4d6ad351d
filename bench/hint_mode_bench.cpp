// Whole frames (game step, interface, drawing in software on the headless screen) while hint mode plays:
// the table dims, copies of the cards of every hint fade and glide, the bar and info texts change colour.
// Compared with the frames of the idle table and of a dialog zooming open, against the 60 fps budget.
// "--window" draws in a real window with the platform's default renderer instead (run it under xvfb-run).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "platform/SdlBackend.h"

namespace {

constexpr int seeds = 40;

}  // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::string(argv[1]) == "--window";
    platform::SdlBackendOptions screen;
    screen.headless = !window;
    screen.vsync = false;
    const auto dataDir = std::filesystem::temp_directory_path() / "solitaire-hint-bench";
    engine::Engine engine(std::make_unique<platform::SdlBackend>(screen), {SOLITAIRE_ASSET_DIR, dataDir.string()});
    bench::FrameFigures idle, hints, dialog;
    int hintsShown = 0;
    {
        engine::ui::UiRoot ui(engine);
        engine.loadScene("Game");
        auto game = std::make_unique<GameScript>(engine, 1);
        game->start();
        for (int seed = 0; seed < seeds; ++seed) {
            game->resetGame(true);
            for (int f = 0; f < 120; ++f) engine.runFrame(bench::frameStep);
            for (int f = 0; f < 30; ++f) idle.frame(engine);
            game->EnterHintMode();
            hintsShown += static_cast<int>(game->hintMoveList.size());
            while (game->hintModeOn) hints.frame(engine);
            game->showSettingsPopup();
            for (int f = 0; f < 15; ++f) dialog.frame(engine);
            game->hideSettingsPopup();
        }
        game.reset();
        engine.setScene(std::make_unique<engine::Scene>("Empty"));
    }
    std::printf("1280x720, %s, %d deals, %d hints played\n", window ? "window" : "headless software drawing", seeds,
                hintsShown);
    idle.print("table at rest");
    hints.print("hint mode");
    dialog.print("settings dialog zooming open");
    return 0;
}
