// Leaving the game and coming back: the resumed table equals the one left, with its undo history, clock, settings
// and statistics; files that cannot be resumed deal a new game; files of the standard formatter resume too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "game/MoveTurnCard.h"
#include "app/SolitaireGame.h"
#include "game_data_text.h"
#include "input_fixture.h"
#include "engine/AtomicFile.h"
#include "persistence/GameDataFile.h"
#include "persistence/GameDataFormat.h"
#include "persistence/GameDataLimits.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using persistence::GameData;
using Popup = GameScript::Popup;

const std::string kFixtures = std::string(SOLITAIRE_TEST_DATA_DIR) + "/nrbf/";
// A test looks for this prefix followed by the expected reason. With an empty reason the search is
// for the bare prefix, so it matches a load error of any kind, and its absence means that none was
// logged.
const std::string kLoadError = persistence::kLoadErrorPrefix;

// The iterator pair copies raw bytes without skipping white space. A file that cannot be opened
// gives an empty vector and no failure here, so a missing file shows up later, when the empty
// bytes are decoded or compared.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ASSERT_TRUE returns from the function it stands in, so the helper has to be void, and a failed
// write marks the test as failed without ending it: the caller carries on with whatever is on the
// disk.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(engine::writeFileAtomically(path, bytes));
}

// A function that returns a value cannot use ASSERT, so a file that fails to decode is recorded as
// a failure and replaced by a default GameData. Later expectations of the caller then fail as
// well; the first message holds the cause.
GameData decoded(const std::vector<std::uint8_t>& bytes) {
    engine::Outcome<GameData> data = persistence::decodeGameData(bytes);
    EXPECT_TRUE(data) << data.error();
    return data ? data.value() : GameData{};
}

// Rounds each coordinate to four decimals, for example 1.23456 to 12345.6, to 12346, to 1.2346.
// Positions are compared as exact JSON numbers, so without this a difference in the last digits of
// a float would count as a changed table.
nlohmann::json rounded(const nlohmann::json& vector) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : vector) out.push_back(std::round(v.get<double>() * 1e4) / 1e4);
    return out;
}

// What a resumed game must give back: every card with its face and resting place, the pile markers, the undo
// records and every counter, setting and statistic the file carries.
nlohmann::json resumable(const GameScript& game) {
    const nlohmann::json dump = game.dumpState();
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, cards] : dump["piles"].items()) {
        nlohmann::json& pile = out["piles"][name] = nlohmann::json::array();
        // Each card becomes a small array of id, face and resting place, and the array of the pile
        // keeps their order, so two cards that changed places in a pile make the comparison fail.
        // The place is where the card is heading, which does not depend on how far an animation
        // has run.
        for (const auto& c : cards) pile.push_back({c["id"], c["faceUp"], rounded(c["dest"])});
        out["markers"][name] = rounded(dump["markers"][name]);
    }
    // The dump is const, and reading a key that a const JSON object lacks is undefined, so a name
    // may stand in this list only while dumpState() writes it. The choices for the next game are
    // left out on purpose: resuming changes them, and they are checked on their own.
    for (const char* key : {"gameCode",
                            "gameState",
                            "cardList",
                            "score",
                            "move",
                            "actualTime",
                            "scoreTime",
                            "timer",
                            "undo",
                            "undoMoveCount",
                            "vegasScore",
                            "vegasScoreCumulative",
                            "previousVegasScoreCumulative",
                            "vegasScoring",
                            "vegasCumulative",
                            "vegasWaste",
                            "nbHiddenCards",
                            "nbVisibleCardOnWaste",
                            "cardsToDraw",
                            "firstMove",
                            "isGameWon",
                            "noMoreMove",
                            "possibleNoMoreMove",
                            "isRightHand",
                            "soundOn",
                            "cardSet",
                            "backSet",
                            "backgroundSet",
                            "landscape",
                            "cardHideYSpace",
                            "cardHideYSpacePortrait",
                            "cardHideYSpaceLandScape",
                            "needFirstInit",
                            "moveList",
                            "statistics",
                            "autoCompleteButtonShown"})
        out[key] = dump[key];
    return out;
}

std::string differences(const nlohmann::json& resumed, const nlohmann::json& left) {
    // The patch leads from the left game to the resumed one, so the values it prints are those of
    // the resumed game, each under the path where the two differ. Equal states give an empty
    // array.
    return nlohmann::json::diff(left, resumed).dump(1);
}

// The game's own scene with its bars and dialogs, on the test run's data folder, which starts without a save.
class SaveResumeTest : public InputTest {
protected:
    SaveResumeTest() {
        // The fixture keeps this function and applies it to an engine it is handed, so each new
        // run gets its own interface. The interface is created before the scene is loaded, and
        // replacing the pointer would destroy an older one, which stop() has already done while
        // its engine was still there.
        sceneSetup = [this](engine::Engine& e) {
            interface = std::make_unique<engine::ui::UiRoot>(e);
            e.loadScene("Game");
        };
    }
    void SetUp() override {
        // The files have to go before the base class sets up the first game; otherwise that game
        // would resume whatever an earlier test left behind instead of dealing.
        removeFiles();
        InputTest::SetUp();
    }
    void TearDown() override {
        // The game is taken down before its folder is emptied, so nothing of the old run is still
        // working with the files that are removed.
        stop();
        removeFiles();
    }

    static std::string savePath() { return testDataDir() + "/gameData.dat"; }
    // The saved game, the preferences and whatever was kept or left beside them.
    static void removeFiles() {
        // The error code keeps a missing folder from throwing: the iteration is then simply empty.
        // Removing recursively matters because one test puts a directory with contents where the
        // saved game belongs.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(testDataDir(), ec)) fs::remove_all(entry.path(), ec);
    }
    // The interface of the old engine goes before it.
    void stop() {
        // Game and interface both work on the engine, so it is the last to be destroyed. Resetting
        // an empty pointer does nothing, which lets start() and TearDown() call this whether or
        // not a game is running.
        game.reset();
        interface.reset();
        engine.reset();
    }
    // A first run: no saved game yet.
    void start(
        int width, int height, const std::function<void(GameScript&)>& prepare = [](GameScript&) {}) {
        // The old game is stopped before the files are deleted, and the files are deleted before
        // the new one starts, so a case in a loop inherits neither the save nor the preferences of
        // the case before. Settling at the end lets the deal come to rest before a test acts on
        // it.
        stop();
        removeFiles();
        startGameWith(width, height, prepare);
        settle();
    }
    // Another run of the application on the same data folder, with another random seed: nothing may depend on it.
    void comeBack(int width = 1280, int height = 720) {
        // Stopping does not save. Tests rely on this: they put a file of their own in place and
        // call comeBack() directly, and that file is what the new run finds. To store the running
        // game first, use leaveAndComeBack().
        stop();
        startGameWith(
            width, height, [](GameScript&) {}, 99);
    }
    // As the pause and quit handlers leave the application.
    void leaveAndComeBack(int width = 1280, int height = 720) {
        game->saveOnLeaving();
        comeBack(width, height);
    }
    GameData savedFile() const { return decoded(readBytes(savePath())); }

