// The game as the application shell runs it: takes the command-line choices, makes the controller on the
// loaded game scene and adds the table to the automation dump.
#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "app/GameHost.h"
#include "game/GameScript.h"
#include "notifications/Alarm.h"
#include "notifications/VelmoraAlarm.h"
#include "online/OnlineGameData.h"
#include "ui/LocalizationManager.h"

namespace app {
class AutomationContext;
}

class SolitaireGame : public app::GameHost {
public:
    std::string applyOptions(const app::GameOptions& options) override;
    void start(engine::Engine& engine) override;
    void dump(nlohmann::json& out) const override;
    // "hand left|right": the handedness setting, applied to the table at once;
    // "newgame" and "replay": a new deal or the same deal again; "debugdeal NAME": a developer deal;
    // "waitonline SECONDS": runs frames until the online check has no download left, at most SECONDS of real time.
    // "waitsolver SECONDS": waits, with game time standing still, until the solver has answered everything asked
    // (at most SECONDS of real time), and takes the answers, so a script sees the same answers on every run;
    // "playsolver STEPS": plays the first STEPS steps (0: all) of the solver's winning line from the table as it
    // lies, a quarter of a second apart; fails when the solver finds no winning line.
    void addCommands(app::AutomationCommands& commands) override;

    GameScript* controller() const { return game_.get(); }
    online::OnlineGameData* onlineGameData() const { return online_.get(); }
    notifications::Alarm* alarm() const { return alarm_.get(); }
    notifications::VelmoraAlarm* reminders() const { return reminders_.get(); }

private:
    void applyNextGameChoices();
    // The ways out, the reminder registry and, with a server address, the online check.
    void startServices(engine::Engine& engine);
    // A reminder whose time has come while the game runs is shown as a toast.
    void showDueReminders(engine::Engine& engine);
    nlohmann::json servicesState(engine::Engine& engine) const;
    void playSolverLine(app::AutomationContext& context, int steps);
    // Moves the downloads on outside the frames, so a script's frames stay the same however fast the network is.
    void waitForOnlineCheck(app::AutomationContext& context, double seconds);

    app::GameOptions options_;
    // Declared before the controller, which holds a plain pointer to it.
    std::unique_ptr<ui::LocalizationManager> localization_;
    std::unique_ptr<GameScript> game_;
    // Declared after the controller they hold references to, so they go first.
    std::unique_ptr<online::OnlineGameData> online_;
    std::unique_ptr<notifications::Alarm> alarm_;
    std::unique_ptr<notifications::VelmoraAlarm> reminders_;
    engine::Engine* engine_ = nullptr;
    double nextReminderCheck_ = 0.0;
};
