// The settings rows of the solver in the game: the "still winnable?" indicator and winnable deals, kept in the
// preference store, both off until the player turns them on.
#include <string>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/GameScript.h"
#include "game/SolverController.h"
#include "persistence/PreferenceKeys.h"

namespace {

constexpr const char* content = "Mask/ScrollView/Viewport/Content/";

// Null when the variant, its row or the row's Toggle is absent, so callers need just one test and
// a layout without a solver row is skipped.
engine::ui::Toggle* toggleAt(engine::SceneObject* settings, const char* row) {
    engine::SceneObject* object = settings ? settings->find(std::string(content) + row) : nullptr;
    return object ? object->getComponent<engine::ui::Toggle>() : nullptr;
}

}  // namespace

// Hands the stored values straight to the solver instead of going through the Set methods, so
// reading writes nothing back to the store and shows no toast.
void GameScript::readSolverSettings() {
    const engine::PreferenceStore& store = engine_.preferences();
    solver->setIndicator(persistence::preferences::solverIndicator.read(store) != 0);
    solver->setWinnableDeals(persistence::preferences::winnableDeals.read(store) != 0);
    showSolverChoices();
}

void GameScript::SetSolverIndicator(bool on) {
    solver->setIndicator(on);
    persistence::preferences::solverIndicator.write(engine_.preferences(), on ? 1 : 0);
    showSolverChoices();
}

// The toast needs both a switch to on and the open settings dialog; switching off, or a call from
// elsewhere, changes the setting silently.
void GameScript::SetWinnableDeals(bool on) {
    solver->setWinnableDeals(on);
    persistence::preferences::winnableDeals.write(engine_.preferences(), on ? 1 : 0);
    if (on && currentPopup == Popup::settings) showToastCOR(text("TAKE_EFFECT"), 2);
    showSolverChoices();
}

// The toggles are a mere view: both are set from the solver's state, so the variant that was not
// tapped follows too, and no notification comes back from the change.
void GameScript::showSolverChoices() {
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        if (auto* toggle = toggleAt(settings, "Solver/Indicator")) toggle->setIsOnWithoutNotify(solver->indicator());
        if (auto* toggle = toggleAt(settings, "Solver/WinnableDeals"))
            toggle->setIsOnWithoutNotify(solver->winnableDeals());
    }
}

void GameScript::connectSolverSettings() {
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        const auto onTap = [this, settings](const char* row, std::function<void()> action) {
            if (auto* toggle = toggleAt(settings, row)) {
                // The handle from connect is the key to undoing this link. It is stored with the
                // toggle's raw pointer, so the stored disconnect has to run while the toggle still
                // exists.
                const int handle = toggle->onTapped.connect(std::move(action));
                controlLinks_.push_back([toggle, handle] { toggle->onTapped.disconnect(handle); });
            }
        };
        // The new value is the opposite of the solver's state, not of what the toggle shows, so a
        // tap in either variant flips the same setting.
        onTap("Solver/Indicator", [this] { SetSolverIndicator(!solver->indicator()); });
        onTap("Solver/WinnableDeals", [this] { SetWinnableDeals(!solver->winnableDeals()); });
    }
    connectSolverButtons();
}