    // Records of all four kinds: draws, a turn-over of the waste, moves from the waste, between tableau piles
    // (uncovering a card) and to a foundation, and a card turned up on its own. The table before each action is
    // kept in `before`.
    void playMidGame() {
        // A minus sign lays a card face down, and the last card named lies on top. The deck
        // therefore gives 7c first and Qh second; after the turn-over 7c comes up again and fits
        // on 8d. 8s goes to 9h and uncovers 2c, which follows the ace of clubs. The layout names
        // all 52 cards, as a saved game must.
        layout({{"PileDiamond", "Ad 2d 3d 4d 5d 6d 7d"},
                {"PileHeart", "Ah 2h 3h 4h 5h 6h 7h 8h"},
                {"PileSpade", "As 2s 3s 4s 5s 6s"},
                {"PileClub", "Ac"},
                {"PileTable1", "-2c 8s"},
                {"PileTable2", "9h"},
                {"PileTable3", "8d"},
                {"PileTable4", "-Kd -5c"},
                {"PileTable5", "-9d -10d -Jd -Qd -10h -Jh -Kh"},
                {"PileTable6", "-7s -9s -10s -Js -Qs -Ks -3c -4c"},
                {"PileTable7", "-6c -8c -9c -10c -Jc -Qc -Kc"},
                {"PileDeck", "Qh 7c"}});
        // Each of the eight actions adds exactly one undo record, which is what lets the index of
        // a snapshot in `before` stand for the index of a record. An action that added none or two
        // would break the undo test.
        const std::vector<std::function<void()>> actions = {
            [this] { game->drawCard(1); },
            [this] { game->drawCard(1); },
            [this] { game->turnDeck(); },
            [this] { game->drawCard(1); },
            [this] { EXPECT_EQ(tap(card("7c")), game->tablePile[2]); },
            [this] { EXPECT_EQ(tap(card("8s")), game->tablePile[1]); },
            [this] { EXPECT_EQ(tap(card("2c")), game->suitPile[3]); },
            [this] {
                // Uncovering 2c belongs to the record of the move that took 8s away, so none of
                // the taps leaves a record of a card turned by itself. The card is turned by hand
                // here and its record added, face and record together, so that undoing it has
                // something to turn back.
                card("5c").flipWithoutAnimation();
                game->moveList.push_back(std::make_unique<MoveTurnCard>(*game, card("5c")));
            },
        };
        before.clear();
        for (const auto& action : actions) {
            // The snapshot is taken before the action and after the previous one has settled, so
            // before[i] is the table that undoing record i must restore.
            before.push_back(TableSnapshot::of(*game));
            action();
            settle();
        }
    }

    std::string text(const char* path) const {
        // Without a win dialog, without the object or without a text on it, the result is a
        // placeholder that names the path. A failed comparison then tells which label was missing
        // instead of crashing on a null pointer.
        const engine::SceneObject* object = game->winPopup ? game->winPopup->find(path) : nullptr;
        const auto* label = object ? object->getComponent<engine::ui::Text>() : nullptr;
        return label ? label->text() : "(no " + std::string(path) + ")";
    }
    bool shownInWinPopup(const char* path) const {
        // A dialog or object that does not exist counts as not shown. The flag read is the
        // object's own, so it does not tell whether a parent is hidden.
        const engine::SceneObject* object = game->winPopup ? game->winPopup->find(path) : nullptr;
        return object && object->activeSelf();
    }

    std::vector<TableSnapshot> before;
    std::unique_ptr<engine::ui::UiRoot> interface;
};

}  // namespace

TEST_F(SaveResumeTest, AFreshDealComesBackWithItsClockRunning) {
    const nlohmann::json left = resumable(*game);
    leaveAndComeBack();
    EXPECT_TRUE(game->gameDataLoaded);
    const nlohmann::json resumed = resumable(*game);
    EXPECT_EQ(resumed, left) << differences(resumed, left);
    EXPECT_FALSE(game->firstMove) << "no move was made";
    // The fraction of a second is part of the save, so the expected time starts from it: with a
    // timer of 0.2 the clock shows 2 after 2.5 seconds, with 0.6 it shows 3. It has to be read
    // before the frames are run, since they change it.
    const float timer = game->timer;
    run(2.5);
    EXPECT_EQ(game->actualTime, static_cast<int>(timer + 2.5f)) << "a resumed game's clock runs before the first move";
    EXPECT_EQ(game->gamesPlayed1, 1) << "resuming is no new game";
}

TEST_F(SaveResumeTest, AGameUnderWayComesBackWithAnUndoHistoryThatStillUndoes) {
    playMidGame();
    // Guards the scenario itself: if playMidGame() stopped producing one of the four kinds, the
    // round trip below would still succeed while no longer covering that kind.
    std::set<std::string> kinds;
    for (const auto& move : game->moveList) kinds.insert(move->typeName());
    ASSERT_EQ(kinds, (std::set<std::string>{"MoveDeck", "MoveTurnDeck", "MoveFromTo", "MoveTurnCard"}));
    const nlohmann::json left = resumable(*game);
    leaveAndComeBack();
    ASSERT_TRUE(game->gameDataLoaded);
    const nlohmann::json resumed = resumable(*game);
    EXPECT_EQ(resumed, left) << differences(resumed, left);
    // Records are undone newest first. The index is unsigned, so it is tested before it is
    // decremented: with eight snapshots the body sees 7 down to 0 and the loop ends without
    // wrapping round.
    for (std::size_t i = before.size(); i-- > 0;) {
        game->UndoMove();
        settle();
        EXPECT_EQ(TableSnapshot::of(*game), before[i]) << "after undoing record " << i;
    }
    EXPECT_TRUE(game->moveList.empty());
}

