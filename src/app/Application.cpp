#include "app/Application.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "app/AutomationBuiltins.h"
#include "app/AutomationContext.h"
#include "app/AutomationScript.h"
#include "app/BackgroundScene.h"
#include "app/InterfaceAutomation.h"
#include "ads/MaxMediationController.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/KeyShortcuts.h"
#include "app/StartupComponents.h"
#include "engine/Log.h"
#include "persistence/PreferenceKeys.h"
#include "platform/AnalyticsLog.h"
#include "platform/ClipboardShareSheet.h"
#include "platform/CurlWebClient.h"
#include "platform/DesktopNotifications.h"
#include "platform/SdlBackend.h"
#include "platform/SdlUrlOpener.h"
#include "platform/TestAdNetwork.h"
#include "ui/FPSDisplay.h"

namespace app {

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
constexpr double targetStep = 1.0 / 60.0;
// A longer stall (a dragged window, a breakpoint) counts as this much, so animations do not jump.
constexpr double longestStep = 0.1;
constexpr double longestSleep = 1.0;

bool sameSceneName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

int report(const std::string& message, int status) {
    std::cerr << "solitaire: " << message << "\n";
    return status;
}

// A window hands addresses and shares to the desktop; a headless run records them for its dump.
engine::SystemServices makeSystemServices(const CommandLine& options, const std::string& dataDir) {
    engine::SystemServices services;
    try {
        services.web = std::make_unique<platform::CurlWebClient>();
    } catch (const std::runtime_error& e) {
        engine::log::warning(std::string(e.what()) + "; the game runs offline");
    }
    if (!options.headless) {
        services.urls = std::make_unique<platform::SdlUrlOpener>();
        services.share = std::make_unique<platform::ClipboardShareSheet>();
    }
    services.notifications = std::make_unique<platform::DesktopNotifications>(dataDir + "/reminders.json");
    return services;
}

}  // namespace

Application::Application() {
    addBuiltinCommands(commands_);
    addInterfaceCommands(commands_);
    dump_.addSection(addInterfaceDump);
    dump_.addSection(addConfirmationDump);
}

Application::~Application() {
    game_.reset();
    adNetwork_.reset();
    analytics_.reset();
    interface_.reset();
    engine_.reset();
}

int Application::run(const std::vector<std::string>& args) {
    CommandLine options;
    try {
        options = parseCommandLine(args);
    } catch (const UsageError& e) {
        return report(e.what(), exitUsage);
    }
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    try {
        return start(options);
    } catch (const ScriptError& e) {
        return report(e.what(), exitUsage);
    } catch (const std::exception& e) {
        return report(e.what(), exitFailure);
    }
}

namespace {

// Why the asset folder cannot hold the game (missing, not a folder, or without the scene it starts in), or empty.
std::string assetProblem(const std::string& folder, const std::string& scene) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "--assets " + folder + ": no such folder";
    const std::string file = folder + "/Scenes/" + scene + ".json";
    if (!std::filesystem::is_regular_file(file, ec))
        return "--assets " + folder + ": the game's scene " + file + " is missing";
    return {};
}

}  // namespace

int Application::start(const CommandLine& options) {
    if (factory_) game_ = factory_();
    if (game_) {
        if (const std::string error = game_->applyOptions(options.game); !error.empty())
            return report(error, exitUsage);
        if (const std::string problem = assetProblem(options.assetDir, game_->startScene()); !problem.empty())
            return report(problem, exitUsage);
        game_->addCommands(commands_);
        dump_.addSection([game = game_.get()](engine::Engine&, nlohmann::json& out) { game->dump(out); });
    }
    // The whole script is checked before a window or a file is touched.
    std::optional<AutomationScript> script;
    if (!options.script.empty()) script = AutomationScript::read(options.script, commands_);
    makeEngine(options);
    makeAdServices(options);
    loadStartScene(options);
    addAdsController();
    if (options.ads == "off")
        if (MaxMediationController* ads = MaxMediationController::instance()) ads->SetDisplayAdsVersion(false);
    addShellKeys();
    int status = 0;
    if (script) status = runScript(*script);
    else if (!options.screenshot.empty()) status = takeScreenshot(options.screenshot);
    else status = runWindow();
    finish();
    return status;
}

void Application::makeEngine(const CommandLine& options) {
    platform::SdlBackendOptions screen;
    screen.headless = options.headless;
    screen.width = options.width;
    screen.height = options.height;
    screen.dpi = options.dpi;
    screen.iconFile = options.assetDir + "/Textures/Icon/solitaire.png";
    std::unique_ptr<platform::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::SdlBackend>(screen);
    } catch (const std::runtime_error& e) {
        std::string hint = options.headless ? "" : " (without a display, run it under xvfb-run, or use --headless)";
        throw std::runtime_error(e.what() + hint);
    }
    engine::EngineOptions engineOptions;
    engineOptions.assetDir = options.assetDir;
    engineOptions.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    engine_ = std::make_unique<engine::Engine>(std::move(backend), engineOptions);
    engine_->setTargetFrameRate(60);
    engine_->setSystemServices(makeSystemServices(options, engineOptions.dataDir));
    interface_ = std::make_unique<engine::ui::UiRoot>(*engine_);
    frameTimes_ = &ui::FPSDisplay::create(engine_->persistentRoot(), engine_->camera());
    frameTimes_->setShown(options.fps);
    if (!options.headless)
        if (auto placement = persistence::preferences::windowPlacement.read(engine_->preferences()))
            engine_->backend()->restoreWindowPlacement(*placement);
}

