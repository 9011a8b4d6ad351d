// The game scene's one controller: owns the cards, the piles, the undo list and every counter of a game.
//
// Its operations are defined in the file of their subsystem, which each group below names; docs/ARCHITECTURE.md
// maps the folders. The fields are grouped in plain blocks it derives from, so that code reading one concern can
// include only its block: what the cards and piles read is in CardTable, then settings, statistics, counters,
// the deal's state, the dialogs, the interface objects and the outside links.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Timers.h"
#include "engine/Vec3.h"
#include "cards/CardTable.h"
#include "game/DealState.h"
#include "game/GameCounters.h"
#include "game/GameDialogs.h"
#include "game/GameSettings.h"
#include "game/GameStatistics.h"
#include "game/GameState.h"
#include "game/HintMove.h"
#include "game/InterfaceObjects.h"
#include "game/OutsideLinks.h"

namespace engine {
struct DeviceInfo;
class Engine;
class Material;
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

class Card;
class Pile;
class pileDeck;
class pileWaste;
class pileTable;
class pileSuit;
class pileDrag;
class Move;
class SolverController;
struct WinBests;

class GameScript : public CardTable,
                   public GameSettings,
                   public GameStatistics,
                   public GameCounters,
                   public DealState,
                   public GameDialogs,
                   public InterfaceObjects,
                   public OutsideLinks {
public:
    explicit GameScript(engine::Engine& engine, std::uint64_t seed = GameRandom::clockSeed());
    ~GameScript() override;
    GameScript(const GameScript&) = delete;
    GameScript& operator=(const GameScript&) = delete;

    // The controller of the running scene, or null when none exists.
    static GameScript* instance() { return instance_; }

    engine::Engine& engine() override { return engine_; }
    GameRandom& random() override { return random_; }
    // The handlers of input/: DragCard on a card, TurnDeck on the stock (input/CardTouches.cpp).
    CardTouch* addCardTouch(engine::SceneObject& object) override;
    StockTouch* addStockTouch(engine::SceneObject& object) override;

    // ---- Lifecycle (game/GameLifecycle.cpp; the new-game dialog in ui/NewGameDialog.cpp, hideCurrentPopup in
    //      ui/DialogManager.cpp) ----
    // Start-up metrics, then the scene start: piles, arrangement, first deal. Registers the frame step.
    void start();
    void generateCards();
    void shuffleCards();
    // A new deal's order: the proven deal waiting when winnable deals are on, else a shuffle (with a toast saying
    // the solver found none in time).
    void dealNewCards();
    void initGame();
    void distributeCards(float initDelay);
    void WaitBeforeEnableCards(float seconds);
    void resetGameValues();
    void resetGame(bool newGame);
    void stopCardsITweens();
    void arrangeCardListWithGameCode(const std::string& gc);
    void setCardsAndPileDeckEnable(bool enable);
    // The 104 characters of the 52 identifiers in cardList order.
    std::string buildGameCode() const;
    // Checks a game code: 52 distinct identifiers "01".."52". Returns an empty string or the reason.
    static std::string validateGameCode(const std::string& gc);
    // Deals `gc` instead of a shuffle: orders cardList by it and redeals. `gc` must be valid.
    void dealGameCode(const std::string& gc);
    void showNewGame();
    void hideNewGame(bool enableCard);
    // The handle of the slid-away portrait bar: slides it back in (input/CardTouches.cpp).
    void showPortraitBar();
    // Closes the dialog in front, as the back key does.
    void hideCurrentPopup();
    // The dialog in front, or null at the table (ui/DialogManager.cpp).
    engine::SceneObject* frontDialog() const;
    void newGameFromNoMoreMove() { resetGame(true); }

    // ---- Saved game and leaving the application (game/SaveGameData.cpp, game/LoadGameData.cpp,
    //      game/PauseAndQuit.cpp) ----
    // Writes the whole game to gameDataPath(), replacing the old file only once the new one is complete; a failure
    // is logged and the game goes on.
    void SaveGameData();
    // Restores the saved game onto the empty piles; true when the game was restored. Settings and statistics are
    // taken even from a file whose game cannot be restored; an unreadable file is logged.
    bool LoadGameData();
    // "gameData.dat" in the engine's data folder.
    std::string gameDataPath() const;
    // The application goes to the background or quits: a running auto-complete is recorded as the win it will be,
    // then the game is saved and the preference store flushed.
    void saveOnLeaving();
    // Back in the foreground: the interface texts if they are still missing, a won game's dialog.
    void onApplicationResume();

    // ---- Frame step (game/FrameStep.cpp) ----
    void frameStep();

    // ---- Score, moves and clock (game/Scoring.cpp, game/Clock.cpp) ----
    void alterScore(int _score);
    void alterScoreVegas(int _score);
    void alterMove(int _move);
    // Part of the stock and waste rules, kept here because every deal sets the Vegas redeal marker.
    void alterVegasWaste(int value);
    static std::string secondsToString(int seconds);
    void UpdateScoreDisplay();
    void UpdateMoveDisplay();
    void UpdateTimeDisplay();
    void clockTick();
    // Adds the frame's game time to `timer` and ticks at most once.
    void advanceClock(float deltaTime);
    // Real seconds an idle window may sleep before the table needs a frame: the next visible clock tick, or
    // none while the toast fades frame by frame.
    double untilNextFrameNeeded() const;

    // ---- Interface texts (ui/GameTexts.cpp) ----
    // The interface text of `key` in the player's language; the key itself without a text manager.
    std::string text(const std::string& key) const;
    // Applies the interface texts in the player's language, once per run; retried while no text manager exists.
    void SetLocalizationAndMenuApparences();

    // ---- Sounds (ui/Sounds.cpp): each plays only while soundOn ----
    void ClickInSound();
    void ClickOutSound();
    void CardTurnSound();
    void CardSlideSound();
    void BonusSound();
    void WrongMoveSound();
    void WinSound();
    void DistributeSound();

    // ---- Screen metrics and table layout (presentation/) ----
    void startUpMetrics();
    void UpdateResolution();
    void generatePiles();
    void updateCardsAndPiles(bool landscape);
    void correctOrientationPileWasteToLandscape();
    void correctOrientationPileWasteToPortrait();
    bool isKindle() const;
    static bool isKindleModel(std::string model);
    void setOrientationToLandscape();
    void setOrientationToPortrait();
    // The arrangement for the current screen shape: portrait when narrower than tall.
    void applyArrangementForScreen();
    // The handedness setting: the arrangement in force is applied again for the new hand.
    void changeHand(bool rightHand);
    void setBackgroundMaterial();
    struct Screen {
        int width;
        int height;
    };
    // The device's screen; a device that reports none (headless without a size) counts as 1280 x 720.
    Screen currentScreen() const;
    // How a screen of this size shows the table: the camera's half height and where the felt covers the view.
    struct TableView {
        float orthographicSize;
        engine::Vec3 backgroundScale;
        engine::Vec3 backgroundPosition;
    };
    TableView tableViewFor(Screen screen) const;

    // ---- State dump of the automation mode (game/GameDump.cpp) ----
    nlohmann::json dumpState() const;
    static const char* popupName(Popup popup);

    // ---- Lookups by name and by touched object (game/MoveRules.cpp); none when nothing matches ----
    Pile* getPile(const std::string& pile) const;
    Pile* getPile(const engine::SceneObject* hitGameobject) const;
    pileWaste* getPileWaste() const { return wastePile; }
    pileDeck* getPileDeck() const { return deckPile; }
    Card* getCard(const std::string& cardName) const;
    // A hit pile marker fills `destinationPile`, a hit card `destinationCard`; both start as none.
    void getTargetPile(const engine::SceneObject* hitGameobject, Pile*& destinationPile, Card*& destinationCard) const;

    // ---- Legality and targets (game/MoveRules.cpp) ----
    // Whether the cards of `dragPile` may be put on `target`; the same test serves taps and drops.
    bool isMoveAllowed(const pileDrag& dragPile, const Pile& target) const;
    // The tap target: the first foundation (single cards only), else the first tableau pile, that allows the move.
    Pile* findPileFor(const pileDrag& pileIn) const;
    void findPileFor(const pileDrag& pileIn, Pile*& pileOut) const { pileOut = findPileFor(pileIn); }
    // The drop target among the piles under the dragged cards: the nearest allowed one, the last met on a tie.
    Pile* findDropTarget(const pileDrag& dragPile, const std::vector<Pile*>& candidates) const;
    // Whether the hint search finds a useful move (the stock is not consulted).
    bool isMovePossible();
    void checkNoMoreMoveAfterDrawCard();
    void checkNoMoreMoveAfterCardMoved();

    // ---- Stock and waste (game/StockAndWaste.cpp; alterVegasWaste is with the scores) ----
    // Draws `amount` cards (1 or 3, the game's cardsToDraw) onto the waste and records the draw.
    void drawCard(int amount);
    void turnDeck();
    void checkAndUpdateNbVisibleCardOnWaste(const Pile* from, const Pile* to);
    void setCardsToDraw(int amount) { cardsToDraw = amount; }
    void allowRedraw(bool redraw) { redrawAllowed = redraw; }
    bool isRedrawAllowed() const { return redrawAllowed; }

    // ---- Undo (game/UndoMove.cpp): takes back the newest record; unlimited ----
    void UndoMove();

    // ---- Win test and auto-complete availability (game/AutoCompleteCheck.cpp) ----
    bool checkIfGameWon() const;
    // Shows the auto-complete button (and asks the question) once every card is face up on the tableau.
    void checkForAutoComplete();
    void checkForAutoCompleteWithoutPopup();
    bool isAutoCompleteButtonShown() const;
    // Shows the pulsing auto-complete button in the undo button's place, or puts the undo button back.
    void offerAutoComplete();
    void withdrawAutoComplete();

    // ---- Winning, auto-complete and the developer deals (game/Win.cpp, game/WinStatistics.cpp, game/WinDump.cpp,
    //      game/AutoComplete.cpp, game/DebugDeals.cpp) ----
    // The win sequence, run by the frame step on the first frame the win test passes: time bonus, statistics with
    // their new-best markers, the win dialog, the fly-away and the win sound.
    void Won();
    void WonAnimation();
    // The time bonus rising from the score display and fading away (ui/TimeBonusText.cpp); nothing for 0.
    void showTimeBonus(int points);
    // Sends every tableau card to its foundation in one animated sweep, scored as if played by hand. A sweep that
    // sends nothing ends the run; the table is then given back to the player.
    void autoComplete();
    void WaitBeforePlayCardSlideSound(float seconds);
    void WaitBeforeAutoCompleteScored(float seconds);
    void WaitBeforeAutoCompletingDone(float seconds);
    // A running auto-complete finished at once from its precomputed values, without dialog, animation or sound;
    // the win dialog is filled without new-best markers. Leaving the application runs it before the game is saved.
    void finishAutoCompleteBeforeQuit();
    // Back in the foreground, a won game shows its win dialog again unless another dialog is open.
    void showWinPopupOnResume();
    void initGameDebugPilePlacement();
    void initGameDebugNormalHeight();
    void initGameDebugMaxHeight();
    void initGameDebugAutoComplete();
    // The developer deals by name: "autocomplete", "pileplacement", "normalheight", "maxheight".
    static const std::vector<std::string>& debugDealNames();
    // Gathers every card into the stock in deal order, then lays out the named developer deal in place of a deal.
    // Throws std::invalid_argument for an unknown name.
    void playDebugDeal(const std::string& name);
    // autoCompleting, the values an auto-complete run will end on, and the twelve statistics.
    void addWinState(nlohmann::json& state) const;

    // ---- Desktop shortcuts (input/ShortcutKeys.cpp) ----
    // Ctrl+Z, H and N act as the undo, hint and new-game buttons would, with the same guards. Once per frame.
    void handleShortcutKeys();
    // Escape: closes the dialog in front, or opens the quit dialog at the table.
    void escapePressed();

    // ---- Keyboard focus in the dialog in front (ui/DialogFocus.cpp) ----
    // Adds the focus with its ring to the interface; without an interface there is nothing to focus.
    void setUpKeyboardFocus();
    // Tab and Shift+Tab move the focus, Enter and Space press the focused control. Once per frame.
    void handleFocusKeys();

    // ---- Hint search (hints/HintSearch.cpp); listing mode appends to hintMoveList ----
    // The full search of hint mode: counters, tableau, waste, reverse-foundation moves, then the sort.
    void searchHintMoves();
    bool FindHintMovesFor(Card& card, bool addToHintMove);
    bool FindHintMovesFor(Card& card) { return FindHintMovesFor(card, true); }
    bool FindHintMoveToFundationForCard(Card& card, bool addToHintMove);
    bool FindReverseFoundationHintMovesFor(Card& card, int profondeur, bool addHintMove);
    bool isReverseFoundationMoveUseful(Card& cardReversed, int profondeur);
    bool isMoveOnReversedCardUseful(const std::vector<Card*>& cards, const Card& cardReversed, int profondeur) const;
    bool isMoveAlreadyExist(const HintMove& pmove) const;

    // ---- The piles' and records' part of the state dump (game/RulesDump.cpp) ----
    void addRulesState(nlohmann::json& state) const;

    // ---- Dialogs (ui/DialogManager.cpp, ui/Dialogs.cpp, ui/DialogSlides.cpp, ui/CustomizationTabs.cpp,
    //      ui/DialogButtons.cpp, ui/DialogDump.cpp) ----
    // Finds the dialogs and the toast label and wires the buttons of the bars and dialogs; part of the scene start.
    void setUpDialogs();
    // The shared opening (zoomed from the start scale of `size`, or plain) and closing of a dialog.
    enum class PopupSize { small, medium, big };
    void openPopup(Popup value, engine::SceneObject* dialog, PopupSize size);
    void openPopupPlain(Popup value, engine::SceneObject* dialog);
    void closePopup(engine::SceneObject* dialog, bool enableCards);
    void showInformationPopup();
    void hideInformationPopup();
    void showQuitPopup();
    void hideQuitPopup();
    void Quit();
    void showCustomizationPopup(int tab);
    void hideCustomizationPopup();
    void customizationPopupMoveDone();
    // The tab of the customization dialog: 1 faces, 2 backs, 3 backgrounds; any other number changes nothing.
    void customizationPopupSelection(int selection);
    void showSettingsPopup();
    void hideSettingsPopup();
    void settingsPopupMoveDone();
    void showStatsPopup();
    void hideStatsPopup();
    void showScoringPopup();
    void hideScoringPopup();
    void scoringPopupMoveDone();
    void showNoMoreMovePopup();
    void hideNoMoreMovePopup();
    void showUndoPopup();
    void hideUndoPopup();
    void getMoreUndoMove();
    void showWinPopup();
    void hideWinPopup();
    void showAutoCompletePopup();
    void hideAutoCompletePopup();
    // A short self-fading message on game time: it waits while a dialog holds the time.
    void showToast(const std::string& text, int duration);
    void showToastCOR(const std::string& text, int duration);
    // Which dialogs are on screen, the hint state and the hint copies in flight, for the state dump.
    void addDialogState(nlohmann::json& state) const;

    // ---- The update dialog of the online check, and the advertising hooks the check calls (online/UpdatePopup.cpp;
    //      the check itself is online/OnlineGameData) ----
    enum class BannerSource { amazon, mopub, admob, heyzap, none };
    enum class InterstitialSource { amazon, mopub, admob, heyzap, chartboost, adcolony, none };
    // Opens only over the bare table with hint mode off; the texts stay filled either way.
    void showUpdatePopup();
    void hideUpdatePopup();
    // Opens updateLink (http and https only) with the system's handler, then closes the dialog.
    void goToLinkAndhideUpdatePopup();
    void switchBannerToTheFirstOne();
    void loadInterstitials();

    // ---- Rating, sharing, contact and links (outbound/RatePopup.cpp, outbound/OutboundActions.cpp) ----
    void showRatePopup();
    void hideRatePopup();
    void showRatePopupFromSettings();
    void hideRatePopupFromSettings();
    void ShowRatePage();
    void RatedWithLittleStars();
    // The winning score or an invitation, with SHARE_LINK, through the system's share sheet.
    void ShareIt();
    void ContactUs();
    void Rules();
    void goToPrivacyPolicy();
    void goToAbout();
    // The advertising identifier, or "-1" (after logging why) when the device gives none.
    std::string getGAID() const;
    // The text of the contact mail's subject.
    std::string contactSubject() const;
    // ---- Settings and statistics (ui/SettingsPopup.cpp, ui/StatsPopup.cpp) ----
    // The next game's draw mode, 1 or 3; the toast tells of a change made in the open settings dialog.
    void SetDrawCard(int nbCards);
    // The next game's scoring mode: 1 standard, 2 Vegas, 3 cumulative Vegas; the toast shows every time.
    void SetScoring(int mode);
    // The layout hand, at once: the table is laid out again for the current orientation.
    void SetHand(bool right);
    void SetSound();
    // Both ask through the platform's confirmation dialog; a cancelled answer changes nothing.
    void ResetVegasScore();
    void ConfirmResetVegasCumulativeScore(bool result);
    void ResetStats();
    void ConfirmResetScores(bool result);
    // Every control of both settings variants from the choices in force.
    void UpdateSettingsPopup();
    void UpdateStatsDisplay();

    // ---- Appearance sets (presentation/AppearanceSets.cpp, ui/CustomizationLayout.cpp) ----
    // Each applies a new number at once and moves the dialog's marker; the number in use changes nothing.
    void setCardSet(int pset);
    void setBack(int back);
    void setBackground(int background);
    // Shows the markers of the current back, face set and background; hides none.
    void UpdateSelectionsInCustomizationPopup();
    // Lays the customization dialog out for the orientation, then scrolls its lists to the selections.
    void UpdateCustomizationPopup();
    void UpdateScrollViewsInCustomizationPopup();
    // Presses `button` from code: pointer enter, submit, pointer down and up.
    void touchit();

    // ---- Interface colours of the bar and the info texts in use (presentation/InterfaceColors.cpp) ----
    void changeUIPanelColorTo(const engine::Color& color, bool animated, float delay);
    void cancelUIPanelColor();
    void changeUIInfoColorTo(const engine::Color& color, bool animated, float delay);
    void cancelUIInfoColor();

    // ---- Hint mode (hints/HintMode.cpp) ----
    void EnterHintMode();
    void QuitHintMode();
    void EnterHintModeAfter(float seconds);
    void QuitHintModeAfter(float seconds);
    // Gives the dimming plane its collider, which keeps touches off the cards, and its touch component; part of
    // setUpDialogs. A scene without the plane gets one.
    void setUpHintMode();
    // The dimming plane's touch check, run as each press happens: a touch going down ends hint mode.
    void hintPlanePressed();

    // ---- The solver in the game (game/SolverController.cpp; its settings rows in ui/SolverSettings.cpp) ----
    // The "still winnable?" indicator and winnable deals from the preference store.
    void readSolverSettings();
    // The settings rows: each applies at once and is kept in the preference store.
    void SetSolverIndicator(bool on);
    void SetWinnableDeals(bool on);
    void showSolverChoices();
    // The losing move in the no-more-moves dialog and the par in the win dialog, from what the solver knows
    // (ui/SolverDialogs.cpp).
    void showSolverTexts();
    // The no-more-moves dialog's button: closes it and undoes back to just before the move that lost the game.
    void undoLosingMove();
    // The new-game dialog's daily deal (game/DailyDealPlay.cpp): dealt at once when the solver has found it, else
    // as soon as it does.
    void playDailyDeal();
    // "YYYY-MM-DD": the date given for the run, else today in local time.
    std::string dailyDay() const;
    // The daily record from the preference store, and whether the resumed game is a daily deal.
    void recallDailyDeal();
    void addDailyState(nlohmann::json& state) const;

    // ---- Model constants ----
    static constexpr int versionCode = 17064;
    static int GetVersionCode() { return versionCode; }

    // ---- What the game owns; the rest of its state is in the blocks it derives from ----
    std::vector<std::unique_ptr<Card>> cardList;
    // Owns the thirteen piles: stock, waste, tableau 7 down to 1, foundations diamonds, hearts, spades, clubs.
    std::vector<std::unique_ptr<Pile>> pileList;
    std::vector<std::unique_ptr<Move>> moveList;
    // The copies of the hint animation; their objects are removed when hint mode is left.
    std::vector<std::unique_ptr<Card>> hintCardList;

    // ---- The solver in the game: its worker thread starts with the first search asked of it ----
    std::unique_ptr<SolverController> solver;

private:
    void findSceneObjects();
    // The felt's touch handler that slides the portrait bar, once (input/CardTouches.cpp).
    void addFeltTouch();
    // The scene's sound player, when the scene has none (ui/Sounds.cpp).
    void addAudioController();
    // The advertising the table makes room for and asks after a deal (ads/GameAdvertising.cpp).
    void requestInterstitial();
    static int bannerHeightInPixel(const engine::DeviceInfo& device);
    engine::SceneObject* findSceneObject(const char* name) const;
    void addCardsToStockAndRebuildCode();
    void closeDialogsForNewDeal();
    void connectNewGameButtons();
    void connectAutoCompleteButtons();
    // The three values of the win dialog from the finished game, and the markers of the results that beat a best.
    void fillWinPopup(const WinBests& bests);
    void prepareDebugDeal();
    void sendDebugCard(int index, Pile& pile, bool faceUp);
    void disconnectButtons();
    // Animations of scene objects whose completion calls back into this controller end with it.
    void endCallbackTweens();
    void endDragsBeforeLayout();
    // The settings and statistics of the saved game alone, for a run that deals a given game instead.
    void takeSavedSettings();
    void showResumedGame();
    void showResumedWinPopup();
    void fanWasteForDrawThree();
    void updateTopSpaceLandscape();
    void arrangeInterface(bool inLandscape);
    void placeLandscapeBar();
    void spaceBarButtons(bool inLandscape);
    void carryUndoSlotTo(engine::SceneObject* bar);
    void showText(engine::SceneObject* display, const std::string& value);
    void pulseAutoCompleteButton();
    void swapSettingsPopup(engine::SceneObject* next);
    // Calls `action` when the button at `path` below `parent` is clicked; nothing when either is missing.
    void connectButton(engine::SceneObject* parent, const char* path, std::function<void()> action);
    void setUpRatePopup();
    void setUpUpdatePopup();
    void openPage(const char* name);
    void showDrawChoice(int draw);
    void showScoringChoice(bool vegas, bool cumulative);
    void showHandChoice();
    void showSoundChoice(bool animated);
    void askToReset(const char* messageKey, void (*answer)(bool));
    // Every card shows the chosen face set and back, whatever the saved cards carried.
    void applySelectionsToCards();
    void connectSettingsControls();
    void connectCustomizationItems();
    void connectSolverSettings();
    void connectSolverButtons();
    // The daily deal's day and rules in the new-game dialog, and its search started early (ui/SolverDialogs.cpp).
    void showDailyDealEntry();
    // The texts of every dialog in the player's language and the preview pictures (ui/InterfaceTexts.cpp).
    void applyInterfaceTexts();
    // Once the table has been at rest a moment, scales the felt ahead to the size the turned screen draws it at,
    // so that the first frame after a turn of the device does not (presentation/Background.cpp).
    void readyBackgroundForTurn();

    static GameScript* instance_;
    engine::Engine& engine_;
    GameRandom random_;
    int frameCallback_ = 0;
    int wakeSource_ = 0;
    int enableCardsTimer_ = -1;
    int hintPressListener_ = 0;
    // The controller's timed steps (enabling the cards, entering and leaving hint mode) and the auto-complete
    // run's, cancelled apart; both end with the controller, so their actions use it directly.
    engine::TimedSteps timedSteps_;
    engine::TimedSteps autoCompleteSteps_;
    // The interface buttons this controller listens to, so it can stop listening when it goes.
    std::vector<std::pair<engine::ui::Button*, int>> buttonLinks_;
    // Disconnects the toggles and switches this controller listens to.
    std::vector<std::function<void()>> controlLinks_;
    // A deal given before the scene start (--deal), dealt instead of the first shuffle.
    std::string firstDeal_;
    // The saved-game file could not be read: the first save moves it aside before replacing it.
    bool saveFileUnreadable_ = false;
    // Frames in a row at this screen size in which nothing moved: a window being resized readies nothing.
    int framesAtRest_ = 0;
};