TEST_F(SaveResumeTest, DrawModeScoringHandAndScreenComeBackAndNextGameChoicesFollowTheResumedGame) {
    struct Case {
        const char* what;
        int width, height;
        std::function<void(GameScript&)> prepare;
        std::function<void(GameScript&)> play;
    };
    const Case cases[] = {
        {"draw three, cumulative Vegas, other choices for the next game", 1280, 720,
         [](GameScript& g) {
             // This runs before the game starts, so the first deal already takes these choices as
             // its own mode. Setting them later would affect the next deal only.
             g.cardsToDrawNext = 3;
             g.vegasScoringNext = g.vegasCumulativeNext = true;
         },
         [](GameScript& g) {
             while (g.deckPile->count() > 0) g.drawCard(3);
             // The deck holds 24 cards after a deal, so eight draws of three empty it and the
             // waste can be turned over. The two draws that follow leave both piles filled when
             // the game is saved.
             g.turnDeck();
             g.drawCard(3);
             g.drawCard(3);
             // The choices for the next game now differ from the mode being played. Had both been
             // equal, the test could not tell whether a resumed game takes its next choices from
             // the game under way or from what was stored for the next one.
             g.cardsToDrawNext = 1;
             g.vegasScoringNext = g.vegasCumulativeNext = false;
         }},
        {"left-handed", 1280, 720, [](GameScript&) {},
         [](GameScript& g) {
             g.changeHand(false);
             g.drawCard(1);
         }},
        {"portrait", 720, 1280, [](GameScript&) {}, [](GameScript& g) { g.drawCard(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.width, c.height, c.prepare);
        c.play(*game);
        settle();
        const nlohmann::json left = resumable(*game);
        leaveAndComeBack(c.width, c.height);
        ASSERT_TRUE(game->gameDataLoaded);
        const nlohmann::json resumed = resumable(*game);
        EXPECT_EQ(resumed, left) << differences(resumed, left);
        // Copied before resetGame(), which deals anew and takes the mode of the new game from the
        // next choices. The first three expectations check those choices, the last one that the
        // deal really follows them.
        const int draw = game->cardsToDraw;
        const bool vegas = game->vegasScoring;
        const bool cumulative = game->vegasCumulative;
        EXPECT_EQ(game->cardsToDrawNext, draw);
        EXPECT_EQ(game->vegasScoringNext, vegas);
        EXPECT_EQ(game->vegasCumulativeNext, cumulative);
        game->resetGame(true);
        EXPECT_EQ(std::tuple(game->cardsToDraw, game->vegasScoring, game->vegasCumulative),
                  std::tuple(draw, vegas, cumulative))
            << "the next game is played like the resumed one";
    }
}

TEST_F(SaveResumeTest, AWonGameComesBackWonWithItsDialogAndIsNotCountedAgain) {
    struct Case {
        const char* what;
        double seconds;  // of the auto-complete run before the application is left
        bool flown;
    };
    // After 6 seconds the sequence has ended and the game counts as won; after 1 second it has
    // not. The second case shows that leaving in the middle does not lose the win: the file must
    // already hold a finished game.
    for (const Case& c : {Case{"after the win sequence", 6.0, true}, Case{"in the middle of the run", 1.0, false}}) {
        SCOPED_TRACE(c.what);
        start(1280, 720);
        game->playDebugDeal("autocomplete");
        game->autoComplete();
        run(c.seconds);
        ASSERT_EQ(game->gameState == GameState::gamewon, c.flown);
        game->saveOnLeaving();
        const GameData saved = savedFile();
        // In both cases the file has 13 cards on each foundation. Interrupted, they start with the
        // ace (1); after the fly-away they start with the king (13), and a resumed game has to
        // accept either order.
        for (const auto& foundation : saved.suitPile) {
            ASSERT_EQ(foundation.items.size(), 13u);
            EXPECT_EQ(foundation.items.front().rang, c.flown ? 13 : 1) << "the fly-away reverses the foundations";
        }
        // Read after saveOnLeaving(), so that whatever the save settles about an interrupted run
        // is included in the values the resumed game is compared with.
        const int moves = game->move;
        const int score = game->score;
        const int time = game->actualTime;
        const nlohmann::json statistics = game->dumpState()["statistics"];
        comeBack();
        ASSERT_TRUE(game->gameDataLoaded);
        EXPECT_EQ(game->gameState, GameState::gamewon);
        EXPECT_TRUE(game->isGameWon);
        EXPECT_EQ(std::tuple(game->move, game->score, game->actualTime), std::tuple(moves, score, time));
        EXPECT_EQ(game->dumpState()["statistics"], statistics);
        EXPECT_EQ(game->currentPopup, Popup::win);
        EXPECT_EQ(text("Moves/Value"), std::to_string(moves));
        EXPECT_EQ(text("Score/Value"), std::to_string(score));
        EXPECT_EQ(text("Time/Value"), GameScript::secondsToString(time));
        // A resumed win must not be measured against the best values again; otherwise the dialog
        // would announce a record that was set before the game was left.
        for (const char* marker : {"Score/NewBest", "Moves/NewBest", "Time/NewBest"})
            EXPECT_FALSE(shownInWinPopup(marker)) << marker;
        for (const auto& card : game->cardList) EXPECT_FALSE(card->dragHandler()->touchable);
        // The statistics are compared a second time after two more seconds of frames, which
        // catches a win that is counted by the running game and not while loading.
        run(2.0);
        EXPECT_EQ(game->dumpState()["statistics"], statistics);
    }
}

TEST_F(SaveResumeTest, LeavingDuringADragStoresTheCardsWhereLettingGoPutsThem) {
    struct Case {
        const char* what;
        bool overNine;
        const char* pile;
        std::size_t records;
    };
    for (const Case& c : {Case{"held over a pile that takes it", true, "PileTable2", 1},
                          Case{"held over the bare felt", false, "PileTable1", 0}}) {
        SCOPED_TRACE(c.what);
        start(1280, 720);
        layout({{"PileTable1", "-2c 8s"}, {"PileTable2", "9h"}});
        settle();
        Card& eight = card("8s");
        // The pile index starts at zero, so PileTable2 is tablePile[1]. The other target is a
        // point below the piles, where no pile takes the card.
        const engine::Vec3 over = c.overNine ? game->tablePile[1]->position() : engine::Vec3{0.0f, -2.5f, 0.0f};
        const engine::Vec3 from = eight.gameobject->position();
        const engine::Vec2 at = screenOf(eight);
        // World height grows upwards and screen height downwards, so the vertical distance is
        // subtracted: moving 3.5 units down in the world adds the matching number of pixels to the
        // y of the finger.
        finger.slide(at, {at.x + finger.pixels(over.x - from.x), at.y - finger.pixels(over.y - from.y)});
        ASSERT_GT(dragOf(eight).dragPile->count(), 0) << "the card is held";
        game->saveOnLeaving();
        const GameData saved = savedFile();
        // While it is held, the card lies in the pile of the drag and not in a pile of the table.
        // The count shows that it was put down before the file was written; left where it was, the
        // file would have 51 cards and could not be resumed.
        EXPECT_EQ(persistence::cardCount(saved), 52u);
        const auto& pile = saved.tablePile[c.overNine ? 1 : 0].items;
        ASSERT_FALSE(pile.empty());
        EXPECT_EQ(std::pair(pile.back().suit, pile.back().rang), std::pair(2, 8));
        EXPECT_EQ(eight.getPile(), game->getPile(c.pile));
        // Landing on the nine is a move with its undo record, while falling back to the pile it
        // came from changes nothing and must not leave a record to undo.
        EXPECT_EQ(saved.moveList.items.size(), c.records);
        // The finger is still down after the save. Lifting it ends the touch before the next case
        // begins with a new game.
        finger.release();
    }
}

TEST_F(SaveResumeTest, FilesThatCannotBeResumedDealANewGameAndKeepWhatWasAlreadyTaken) {
    // Values that a new game would not have by itself, so they show whether the settings of the
    // file were taken over: 9 games become 10 with the new deal when they were, and 1 when they
    // were not.
    game->gamesPlayed1 = 9;
    game->bestTime1 = 77;
    game->isRightHand = false;
    game->SaveGameData();
    const std::vector<std::uint8_t> good = readBytes(savePath());
    const GameData base = decoded(good);
    // Each case damages its own copy of the good save, so there is one fault per file and the
    // reason logged belongs to it. The encoder accepts impossible values; it is the loading that
    // refuses them.
    const auto damaged = [&base](const std::function<void(GameData&)>& damage) {
        GameData data = base;
        damage(data);
        return persistence::encodeGameData(data).value();
    };
    struct Case {
        const char* what;
        std::optional<std::vector<std::uint8_t>> file;
        bool logged;
        std::string reason;  // as logged after the error prefix
        bool settingsKept;
    };
    const Case cases[] = {
        {"no file", std::nullopt, false, "", false},
        {"not a saved game", std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}, true, "not a binary object stream",
         false},
        {"cut in half", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2), true, "", true},
        {"cut short by one byte", std::vector<std::uint8_t>(good.begin(), good.end() - 1), true, "", true},
        {"cut inside the record of the statistics", std::vector<std::uint8_t>(good.begin(), good.begin() + 200), true,
         "", false},
        {"51 cards", damaged([](GameData& d) { d.deckPile.items.pop_back(); }), true,
         "the saved piles hold 51 cards, not 52", true},
        {"a card twice", damaged([](GameData& d) { d.deckPile.items[0] = d.tablePile[6].items.back(); }), true,
         "the card " + std::to_string(base.tablePile[6].items.back().suit) + "_" +
             std::to_string(base.tablePile[6].items.back().rang) + " is saved twice",
         true},
        {"a rank out of range", damaged([](GameData& d) {
             // The card is moved from the deck to the waste, so the file still holds 52 cards.
             // With a card added or removed, the count would be refused first and the rank would
             // not be the reason logged.
             d.wastePile.items.push_back(d.deckPile.items.back());
             d.deckPile.items.pop_back();
             d.wastePile.items.back().rang = 14;
         }),
         true, "card 0 of wastePile has rank 14", true},
        {"a draw of two", damaged([](GameData& d) { d.cardsToDraw = 2; }), true, "cardsToDraw is 2, not 1 or 3", true},
        {"an undo record moving no card", damaged([](GameData& d) {
             // The valid draw in front makes the faulty record the second one, so the message has
             // to name moveList[1] and shows that it gives the position of the record and not just
             // the first.
             d.moveList.items.push_back(persistence::SavedMoveDeck{{}, 1, 0});
             d.moveList.items.push_back(persistence::SavedMoveFromTo{{}, "PileWaste", "PileTable1", 0, 1, false});
         }),
         true, "moveList[1] moves 0 cards", true},
        {"an undo record naming no pile", damaged([](GameData& d) {
             d.moveList.items.push_back(persistence::SavedMoveFromTo{{}, "PileTable8", "PileTable1", 1, 0, false});
         }),
         true, "moveList[0] names no pile of the table: \"PileTable8\"", true},
        {"landscape spacing NaN", damaged([](GameData& d) { d.cardHideYSpaceLandScape = std::nanf(""); }), true,
         "cardHideYSpaceLandScape is NaN, outside 0 to 1", true},
        {"clock fraction infinite", damaged([](GameData& d) { d.timer = std::numeric_limits<float>::infinity(); }),
         true, "timer is infinity, outside 0 to 2", true},
        {"clock fraction NaN", damaged([](GameData& d) { d.timer = std::nanf(""); }), true, "timer is NaN", true},
        {"a clock of 68 years", damaged([](GameData& d) { d.actualTime = 2147483647; }), true,
         "actualTime is 2147483647, outside 0 to 31536000", true},
        {"a negative move count", damaged([](GameData& d) { d.move = -1; }), true, "move is -1, outside 0", true},
        {"a card placed at infinity", damaged([](GameData& d) {
             d.deckPile.items[0].destinationPosition->x = std::numeric_limits<float>::infinity();
         }),
         true, "card 0 of deckPile.destinationPosition.x is infinity", true},
        {"an undo record drawing a million cards", damaged([](GameData& d) {
             d.moveList.items.push_back(persistence::SavedMoveDeck{{}, 1000000, 0});
         }),
         true, "moveList[0] nbCards is 1000000, outside 0 to 3", true},
        {"an undo record with an impossible score", damaged([](GameData& d) {
             d.moveList.items.push_back(persistence::SavedMoveDeck{{2147483647, 0}, 1, 0});
         }),
         true, "moveList[0] score is 2147483647", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Removes the file of the case before, which matters for the case without a file: there is
        // nothing to write then, and the old file would be loaded instead.
        fs::remove(savePath(), ec);
        if (c.file) writeBytes(savePath(), *c.file);
        // Has to be in place before the game starts, because the error is logged while the file is
        // loaded.
        engine::log::Capture captured;
        comeBack();
        const std::string log = captured.text();
        EXPECT_EQ(log.find(kLoadError + c.reason) != std::string::npos, c.logged) << log;
        EXPECT_FALSE(game->gameDataLoaded);
        EXPECT_EQ(game->cardList.size(), 52u);
        // A new deal puts 1 to 7 cards on the seven piles, 28 together, and leaves 24 in the deck.
        // None of the damaged cards may turn up in it.
        EXPECT_EQ(game->deckPile->count(), 24) << "a new deal";
        EXPECT_EQ(game->tablePile[6]->count(), 7);
        EXPECT_TRUE(game->moveList.empty());
        EXPECT_EQ(game->gamesPlayed1, c.settingsKept ? 10 : 1) << "plus the new deal";
        EXPECT_EQ(game->bestTime1, c.settingsKept ? 77 : 0);
        // The hand saved was the left one, so the right hand is back exactly when the settings of
        // the file were not taken over.
        EXPECT_EQ(game->isRightHand, !c.settingsKept);
    }
}

TEST_F(SaveResumeTest, ImpossibleStatisticsAreRefusedWhileTheHandAndAppearanceOfTheFileStay) {
    game->gamesWon1 = 3;
    game->isRightHand = false;
    game->backSet = 7;
    game->SaveGameData();
    GameData data = savedFile();
    // The impossible value is written into a file that is otherwise whole, so it decodes without
    // trouble and the range check is what refuses it.
    data.gamesPlayed1 = -5;
    ASSERT_TRUE(persistence::saveGameDataFile(savePath(), data));
    engine::log::Capture captured;
    comeBack();
    const std::string log = captured.text();
    EXPECT_NE(log.find(kLoadError + "gamesPlayed1 is -5, outside 0 to 1000000000"), std::string::npos) << log;
    EXPECT_FALSE(game->gameDataLoaded);
    // The three games won were possible in themselves but are dropped together with the impossible
    // count of the same record. The one game played is the new deal, counted from zero.
    EXPECT_EQ(std::tuple(game->gamesWon1, game->gamesPlayed1), std::tuple(0, 1)) << "no statistic of that record";
    EXPECT_EQ(std::tuple(game->isRightHand, game->backSet), std::tuple(false, 7));
}

TEST_F(SaveResumeTest, AFileThatCannotBeReadIsKeptAsideAtTheNextSaveTheNewestThreeAtMost) {
    const auto text = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("damaged file " + std::to_string(i));
        // The stream is a temporary that is closed at the end of the statement, so the text is on
        // the disk before the game starts.
        std::ofstream(savePath()) << "damaged " << i;
        comeBack();
        EXPECT_FALSE(game->gameDataLoaded);
        EXPECT_EQ(text(savePath()), "damaged " + std::to_string(i)) << "loading alone changes nothing";
        engine::log::Capture captured;
        // This save replaces the damaged file, so it is the moment to move it aside. The older
        // ones each move on by one name: after the fourth round `.unreadable` holds 4, `.1` holds
        // 3, `.2` holds 2, and the first is gone.
        game->saveOnLeaving();
        const std::string log = captured.text();
        EXPECT_NE(log.find("could not be read is kept as " + savePath() + ".unreadable"), std::string::npos) << log;
        EXPECT_EQ(text(savePath() + ".unreadable"), "damaged " + std::to_string(i));
        captured.clear();
        // The file is now the game's own. Another save must not put it aside too, or two saves
        // more would push damaged files out of the three places.
        game->saveOnLeaving();
        EXPECT_EQ(captured.text(), "") << "a readable file is simply replaced";
        EXPECT_EQ(text(savePath() + ".unreadable"), "damaged " + std::to_string(i));
    }
    EXPECT_EQ(text(savePath() + ".unreadable.1"), "damaged 3");
    EXPECT_EQ(text(savePath() + ".unreadable.2"), "damaged 2");
    EXPECT_FALSE(fs::exists(savePath() + ".unreadable.3"));
    comeBack();
    EXPECT_TRUE(game->gameDataLoaded) << "the file written in its place";
}

