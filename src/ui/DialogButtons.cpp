// Finding the dialogs and the toast label, and wiring the buttons of both bars and of every dialog to the
// game's operations (the auto-complete buttons are wired with the auto-complete run).
#include <functional>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/GameScript.h"

namespace {

using Action = std::function<void()>;

}  // namespace

// Looks the dialogs up first, because the connections and update calls further down read these
// fields. A dialog that is not found stays null and its buttons are skipped, so a scene lacking
// one still gets the rest wired. The two bars, both settings dialogs and the new-game dialog are
// used here without being looked up in this method.
void GameScript::setUpDialogs() {
    const engine::SceneObject& root = engine_.scene().root();
    autoCompletePopup = root.findNamed("autoCompletePopup");
    winPopup = root.findNamed("winPopup");
    undoPopup = root.findNamed("undoPopup");
    statsPopup = root.findNamed("statsPopup");
    scoringPopup = root.findNamed("scoringPopup");
    informationPopup = root.findNamed("informationPopup");
    noMoreMovePopup = root.findNamed("noMoreMovePopup");
    customizationPopup = root.findNamed("customizationPopup");
    quitPopup = root.findNamed("quitPopup");
    txt = root.findNamed("Toast");
    showAutoCompleteQuestion = [this] { showAutoCompletePopup(); };
    setUpHintMode();

    // Skips quietly when the parent, the child at the path or its Button is missing. Each
    // connection is kept in buttonLinks_ beside the button it belongs to.
    const auto connect = [this](engine::SceneObject* parent, const char* path, Action action) {
        engine::SceneObject* object = parent ? parent->find(path) : nullptr;
        auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
        if (button) buttonLinks_.emplace_back(button, button->onClick.connect(std::move(action)));
    };
    // A bar button pressed while hint mode is on only ends hint mode (the dimming plane sees the touch).
    const auto bar = [this](Action action) {
        return [this, action = std::move(action)] {
            if (hintModeOn) return;
            // The click is heard only when the action changed the dialog in front. While
            // hintCancelled is set, for example, showStatsPopup returns early, currentPopup stays
            // the same and the press is silent.
            const Popup before = currentPopup;
            action();
            if (currentPopup != before) ClickInSound();
        };
    };
    // Unlike the bar's wrapper, this one requests its sound before the action and whatever the
    // action does.
    const auto closing = [this](Action action) {
        return [this, action = std::move(action)] {
            ClickOutSound();
            action();
        };
    };
    const auto opening = [this](Action action) {
        return [this, action = std::move(action)] {
            ClickInSound();
            action();
        };
    };

    // The handle belongs to the portrait bar alone and is wired without the bar wrapper, so it
    // works in hint mode too and makes no click here.
    connect(panelPortrait, "Handle", [this] { showPortraitBar(); });
    // Both orientations are wired at once, so a rotation needs no new connections.
    for (engine::SceneObject* panel : {panelLandscape, panelPortrait}) {
        connect(panel, "SettingsButton", bar([this] { showSettingsPopup(); }));
        connect(panel, "HintButton", bar([this] { EnterHintMode(); }));
        connect(panel, "ScoresButton", bar([this] { showStatsPopup(); }));
        connect(panel, "UndoButton", bar([this] { UndoMove(); }));
        connect(panel, "NewGameButton", bar([this] { showNewGame(); }));
    }
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        connect(settings, "X", closing([this] { hideSettingsPopup(); }));
        connect(settings, "Mask/Quit", opening([this] { showQuitPopup(); }));
        connect(settings, "Mask/ScrollView/Viewport/Content/Scoring", opening([this] { showScoringPopup(); }));
        const char* rows[] = {"Front", "Back", "Background"};
        // The tab is captured by value because the loop variable changes and ends before a press
        // comes. Its number is the one customizationPopupSelection expects: rows[0], "Front",
        // opens tab 1 and rows[2], "Background", opens tab 3.
        for (int tab = 1; tab <= 3; ++tab) {
            const std::string row = std::string("Mask/ScrollView/Viewport/Content/Customization/") + rows[tab - 1];
            connect(settings, row.c_str(), opening([this, tab] { showCustomizationPopup(tab); }));
        }
    }
    connect(scoringPopup, "X", closing([this] { hideScoringPopup(); }));
    connect(customizationPopup, "X", closing([this] { hideCustomizationPopup(); }));
    // The tab buttons only switch lists inside the open dialog, so currentPopup stays the same and
    // neither sound wrapper is used.
    connect(customizationPopup, "Mask/FrontButton", [this] { customizationPopupSelection(1); });
    connect(customizationPopup, "Mask/BackButton", [this] { customizationPopupSelection(2); });
    connect(customizationPopup, "Mask/BackgroundButton", [this] { customizationPopupSelection(3); });
    connect(statsPopup, "X", closing([this] { hideStatsPopup(); }));
    // The argument is worked out at the press, not at wiring: false once the game is won or while
    // auto-complete runs, true otherwise. The back key's path in hideCurrentPopup uses the same
    // condition, so the two must change together.
    connect(newGamePopup, "X", closing([this] { hideNewGame(gameState != GameState::gamewon && !autoCompleting); }));
    connect(noMoreMovePopup, "NewGame", [this] { newGameFromNoMoreMove(); });
    connect(noMoreMovePopup, "GoBack", closing([this] { hideNoMoreMovePopup(); }));
    connect(noMoreMovePopup, "X", closing([this] { hideNoMoreMovePopup(); }));
    connect(autoCompletePopup, "NO", closing([this] { hideAutoCompletePopup(); }));
    connect(autoCompletePopup, "X", closing([this] { hideAutoCompletePopup(); }));
    // No closing wrapper here: getMoreUndoMove hides the dialog itself and then sets the undo
    // count to 5.
    connect(undoPopup, "OK", [this] { getMoreUndoMove(); });
    connect(undoPopup, "X", closing([this] { hideUndoPopup(); }));
    // The two buttons of the win dialog differ only in this flag: true for a new game, false for a
    // replay.
    connect(winPopup, "NewGame", [this] { resetGame(true); });
    connect(winPopup, "ReplayGame", [this] { resetGame(false); });
    connect(informationPopup, "OK", closing([this] { hideInformationPopup(); }));
    connect(informationPopup, "X", closing([this] { hideInformationPopup(); }));
    connect(quitPopup, "OK", [this] { Quit(); });
    connect(quitPopup, "NO", closing([this] { hideQuitPopup(); }));
    connect(quitPopup, "X", closing([this] { hideQuitPopup(); }));
    connectSettingsControls();
    connectCustomizationItems();
    // These updates need the dialogs found above. UpdateCustomizationPopup, for one, returns
    // without doing anything while customizationPopup is null.
    UpdateSettingsPopup();
    applySelectionsToCards();
    UpdateSelectionsInCustomizationPopup();
    UpdateCustomizationPopup();
    setUpRatePopup();
    setUpUpdatePopup();
    // The focus ring becomes the canvas's last child to be drawn on top, so a step that adds
    // further elements to the canvas belongs before this one.
    setUpKeyboardFocus();
}

// Does the same as the local connect in setUpDialogs, but as a member, so other methods can wire a
// button too. A missing parent, child or Button leaves nothing connected and reports nothing.
void GameScript::connectButton(engine::SceneObject* parent, const char* path, std::function<void()> action) {
    engine::SceneObject* object = parent ? parent->find(path) : nullptr;
    auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
    if (button) buttonLinks_.emplace_back(button, button->onClick.connect(std::move(action)));
}