void Application::makeAdServices(const CommandLine& options) {
    const std::string dataDir = engine_->options().dataDir;
    platform::TestAdNetworkSettings settings;
    if (options.game.seed) settings.seed = *options.game.seed;
    std::ifstream file(dataDir + "/test_ads.json", std::ios::binary);
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        settings = platform::TestAdNetworkSettings::fromJson(text.str(), settings);
    }
    if (options.adLatency) settings.latency = *options.adLatency;
    if (options.adFillRate) settings.fillRate = *options.adFillRate;
    if (options.adSequence) settings.sequence = *options.adSequence;
    engine::Engine& engine = *engine_;
    analytics_ = std::make_unique<platform::AnalyticsLog>(dataDir + "/analytics.jsonl",
                                                          [&engine] { return engine.clock().timeSinceStartup(); });
    adNetwork_ = std::make_unique<platform::TestAdNetwork>(engine, settings);
    app::registerStartupComponents(engine, *adNetwork_, *analytics_);
}

void Application::addAdsController() {
    // Start-up scenes carry the controller; a run that starts on the game scene takes the same one.
    if (MaxMediationController::instance()) return;
    const std::string file = engine_->resources().file("Prefabs/AdsController", ".json");
    std::ifstream in(file, std::ios::binary);
    const auto description = nlohmann::json::parse(in, nullptr, false);
    if (!in || description.is_discarded()) {
        std::cerr << "solitaire: no advertising: " << file << " cannot be read\n";
        return;
    }
    engine_->sceneLoader().instantiate(description, engine_->scene().root());
}

void Application::startGame() {
    if (!game_ || gameStarted_) return;
    gameStarted_ = true;
    game_->start(*engine_);
}

void Application::loadStartScene(const CommandLine& options) {
    const std::string gameScene = game_ ? game_->startScene() : "Game";
    const std::string choice = options.startScene.empty() ? (options.headless ? "game" : "loading")
                                                          : options.startScene;
    std::error_code ec;
    if (choice != "game") {
        const std::string first = choice == "splash" ? "Splash" : "Loading";
        if (!std::filesystem::exists(engine_->sceneLoader().sceneFile(first), ec))
            throw std::runtime_error("the " + choice + " scene is missing from " + engine_->options().assetDir);
        // The game starts on its own scene once the start-up scene has led there.
        engine_->onSceneActivated([this, gameScene](engine::Scene& scene) {
            if (sameSceneName(scene.name(), gameScene)) startGame();
        });
        engine_->loadScene(first);
        return;
    }
    if (std::filesystem::exists(engine_->sceneLoader().sceneFile(gameScene), ec)) {
        engine_->loadScene(gameScene);
        startGame();
        return;
    }
    if (game_) {
        // Without its scene file the game still builds its table (cards, piles, background) on an empty scene.
        engine_->setScene(std::make_unique<engine::Scene>(gameScene));
        startGame();
        return;
    }
    engine_->setScene(makeBackgroundScene(*engine_));
    fitBackground(*engine_);
    engine_->addFrameCallback([this] { fitBackground(*engine_); });
}

void Application::addShellKeys() {
    engine_->addFrameCallback([this] {
        engine::Backend* backend = engine_->backend();
        if (backend && shortcutPressed(*engine_, Shortcut::fullScreen)) backend->setFullscreen(!backend->fullscreen());
        if (shortcutPressed(*engine_, Shortcut::frameTimes)) frameTimes_->toggle();
        // The game decides what the back key does; without it there is nothing to go back to.
        if (!game_ && engine_->backPressed()) engine_->quit();
    });
}

int Application::runWindow() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double step = targetStep;
    while (!engine_->quitRequested()) {
        engine_->runFrame(step, false);
        const bool changed = engine_->drawIfChanged();
        const auto now = Clock::now();
        const double spent = std::chrono::duration<double>(now - last).count();
        // Vsync usually paces the loop; a minimised window or a display without it must not spin.
        if (spent < targetStep) std::this_thread::sleep_for(std::chrono::duration<double>(targetStep - spent));
        // A frame that changed the picture may be part of an animation: only an unchanged one may sleep.
        const bool slept = !changed && sleepWhileIdle();
        const auto end = Clock::now();
        const double elapsed = std::chrono::duration<double>(end - last).count();
        step = std::min(slept ? runSleptFrames(elapsed) : elapsed, longestStep);
        last = end;
    }
    return 0;
}

bool Application::sleepWhileIdle() {
    // A second at most, so the frames slept through stay few enough to run at once when it wakes.
    const double idle = std::min(engine_->idleTime(), longestSleep);
    // Sleeping only pays when at least a couple of frames would pass.
    if (idle < 2 * targetStep || !engine_->backend()) return false;
    engine_->backend()->waitForEvent(idle - targetStep);
    return true;
}

double Application::runSleptFrames(double elapsed) {
    // The time slept is run as the frames it would have been, so timed steps, the clock and everything
    // counted per frame come out as if the window had drawn all along; the last frame is left to the
    // loop, which takes the events that woke it.
    const int frames = static_cast<int>(std::lround(elapsed / targetStep));
    for (int i = 1; i < frames; ++i) engine_->runSleptFrame(targetStep);
    return frames > 1 ? elapsed - (frames - 1) * targetStep : elapsed;
}

int Application::runScript(const AutomationScript& script) {
    AutomationContext context(*engine_, dump_);
    script.run(context);
    return 0;
}

int Application::takeScreenshot(const std::string& file) {
    engine_->runFrame(targetStep);
    return engine_->saveScreenshot(file) ? 0 : exitFailure;
}

void Application::finish() {
    // Ending the run is leaving the application: the game saves through its quit listeners.
    engine_->quit();
    if (const std::string placement = engine_->backend() ? engine_->backend()->windowPlacement() : "";
        !placement.empty())
        persistence::preferences::windowPlacement.write(engine_->preferences(), placement);
    if (engine_->preferences().dirty()) engine_->preferences().flush();
}

}  // namespace app