TEST_F(SaveResumeTest, ANamedPipeInPlaceOfTheFileIsUnreadableAtOnceAndKeptAside) {
    // Opening a pipe for reading waits until someone opens it for writing. A loader that opened it
    // like a file would hang here, so the kind of file has to be found out without waiting.
    ASSERT_EQ(::mkfifo(savePath().c_str(), 0644), 0);
    engine::log::Capture captured;
    comeBack();
    const std::string log = captured.text();
    EXPECT_NE(log.find(kLoadError + savePath() + " is not a regular file"), std::string::npos) << log;
    EXPECT_FALSE(game->gameDataLoaded);
    EXPECT_EQ(game->cardList.size(), 52u);
    game->saveOnLeaving();
    // What is kept is the pipe itself, under the new name. Copying its contents would mean reading
    // from it, which would wait again.
    EXPECT_TRUE(fs::is_fifo(savePath() + ".unreadable"));
    comeBack();
    EXPECT_TRUE(game->gameDataLoaded);
}

TEST_F(SaveResumeTest, FilesKeptBesideTheSavedGameSurviveASaveAndOnlyOurTemporariesAreSwept) {
    // The temporaries that are swept end in six letters or digits after `saving-`. The names here
    // each miss part of that pattern: the dot in front, the word `saving`, or the length, as in
    // `saving-old`, so a looser match would delete the player's files.
    const std::vector<std::string> kept = {"gameData.dat.backup", "gameData.dat.a1B2c3", "preferences.json.backup",
                                           "preferences.json.x9Y8z7", ".gameData.dat.saving-old"};
    for (const std::string& name : kept) std::ofstream(testDataDir() + "/" + name) << "the player's";
    std::ofstream(testDataDir() + "/.gameData.dat.saving-a1B2c3") << "half a save";
    std::ofstream(testDataDir() + "/.preferences.json.saving-Zz9900") << "half a flush";
    game->saveOnLeaving();
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(testDataDir() + "/" + name)) << name;
    EXPECT_FALSE(fs::exists(testDataDir() + "/.gameData.dat.saving-a1B2c3"));
    EXPECT_FALSE(fs::exists(testDataDir() + "/.preferences.json.saving-Zz9900"));
}

