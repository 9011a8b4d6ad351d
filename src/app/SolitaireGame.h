// The game as the application shell runs it: takes the command-line choices, makes the controller on the
// loaded game scene and adds the table to the automation dump.
#pragma once

#include <memory>
#include <optional>

#include "app/GameHost.h"
#include "game/GameScript.h"
#include "ui/LocalizationManager.h"

class SolitaireGame : public app::GameHost {
public:
    std::string applyOptions(const app::GameOptions& options) override;
    void start(engine::Engine& engine) override;
    void dump(nlohmann::json& out) const override;
    // "hand left|right": the handedness setting, applied to the table at once;
    // "newgame" and "replay": a new deal or the same deal again; "debugdeal NAME": a developer deal.
    void addCommands(app::AutomationCommands& commands) override;

    GameScript* controller() const { return game_.get(); }

private:
    void applyNextGameChoices();

    app::GameOptions options_;
    // Declared before the controller, which holds a plain pointer to it.
    std::unique_ptr<ui::LocalizationManager> localization_;
    std::unique_ptr<GameScript> game_;
};
