// What the solver adds to the dialogs: the move that lost the game with the way back to before it in the
// no-more-moves dialog, and the deal's par under the player's move count in the win dialog.
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"
#include "game/SolverController.h"
#include "ui/PopupAnimation.h"

namespace {

// `text` with "{0}" replaced by `value`.
std::string filledIn(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void showLabel(engine::SceneObject* parent, const char* path, const std::string& value, bool shown) {
    engine::SceneObject* object = parent ? parent->find(path) : nullptr;
    if (!object) return;
    if (auto* text = object->getComponent<engine::ui::Text>()) text->setText(value);
    object->setActive(shown);
}

}  // namespace

void GameScript::showSolverTexts() {
    const auto lost = solver->losingMove();
    showLabel(noMoreMovePopup, "LostAt", lost ? filledIn(text("LOST_AT_MOVE"), std::to_string(*lost)) : "",
              lost.has_value());
    if (engine::SceneObject* undoIt = noMoreMovePopup ? noMoreMovePopup->find("UndoLosingMove") : nullptr)
        undoIt->setActive(lost.has_value());
    const auto par = solver->optionsOn() ? solver->par() : std::nullopt;
    showLabel(winPopup, "Par", par ? filledIn(text("PAR"), std::to_string(*par)) : "", par.has_value());
}

void GameScript::undoLosingMove() {
    const auto before = solver->recordsBeforeLosingMove();
    hideNoMoreMovePopup();
    if (!before) return;
    while (moveList.size() > *before && !hintCancelled && gameState != GameState::gamewon) UndoMove();
}

void GameScript::showDailyDealEntry() {
    const std::string day = dailyDay();
    const DailyRecord& record = dailyRecord;
    std::string stats = text("DAILY_STATS");
    const int values[] = {record.daysPlayed(), record.daysWon(), record.streakOn(day), record.bestStreak()};
    for (int i = 0; i < 4; ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        if (const auto at = stats.find(slot); at != std::string::npos)
            stats.replace(at, slot.size(), std::to_string(values[i]));
    }
    showLabel(newGamePopup, "DailyStats", stats, true);
    // Searched while the player reads the dialog, so the tap usually finds it ready.
    solver->askDailyDeal(day, cardsToDrawNext, vegasScoringNext);
}

void GameScript::connectSolverButtons() {
    engine::SceneObject* object = noMoreMovePopup ? noMoreMovePopup->find("UndoLosingMove") : nullptr;
    if (auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr)
        buttonLinks_.emplace_back(button, button->onClick.connect([this] {
            ClickOutSound();
            undoLosingMove();
        }));
    engine::SceneObject* dailyObject = newGamePopup ? newGamePopup->find("DailyDeal") : nullptr;
    if (auto* button = dailyObject ? dailyObject->getComponent<engine::ui::Button>() : nullptr)
        buttonLinks_.emplace_back(button, button->onClick.connect([this] { playDailyDeal(); }));
}