// Run under the sanitizer build, any counter that overflowed would stop the test.
TEST_F(SaveResumeTest, CountersAtTheirLimitsPlayOnStopThereAndSaveAFileThatLoadsAgain) {
    using persistence::kMaxClockSeconds;
    using persistence::kMaxCount;
    struct Case {
        const char* what;
        bool vegas;
        int vegasLimit;
    };
    for (const Case& c : {Case{"standard", false, kMaxCount}, Case{"cumulative Vegas in debt", true, -kMaxCount},
                          Case{"cumulative Vegas far ahead", true, kMaxCount}}) {
        SCOPED_TRACE(c.what);
        start(1280, 720, [&c](GameScript& g) { g.vegasScoringNext = g.vegasCumulativeNext = c.vegas; });
        // Leaves a record in the history before the game is left. With the draw after coming back
        // there are two to undo, one from the file and one from the live game.
        game->drawCard(1);
        for (int* counter : {&game->score, &game->move, &game->undoMoveCount, &game->gamesWon1, &game->gamesPlayed1,
                             &game->bestScore1, &game->bestMoves1, &game->gamesPlayed3})
            *counter = kMaxCount;
        // In debt, the lower limit is the one at risk: each new Vegas deal takes its buy-in from
        // the running total, which already stands at -kMaxCount and has to stay there.
        game->vegasScore = game->vegasScoreCumulative = game->previousVegasScoreCumulative = c.vegasLimit;
        game->bestVegasScore1 = c.vegasLimit;
        game->actualTime = game->bestTime1 = kMaxClockSeconds;
        leaveAndComeBack();
        ASSERT_TRUE(game->gameDataLoaded) << "a file at the limits is a possible one";
        game->drawCard(1);
        run(3.0);
        game->UndoMove();
        game->UndoMove();
        settle();
        EXPECT_EQ(game->move, kMaxCount);
        EXPECT_EQ(game->actualTime, kMaxClockSeconds) << "the clock stops at its limit";
        EXPECT_EQ(game->undoMoveCount, kMaxCount);
        EXPECT_LE(game->score, kMaxCount);
        EXPECT_LE(std::abs(game->vegasScore), kMaxCount);
        game->resetGame(true);
        settle();
        EXPECT_EQ(game->gamesPlayed1, kMaxCount);
        EXPECT_GE(game->vegasScoreCumulative, -kMaxCount) << "the buy-in of the new deal";
        game->playDebugDeal("autocomplete");
        // Set to the limit again just before the win, so that the points of the run and the time
        // bonus are added to a score with no room left.
        game->score = kMaxCount;
        game->autoComplete();
        run(6.0);
        ASSERT_EQ(game->gameState, GameState::gamewon);
        EXPECT_EQ(game->gamesWon1, kMaxCount);
        EXPECT_LE(game->score, kMaxCount) << "the time bonus";
        // The second round trip takes the file that the game wrote after counting at its limits. A
        // counter one past its limit would be refused on loading, and the player would lose the
        // game.
        leaveAndComeBack();
        EXPECT_TRUE(game->gameDataLoaded) << "what the game wrote at its limits it reads again";
    }
}

TEST_F(SaveResumeTest, AGameCodeThatDoesNotNameEachCardOnceKeepsTheSavedOrder) {
    playMidGame();
    game->SaveGameData();
    const GameData base = savedFile();
    struct Case {
        const char* what;
        std::string code;
        bool warned;
    };
    std::string doubled;
    // The result has 104 digits, the right length for 52 cards of two digits each, so the length
    // alone does not give it away: card 01 is named 52 times. The code 0102 fails by its length,
    // and the empty one is accepted without a warning.
    for (int i = 0; i < 52; ++i) doubled += "01";
    for (const Case& c : {Case{"a card named 52 times", doubled, true}, Case{"too short", "0102", true},
                          Case{"none, as in old files", "", false}}) {
        SCOPED_TRACE(c.what);
        GameData data = base;
        data.gameCode = c.code;
        ASSERT_TRUE(persistence::saveGameDataFile(savePath(), data));
        engine::log::Capture captured;
        comeBack();
        const std::string log = captured.text();
        ASSERT_TRUE(game->gameDataLoaded);
        EXPECT_EQ(log.find("saved game code") != std::string::npos, c.warned) << log;
        // Collects the cards in the order deck, waste, tableau piles, foundations. Without a
        // usable code this is the order the card list must have, and the pointers are compared, so
        // each entry has to be the very card that lies in the pile.
        std::vector<const Card*> inPiles;
        for (Pile* pile : std::initializer_list<Pile*>{game->deckPile, game->wastePile})
            inPiles.insert(inPiles.end(), pile->cards.begin(), pile->cards.end());
        for (const pileTable* pile : game->tablePile)
            inPiles.insert(inPiles.end(), pile->cards.begin(), pile->cards.end());
        for (const pileSuit* pile : game->suitPile)
            inPiles.insert(inPiles.end(), pile->cards.begin(), pile->cards.end());
        ASSERT_EQ(game->cardList.size(), 52u);
        for (std::size_t i = 0; i < 52; ++i) EXPECT_EQ(game->cardList[i].get(), inPiles[i]) << i;
        EXPECT_EQ(GameScript::validateGameCode(game->gameCode), "");
        EXPECT_EQ(game->gameCode, game->buildGameCode());
    }
}

TEST_F(SaveResumeTest, ADealAskedForReplacesTheSavedGameButNotItsStatisticsOrSettings) {
    game->drawCard(1);
    game->gamesWon1 = 4;
    game->isRightHand = false;
    game->backSet = 7;
    game->saveOnLeaving();
    std::string ascending;
    // Pads the numbers below ten, since a game code takes two digits for each card: 0102 and so on
    // up to 52.
    for (int i = 1; i <= 52; ++i) ascending += (i < 10 ? "0" : "") + std::to_string(i);
    stop();
    // The deal is asked for before the game starts, when the saved game has not been resumed yet.
    // The save still gives its statistics, so the games played go from 1 to 2 with this deal.
    startGameWith(1280, 720, [&ascending](GameScript& g) { g.dealGameCode(ascending); });
    EXPECT_FALSE(game->gameDataLoaded);
    EXPECT_EQ(game->gameCode, ascending);
    EXPECT_TRUE(game->moveList.empty());
    EXPECT_EQ(std::tuple(game->gamesWon1, game->gamesPlayed1, game->isRightHand, game->backSet),
              std::tuple(4, 2, false, 7));
}

TEST_F(SaveResumeTest, GamesWrittenByTheStandardFormatterResumeIntoTheLiveGame) {
    const char* const pileNames[] = {"PileTable1", "PileTable2", "PileTable3", "PileTable4",
                                     "PileTable5", "PileTable6", "PileTable7"};
    const char* const foundationNames[] = {"PileDiamond", "PileHeart", "PileSpade", "PileClub"};
    using Face = std::tuple<int, int, bool>;
    const auto faces = [](const persistence::CardList& list) {
        std::vector<Face> out;
        for (const auto& c : list.items) out.emplace_back(c.suit, c.rang, c.frontVisible);
        return out;
    };
    const auto live = [this](const char* name) {
        std::vector<Face> out;
        for (const Card* c : game->getPile(name)->cards)
            out.emplace_back(static_cast<int>(c->suit), static_cast<int>(c->rang), c->isVisible());
        return out;
    };
    for (const char* name : {"fresh", "midgame", "won", "history1000", "v150", "v161"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = readBytes(kFixtures + name + ".dat");
        GameData expected = decoded(bytes);
        // Loading a file of an older version adapts its values, so the decoded data has to go
        // through the same step before it can be what the live game is compared with.
        persistence::applyVersionFixups(expected);
        writeBytes(savePath(), bytes);
        comeBack();
        ASSERT_TRUE(game->gameDataLoaded);
        EXPECT_EQ(live("PileDeck"), faces(expected.deckPile));
        EXPECT_EQ(live("PileWaste"), faces(expected.wastePile));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(live(pileNames[i]), faces(expected.tablePile[i])) << pileNames[i];
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(live(foundationNames[i]), faces(expected.suitPile[i])) << foundationNames[i];
        std::vector<persistence::SavedMove> records;
        for (const auto& move : game->moveList) records.push_back(move->toSaved());
        EXPECT_EQ(records, expected.moveList.items);
        EXPECT_EQ(std::tuple(game->score, game->move, game->actualTime, game->undoMoveCount, game->nbHiddenCards),
                  std::tuple(expected.score, expected.move, expected.actualTime, expected.undoMoveCount,
                             expected.nbHiddenCards));
        EXPECT_EQ(game->gameState, static_cast<GameState>(expected.gameState));
        EXPECT_EQ(game->cardsToDraw, expected.cardsToDraw);
        // Resuming sets the choice for the next game to the mode of the resumed one, whatever the
        // file holds for the next.
        EXPECT_EQ(game->cardsToDrawNext, expected.cardsToDraw) << "not the file's " << expected.cardsToDrawNext;
        EXPECT_EQ(game->isRightHand, expected.isRightHand);
        EXPECT_EQ(std::tuple(game->backSet, game->cardSet, game->backgroundSet),
                  std::tuple(expected.backSet, expected.cardSet, expected.backgroundSet));
        EXPECT_EQ(game->gamesPlayed1, expected.gamesPlayed1);
        EXPECT_EQ(game->gameCode, game->buildGameCode());
        // A file may come without a game code. The code of the live game then only has to agree
        // with its own card list, as checked above.
        if (!expected.gameCode.empty()) {
            EXPECT_EQ(game->gameCode, expected.gameCode) << "the deal order of the file";
        }
        for (const auto& card : game->cardList) EXPECT_GE(card->cardSet, 1);
    }
    writeBytes(savePath(), readBytes(kFixtures + "cards51.dat"));
    comeBack();
    EXPECT_FALSE(game->gameDataLoaded);
    EXPECT_EQ(game->gamesPlayed1, 11) << "the file's 10 and the new deal";
}

TEST_F(SaveResumeTest, ASaveThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    // A file cannot be renamed over a directory that has something in it, so the save fails for
    // any user. Taking away write permission would not stop a test that runs as root.
    fs::create_directories(savePath() + "/in-the-way");
    engine::log::Capture captured;
    game->saveOnLeaving();
    const std::string log = captured.text();
    EXPECT_NE(log.find(std::string(persistence::kSaveErrorPrefix) + "cannot replace"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(savePath() + "/in-the-way"));
    game->drawCard(1);
    EXPECT_EQ(game->moveList.size(), 1u);
}

TEST_F(SaveResumeTest, TheFirstStartSetsTheVideoAdsCountdownAndLaterStartsOnlyReadIt) {
    // The fallback of -1 tells a stored 5 from a missing entry, so this shows that the start wrote
    // the value and does not just assume it.
    EXPECT_EQ(engine->preferences().getInt("videoAdsDecount", -1), 5);
    EXPECT_EQ(game->videoAdsDecount, 5);
    EXPECT_TRUE(engine->preferences().dirty());
    game->saveOnLeaving();
    EXPECT_FALSE(engine->preferences().dirty()) << "leaving flushes the store";
    comeBack();
    EXPECT_EQ(game->videoAdsDecount, 5);
    EXPECT_FALSE(engine->preferences().dirty()) << "nothing written";
}

TEST_F(SaveResumeTest, ResumingShowsAWonGamesDialogUnlessAnotherIsOpen) {
    start(1280, 720);
    game->playDebugDeal("autocomplete");
    game->autoComplete();
    run(6.0);
    ASSERT_EQ(game->currentPopup, Popup::win);
    game->hideWinPopup();
    game->onApplicationResume();
    EXPECT_EQ(game->currentPopup, Popup::win);
    game->hideWinPopup();
    // The win dialog is closed and another one opened, so resuming has a reason to show the win
    // again and a reason not to. The open dialog has to stay.
    game->showQuitPopup();
    game->onApplicationResume();
    EXPECT_EQ(game->currentPopup, Popup::quit);
}

namespace {

// The game as the application runs it, on a data folder of its own, without a window.
class ApplicationEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, folder});
        host = std::make_unique<SolitaireGame>();
        ASSERT_EQ(host->applyOptions({}), "");
        host->start(*engine);
        engine->runFrame(1.0 / 60.0, false);
    }
    void TearDown() override {
        // The application object was started on the engine, so it is destroyed first.
        host.reset();
        engine.reset();
    }
    void send(engine::InputEvent::Kind kind) {
        // Pushing only queues the event; it is handled by the frame that follows. Without that
        // frame the checks after send() would look at the folder too early.
        engine->pushEvent(engine::InputEvent::of(kind));
        engine->runFrame(1.0 / 60.0, false);
    }
    std::string savePath() const { return folder + "/gameData.dat"; }

    // Members are initialised in the order they are declared, and the path below is taken from
    // this one, so it has to come first. It is also destroyed last, after the game and the engine
    // that use the folder.
    const TempFolder temporary{"save-events"};
    const std::string folder = temporary.path.string();
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<SolitaireGame> host;
};

}  // namespace

TEST_F(ApplicationEventsTest, GoingToTheBackgroundAndQuittingSaveTheGameAndFlushThePreferences) {
    using Kind = engine::InputEvent::Kind;
    ASSERT_FALSE(fs::exists(savePath()));
    host->controller()->drawCard(1);
    send(Kind::Pause);
    ASSERT_TRUE(fs::exists(savePath()));
    EXPECT_EQ(decoded(readBytes(savePath())).moveList.items.size(), 1u);
    EXPECT_TRUE(fs::exists(folder + "/preferences.json"));
    send(Kind::Resume);
    host->controller()->drawCard(1);
    // No frame runs after this call, so the save has to happen within quit() itself. The second
    // draw makes the file differ from the one written on going to the background: two records
    // instead of one.
    engine->quit();
    EXPECT_EQ(decoded(readBytes(savePath())).moveList.items.size(), 2u);
}

TEST_F(SaveResumeTest, TheStandardFormatterReadsOurSavedGamesAsWeDo) {
    if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mono and mcs are not installed (apt-get install mono-devel)";
    const TempFolder temporary("save-interop");
    const std::string folder = temporary.path.string();
    const std::string helper = folder + "/helper";
    const std::string build = std::string(SOLITAIRE_TEST_DATA_DIR) + "/../../tools/interop/build.sh " + helper + " >" +
                              folder + "/build.log 2>&1";
    ASSERT_EQ(std::system(build.c_str()), 0) << "see " << folder << "/build.log";
    const auto monoDump = [&](const std::string& file) {
        const std::string out = folder + "/dump.txt";
        // Error output goes into the same file as the dump, so a failure of the helper appears in
        // the comparison as text and is not lost.
        const std::string command = "mono " + helper + "/Assembly-CSharp.exe dump " + file + " >" + out + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* what;
        std::function<void(GameScript&)> prepare;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"a fresh deal", [](GameScript&) {}, [] {}},
        {"a game with all four kinds of undo record", [](GameScript&) {}, [this] { playMidGame(); }},
        {"draw three and Vegas, with a turn-over and an undo",
         [](GameScript& g) {
             g.cardsToDrawNext = 3;
             g.vegasScoringNext = true;
         },
         [this] {
             while (game->deckPile->count() > 0) game->drawCard(3);
             game->turnDeck();
             game->drawCard(3);
             game->UndoMove();
         }},
        {"won, foundations king first", [](GameScript&) {},
         [this] {
             game->playDebugDeal("autocomplete");
             game->autoComplete();
             run(6.0);
             ASSERT_EQ(game->gameState, GameState::gamewon);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(1280, 720, c.prepare);
        c.play();
        game->saveOnLeaving();
        // Both sides read the same file: the helper through the standard formatter, our decoder
        // through savedFile(). Equal texts mean that both find the same values in it.
        EXPECT_EQ(monoDump(savePath()), gamedata_text::textOf(savedFile()));
    }
}

TEST(SaveResumeProgram, ClosingTheWindowAndStartingAgainResumesTheGame) {
    const TempFolder temporary("save-program");
    const fs::path& folder = temporary.path;
    const std::string scripts = std::string(SOLITAIRE_TEST_DATA_DIR) + "/save/";
    const auto runScript = [&folder, &scripts](const std::string& script, const std::string& seed) {
        // The program runs inside the temporary folder, so the relative data folder, the log and
        // the dumps of the scripts end up there. The two runs share that data folder and differ in
        // their seed, so an equal table cannot come from dealing the same cards twice.
        const std::string command = "cd '" + folder.string() + "' && '" SOLITAIRE_BINARY "' --headless --seed " + seed +
                                    " --data-dir data --script '" + scripts + script + "' >log.txt 2>&1";
        return std::system(command.c_str());
    };
    const auto dump = [&folder](const char* name) { return nlohmann::json::parse(std::ifstream(folder / name)); };
    ASSERT_EQ(runScript("leave.txt", "3"), 0);
    ASSERT_EQ(runScript("return.txt", "4"), 0);
    const nlohmann::json left = dump("left.json");
    const nlohmann::json resumed = dump("resumed.json");
    EXPECT_EQ(resumed["piles"], left["piles"]);
    // The number is required first, because two empty histories would be equal as well and prove
    // nothing.
    ASSERT_EQ(left["moveList"].size(), 3u);
    EXPECT_EQ(resumed["moveList"], left["moveList"]);
    EXPECT_EQ(resumed["gameCode"], left["gameCode"]);
    EXPECT_TRUE(resumed["gameDataLoaded"]);
    EXPECT_EQ(dump("later.json")["actualTime"], left["actualTime"].get<int>() + 2) << "the clock runs";
    const nlohmann::json undone = dump("undone.json");
    // Undoing in the resumed program takes one of the three records away, which shows that the
    // history that was loaded can be used and not just dumped.
    EXPECT_EQ(undone["moveList"].size(), 2u);
    EXPECT_EQ(undone["piles"]["PileWaste"].size(), 2u);
}
