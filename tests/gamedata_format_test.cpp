// The saved-game file: the standard formatter's files decoded member for member and written back byte for byte,
// old versions, damaged files, the file helpers, and (when Mono is installed) both directions against it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/FileRead.h"
#include "persistence/GameDataChecks.h"
#include "persistence/GameDataFile.h"
#include "persistence/GameDataFormat.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"
#include "game_data_text.h"
#include "temp_folder.h"

using namespace persistence;
using gamedata_text::textOf;
namespace fs = std::filesystem;

namespace {

// Ends in a slash because callers append a bare case name and extension, so "fresh" gives
// nrbf/fresh.dat or nrbf/fresh.txt.
const std::string kFixtures = std::string(SOLITAIRE_TEST_DATA_DIR) + "/nrbf/";
const std::string kInteropSources = std::string(SOLITAIRE_TEST_DATA_DIR) + "/../../tools/interop";

// Binary mode keeps every byte as stored, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty vector and no failure here; the decoding of its bytes is what
// then fails.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Decodes only, without the version fix-ups, so a test sees the values as the file holds them. On
// failure it records the reason and returns a default GameData, so the calling test runs on and
// may report further mismatches.
GameData decodeFixture(const std::string& name) {
    engine::Outcome<GameData> data = decodeGameData(readBytes(kFixtures + name + ".dat"));
    EXPECT_TRUE(data) << name << ": " << data.error();
    return data ? data.value() : GameData{};
}

// The fresh deal of tools/interop/GameCases.cs, built the same way.
int dealOrder(int i) { return (i * 17 + 5) % 52; }

// Card ids run from 0 to 51 in blocks of 13 per suit: id 22 gives suit 22 / 13 = 1 and rang 22 %
// 13 + 1 = 10. The suit is therefore 0 to 3 and the rang 1 to 13.
SerializableCard dealtCard(int id, bool up, int column, int pos) {
    SerializableCard c;
    c.frontVisible = up;
    float x = static_cast<float>(column) * 1.25f;
    // Each later card in a pile lies 0.01 further along negative z, starting at -0.01 for position
    // 0, so no two cards of a pile share a depth.
    float z = -0.01f * static_cast<float>(pos + 1);
    c.destinationPosition = Vector3Serializer{x, -0.25f * static_cast<float>(pos), z};
    c.previousPosition = Vector3Serializer{x, 2.5f, z};
    c.yDiff = -0.25f * static_cast<float>(pos);
    c.cardSet = 2;
    c.backSet = 5;
    c.suit = id / 13;
    c.rang = id % 13 + 1;
    return c;
}

// Deals 28 cards to the table and deckCards to the stock from one running index k. Since 17 and 52
// share no factor, dealOrder gives every id exactly once for k from 0 to 51, so 24 stock cards
// make a full deck. With 23, k stops at 50 and the card dealOrder(51) = 40 is left out. More than
// 24 would repeat cards.
GameData freshDeal(int deckCards) {
    GameData g;
    int k = 0;
    for (int t = 0; t < 7; ++t) {
        // Pile t gets t + 1 cards and only its last one is face up, which leaves 0 + 1 + ... + 6 =
        // 21 face down, the number stored in nbHiddenCards below.
        for (int pos = 0; pos <= t; ++pos) g.tablePile[t].items.push_back(dealtCard(dealOrder(k++), pos == t, t, pos));
    }
    for (int pos = 0; pos < deckCards; ++pos) g.deckPile.items.push_back(dealtCard(dealOrder(k++), false, 8, pos));
    // The code names all 52 cards in deal order whatever deckCards is, so the 51-card deal still
    // carries a full code. Each card takes two digits counted from 01: the first is dealOrder(0) +
    // 1 = 6, written "06", and the whole is 104 characters long.
    for (int i = 0; i < 52; ++i) {
        // Room for the longest 32-bit int, 11 characters with its sign, and the terminating zero.
        char id[12];
        std::snprintf(id, sizeof id, "%02d", dealOrder(i) + 1);
        g.gameCode += id;
    }
    g.undo = 5;
    g.vegasScore = g.vegasScoreCumulative = -52;
    g.nbHiddenCards = 21;
    g.cardHideYSpacePortrait = 0.12f;
    g.cardHideYSpaceLandScape = 0.085f;
    g.cardsToDraw = 1;
    g.cardsToDrawNext = 3;
    g.isRightHand = g.soundOn = true;
    g.gamesWon1 = 3, g.gamesPlayed1 = 10, g.bestScore1 = 4200, g.bestVegasScore1 = 12, g.bestMoves1 = 97,
    g.bestTime1 = 245;
    g.gamesWon3 = 1, g.gamesPlayed3 = 4, g.bestScore3 = 3100, g.bestVegasScore3 = -20, g.bestMoves3 = 130,
    g.bestTime3 = 400;
    g.currentVersion = kGameDataVersion;
    // The same sets that dealtCard gives each card; the two places have to change together.
    g.backSet = 5, g.cardSet = 2, g.backgroundSet = 7;
    return g;
}

// Like decodeFixture, records a failure and hands back an empty result, so a refused encoding also
// shows up as a mismatch in the caller's comparison.
std::vector<std::uint8_t> encoded(const GameData& data) {
    engine::Outcome<std::vector<std::uint8_t>> bytes = encodeGameData(data);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? bytes.value() : std::vector<std::uint8_t>{};
}

// Each name serves twice: as the stem of a fixture's .dat and .txt files, and as the case name
// passed to the helper program's "write" command in the interop test. The two old versions stay
// out because the byte-for-byte test covers current files only.
const std::vector<std::string> kCurrentCases = {"fresh", "midgame", "won", "capacity", "cards51", "history1000"};

}  // namespace

TEST(GameDataFixtures, EachStandardFileDecodesMemberForMember) {
    // A copy, so that the old versions join this test without entering the shared list.
    std::vector<std::string> all = kCurrentCases;
    all.insert(all.end(), {"v150", "v161"});
    for (const std::string& name : all) {
        EXPECT_EQ(textOf(decodeFixture(name)), readText(kFixtures + name + ".txt")) << name;
    }
}

// The decoded data must carry all that shapes the bytes, including list storage beyond the item
// count; a detail lost in decoding would show up as a difference here.
TEST(GameDataFixtures, CurrentFilesAreWrittenBackByteForByte) {
    for (const std::string& name : kCurrentCases) {
        EXPECT_EQ(encoded(decodeFixture(name)), readBytes(kFixtures + name + ".dat")) << name;
    }
}

TEST(GameDataFixtures, ADealBuiltHereIsWrittenExactlyAsTheStandardWriterWritesIt) {
    // freshDeal sets no list capacity, so equal bytes also require the encoder to choose the same
    // array lengths as the standard writer.
    EXPECT_EQ(encoded(freshDeal(24)), readBytes(kFixtures + "fresh.dat"));
    EXPECT_EQ(encoded(freshDeal(23)), readBytes(kFixtures + "cards51.dat"));
    GameData back = decodeFixture("fresh");
    // Compares the cards themselves, so that a failure here points at the decoding of the stock
    // and not at the encoder.
    EXPECT_EQ(back.deckPile.items, freshDeal(24).deckPile.items);
}

TEST(GameDataVersions, OldFilesLoadWithTheirFixups) {
    GameData v150 = decodeFixture("v150");
    EXPECT_EQ(v150.currentVersion, 150);
    EXPECT_EQ(v150.deckPile.items[0].cardSet, 0) << "old cards have no sets";
    EXPECT_EQ(cardCount(v150), 52u);
    // Decoding alone leaves an old file's values as they are; the checks below hold only after
    // this call.
    applyVersionFixups(v150);
    EXPECT_EQ(v150.undoMoveCount, 0);
    EXPECT_TRUE(v150.isRightHand);
    EXPECT_EQ(v150.gameCode, "");
    EXPECT_FALSE(v150.possibleNoMoreMove || v150.noMoreMove);
    EXPECT_EQ(std::tuple(v150.backSet, v150.cardSet, v150.backgroundSet), std::tuple(1, 1, 1));

    GameData v161 = decodeFixture("v161");
    applyVersionFixups(v161);
    // The undo count, the left-handed layout and the game code come through the fix-ups here,
    // while v150 ends with 0, right-handed and an empty code. Only the three set choices end up
    // the same for both versions.
    EXPECT_EQ(v161.undoMoveCount, 4);
    EXPECT_FALSE(v161.isRightHand);
    EXPECT_EQ(v161.gameCode.size(), 104u);
    EXPECT_EQ(std::tuple(v161.backSet, v161.cardSet, v161.backgroundSet), std::tuple(1, 1, 1));
    // Has to stop the test on a mismatch, since the next line indexes the second move. std::get
    // then throws if that move is of another kind.
    ASSERT_EQ(v161.moveList.items.size(), 2u);
    EXPECT_EQ(std::get<SavedMoveFromTo>(v161.moveList.items[1]).toName, "PileTable2");

    GameData current = decodeFixture("fresh");
    GameData fixed = current;
    applyVersionFixups(fixed);
    EXPECT_EQ(fixed, current) << "the current version needs no fix-up";
}

TEST(GameDataContent, AWonGameCarriesItsFoundationsKingFirst) {
    GameData won = decodeFixture("won");
    EXPECT_EQ(won.gameState, SavedGameState::gamewon);
    EXPECT_TRUE(won.isGameWon);
    // Items lie in stored order, so the king is at the front and the ace at the back. The size is
    // asserted first because front() and back() on an empty vector are undefined.
    for (const CardList& foundation : won.suitPile) {
        ASSERT_EQ(foundation.items.size(), 13u);
        EXPECT_EQ(foundation.items.front().rang, 13);
        EXPECT_EQ(foundation.items.back().rang, 1);
    }
    // An emptied pile with no storage is recorded as capacity 0, which differs from a capacity
    // that was never set.
    EXPECT_EQ(won.tablePile[3].capacity, 0);
    EXPECT_EQ(cardCount(won), 52u);
}

// A list keeps its item count apart from the length of its array. The stock has 26 cards in room
// for 40, and only the 26 become items; the 40 is remembered so that the file can be written back
// unchanged.
TEST(GameDataContent, ListStorageBeyondTheCountIsKeptButHoldsNoItems) {
    GameData capacity = decodeFixture("capacity");
    EXPECT_EQ(capacity.deckPile.items.size(), 26u);
    EXPECT_EQ(capacity.deckPile.capacity, 40);
    EXPECT_EQ(capacity.tablePile[0].items.size(), 0u);
    EXPECT_EQ(capacity.tablePile[0].capacity, 13);
    EXPECT_EQ(capacity.moveList.items.size(), 3u);
    EXPECT_EQ(capacity.moveList.capacity, 300);

    GameData fiftyOne = decodeFixture("cards51");
    // Decoding does not insist on 52 cards; a short deck still yields a GameData.
    EXPECT_EQ(cardCount(fiftyOne), 51u);
    EXPECT_EQ(fiftyOne.gamesPlayed1, 10) << "statistics load even when the game cannot";
}

namespace {

using nrbf::Graph;
using nrbf::NodeId;
using nrbf::Value;

// One edit to the object graph of midgame.dat, with a part of the message that decoding must then
// give. The edits keep the graph writable, so it is the decoder that has to notice them.
struct Damage {
    const char* name;
    std::function<void(Graph&)> apply;
    const char* error;  // empty when the file still decodes
};

// A value of another kind is recorded as a failure, but its index is still returned, so the caller
// goes on with it.
NodeId node(const Graph&, const Value& value) {
    EXPECT_EQ(value.kind(), nrbf::ValueKind::Object);
    return value.index();
}

NodeId rootNode(const Graph& g) { return node(g, g.root); }

// Finds the slot by member name, so the damage table does not depend on the order of members in
// the file. The assertion returns from this function alone, which keeps a negative index from
// being cast to a huge size_t.
void setMember(Graph& g, NodeId owner, const std::string& name, Value value) {
    int index = g.layoutOf(owner).memberIndex(name);
    ASSERT_GE(index, 0) << name;
    g.set(owner, static_cast<std::size_t>(index), value);
}

// The item array of a list member of the root.
NodeId items(const Graph& g, const std::string& list) {
    // Follows root, list object and then its _items array. The array is the list's whole storage;
    // the number of slots in use is in the separate member _size.
    return node(g, g.member(node(g, g.member(rootNode(g), list)), "_items"));
}

NodeId firstCard(const Graph& g) { return node(g, g.slots(items(g, "deckPile"))[0]); }

// Entries are looked up by name in a later test, so a renamed entry must be renamed there too.
// Those with an empty message are damage the decoder accepts: null lists, null piles and a null
// position.
std::vector<Damage> damages() {
    return {
        {"root renamed", [](Graph& g) { g.layout(g.classNode(rootNode(g)).layout).name = "GameDatum"; },
         "does not hold a GameData but GameDatum"},
        {"member of another type",
         [](Graph& g) {
             // The declared type and the value change together. The file is then consistent in
             // itself, and what is left to refuse is a score that is not an Int32.
             nrbf::ClassLayout& layout = g.layout(g.classNode(rootNode(g)).layout);
             layout.memberTypes[static_cast<std::size_t>(layout.memberIndex("score"))] = nrbf::MemberType::ofString();
             setMember(g, rootNode(g), "score", Value::string(g.addString("7")));
         },
         "GameData.score is stored as String, not Int32"},
        {"six tableau piles",
         [](Graph& g) {
             // Takes the element class from the original array, so the new one differs in its
             // length and its empty slots but not in its type.
             NodeId six = g.addArray(nrbf::MemberType::ofSystemClass(
                                         g.arrayNode(node(g, g.member(rootNode(g), "tablePile"))).element.className),
                                     6);
             setMember(g, rootNode(g), "tablePile", Value::object(six));
         },
         "tablePile holds 6 lists, not 7"},
        {"count past the storage",
         [](Graph& g) { setMember(g, node(g, g.member(rootNode(g), "deckPile")), "_size", Value::int32(99)); },
         "deckPile counts 99 items in room for 32"},
        {"undo record of unknown class",
         [](Graph& g) { g.layout(g.classNode(node(g, g.slots(items(g, "moveList"))[0])).layout).name = "MoveWarp"; },
         "moveList[0] is an undo record of unknown class MoveWarp"},
        {"null undo record", [](Graph& g) { g.set(items(g, "moveList"), 1, Value::null()); },
         "moveList[1] holds null, not an undo record"},
        {"game state out of range",
         [](Graph& g) { g.set(node(g, g.member(rootNode(g), "gameState")), 0, Value::int32(9)); },
         "gameState 9 is no game state"},
        {"card of another class",
         [](Graph& g) { g.set(items(g, "deckPile"), 0, g.member(firstCard(g), "destinationPosition")); },
         "deckPile[0] holds Vector3Serializer, not a SerializableCard"},
        {"position of another class",
         [](Graph& g) { setMember(g, firstCard(g), "previousPosition", g.member(rootNode(g), "deckPile")); },
         "deckPile[0].previousPosition holds System.Collections.Generic.List"},
        {"text holding a number", [](Graph& g) { setMember(g, rootNode(g), "gameCode", Value::int32(5)); },
         "gameCode holds Int32, not a text"},
        {"null list reads as empty", [](Graph& g) { setMember(g, rootNode(g), "deckPile", Value::null()); }, ""},
        {"null piles read as empty", [](Graph& g) { setMember(g, rootNode(g), "suitPile", Value::null()); }, ""},
        {"null position", [](Graph& g) { setMember(g, firstCard(g), "destinationPosition", Value::null()); }, ""},
    };
}

// Reads a fresh graph for each call, so no damage carries over to the next. Writing the edited
// graph out and decoding the bytes sends the damage through the same path as a real file.
engine::Outcome<GameData> decodeDamaged(const Damage& damage) {
    engine::Outcome<Graph> graph = nrbf::readNrbf(readBytes(kFixtures + "midgame.dat"));
    EXPECT_TRUE(graph) << graph.error();
    damage.apply(graph.value());
    engine::Outcome<std::vector<std::uint8_t>> bytes = nrbf::writeNrbf(graph.value());
    EXPECT_TRUE(bytes) << bytes.error();
    return decodeGameData(bytes.value());
}

}  // namespace

TEST(GameDataErrors, StructuralDamageIsRefusedWithTheReason) {
    for (const Damage& damage : damages()) {
        engine::Outcome<GameData> data = decodeDamaged(damage);
        // An empty message reverses the expectation: the file has to decode in spite of the edit.
        if (std::string(damage.error).empty()) {
            EXPECT_TRUE(data) << damage.name << ": " << data.error();
        } else {
            ASSERT_FALSE(data) << damage.name;
            EXPECT_NE(data.error().find(damage.error), std::string::npos) << damage.name << ": " << data.error();
        }
    }
}

TEST(GameDataErrors, NullListsAndPositionsLeaveTheGameForTheControllerToRefuse) {
    const std::vector<Damage> all = damages();
    auto find = [&all](const std::string& name) {
        // The result is dereferenced at once, so the name must be spelled exactly as in damages().
        return *std::find_if(all.begin(), all.end(), [&name](const Damage& d) { return d.name == name; });
    };
    engine::Outcome<GameData> noDeck = decodeDamaged(find("null list reads as empty"));
    ASSERT_TRUE(noDeck);
    EXPECT_TRUE(noDeck->deckPile.items.empty());
    // Only the stock is lost: the count falls by exactly the number of cards midgame holds there,
    // and the other piles stay whole.
    EXPECT_EQ(cardCount(noDeck.value()), 52u - decodeFixture("midgame").deckPile.items.size());
    EXPECT_EQ(noDeck->gamesPlayed1, 10);

    engine::Outcome<GameData> noPosition = decodeDamaged(find("null position"));
    ASSERT_TRUE(noPosition);
    // A null position is no decoding error; checkGameData is the step that refuses it, naming the
    // card and its pile.
    EXPECT_EQ(checkGameData(noPosition.value()).error(), "card 0 of deckPile has no position");
    GameData badSuit = decodeFixture("midgame");
    badSuit.suitPile[0].items[0].suit = 7;
    EXPECT_EQ(checkGameData(badSuit).error(), "card 0 of suitPile[0] has suit 7");
    // The untouched game passes the same check, so the two refusals above come from the edits
    // alone.
    EXPECT_TRUE(checkGameData(decodeFixture("midgame"))) << checkGameData(decodeFixture("midgame")).error();
}

TEST(GameDataErrors, EveryTruncationFailsAndDamagedBytesNeverCrash) {
    std::vector<std::uint8_t> bytes = readBytes(kFixtures + "won.dat");
    // Tries every proper prefix, from no bytes to one byte short. The span looks into the same
    // buffer, so no cut needs a copy.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        engine::Outcome<GameData> data = decodeGameData(std::span<const std::uint8_t>(bytes.data(), length));
        ASSERT_FALSE(data) << "cut to " << length;
    }
    // A fixed seed makes a failing round repeatable, and the standard defines the numbers mt19937
    // yields, so they are the same on every platform.
    std::mt19937 random(17064);
    std::size_t refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> damaged = bytes;
        // Overwrites one to four bytes: round 0 changes one, round 3 changes four, round 4 one
        // again. A draw may hit the same place twice or write the value already there, so a round
        // can leave the file valid.
        for (int flips = 0; flips < 1 + round % 4; ++flips) {
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        }
        engine::Outcome<GameData> data = decodeGameData(damaged);
        refused += data ? 0 : 1;
        // Either outcome is allowed, since a changed byte may just be another valid number; a
        // refusal must give a reason, though.
        EXPECT_TRUE(data || !data.error().empty());
    }
    // Guards the test itself: if nearly every round decoded, the damage would not be reaching the
    // decoder's checks.
    EXPECT_GT(refused, 100u);
}

namespace {

std::size_t entriesOf(const TempFolder& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.path), {}));
}

}  // namespace

TEST(GameDataFile, SavedGamesLoadBackAndReplaceTheOldFileWhole) {
    TempFolder folder;
    std::string path = folder.file("gameData.dat");
    // A file that does not exist is a success holding no game, which keeps a first start apart
    // from a file that cannot be read.
    engine::Outcome<std::optional<GameData>> missing = loadGameDataFile(path);
    ASSERT_TRUE(missing) << missing.error();
    EXPECT_FALSE(missing.value());

    GameData first = decodeFixture("midgame");
    EXPECT_TRUE(saveGameDataFile(path, first));
    GameData second = decodeFixture("won");
    // Saves over an existing file, the case in which the old content has to be replaced
    // completely.
    EXPECT_TRUE(saveGameDataFile(path, second));
    EXPECT_EQ(entriesOf(folder), 1u) << "no temporary file is left behind";

    engine::Outcome<std::optional<GameData>> loaded = loadGameDataFile(path);
    ASSERT_TRUE(loaded && loaded.value()) << loaded.error();
    EXPECT_EQ(*loaded.value(), second);
    // Loading and saving the won game adds nothing to the file, so it stays identical to the
    // fixture.
    EXPECT_EQ(readBytes(path), readBytes(kFixtures + "won.dat"));
}

TEST(GameDataFile, LoadingAppliesTheVersionFixups) {
    TempFolder folder;
    std::string path = folder.file("gameData.dat");
    // Puts the old bytes on disk directly, so the file is exactly what the old version wrote.
    // loadGameDataFile then applies the fix-ups that decodeGameData leaves to its caller.
    ASSERT_TRUE(engine::writeFileAtomically(path, readBytes(kFixtures + "v150.dat")));
    engine::Outcome<std::optional<GameData>> loaded = loadGameDataFile(path);
    ASSERT_TRUE(loaded && loaded.value()) << loaded.error();
    EXPECT_TRUE(loaded.value()->isRightHand);
    EXPECT_EQ(loaded.value()->backgroundSet, 1);
}

TEST(GameDataFile, UnreadableFilesFailWithTheReason) {
    TempFolder folder;
    std::string garbage = folder.file("garbage.dat");
    std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    ASSERT_TRUE(engine::writeFileAtomically(garbage, text));
    engine::Outcome<std::optional<GameData>> loaded = loadGameDataFile(garbage);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("no header record"), std::string::npos) << loaded.error();

    // The limit is inclusive: the five bytes of "hello" are refused at 4 and read at 5.
    engine::Outcome<std::vector<std::uint8_t>> tooLarge = engine::readRegularFile(garbage, 4);
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error().find("larger than 4 bytes"), std::string::npos) << tooLarge.error();
    EXPECT_EQ(engine::readRegularFile(garbage, 5)->size(), 5u);

    // A missing folder counts as a missing file when loading, but saving fails, because the folder
    // is not created.
    engine::Outcome<std::optional<GameData>> missing = loadGameDataFile(folder.file("missing-folder/x.dat"));
    EXPECT_TRUE(missing && !missing.value());
    engine::Outcome<> saved = saveGameDataFile(folder.file("missing-folder/x.dat"), GameData{});
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("cannot create a temporary file"), std::string::npos) << saved.error();
}

TEST(GameDataFile, AFileCutShortAnywhereAfterTheRecordOfTheStatisticsStillGivesThemBack) {
    const std::vector<std::uint8_t> whole = readBytes(kFixtures + "history1000.dat");
    GameData expected = decodeFixture("history1000");
    applyVersionFixups(expected);
    std::size_t firstSalvaged = 0;
    // Steps by one byte up to a cut of 2500 and by 211 after that, which covers the start of the
    // file exactly and keeps the long history affordable. The cut starts at 1, so 0 can mean that
    // nothing has been salvaged yet.
    for (std::size_t cut = 1; cut < whole.size(); cut += cut < 2500 ? 1 : 211) {
        const std::span<const std::uint8_t> bytes(whole.data(), cut);
        ASSERT_FALSE(readGameData(bytes)) << cut;
        const SalvagedGameData salvaged = salvageGameData(bytes);
        if (firstSalvaged == 0 && salvaged.statistics) firstSalvaged = cut;
        // Once a cut has yielded the statistics, every longer one must too; before that, none may.
        ASSERT_EQ(salvaged.statistics, firstSalvaged != 0) << "a longer cut keeps what a shorter one kept: " << cut;
        if (!salvaged.statistics) continue;
        // The settings and selections are expected along with the statistics, so all three groups
        // can be compared below.
        ASSERT_TRUE(salvaged.settings && salvaged.selections);
        const GameData& v = salvaged.values;
        ASSERT_EQ(std::tuple(v.gamesWon1, v.gamesPlayed1, v.bestScore1, v.bestTime3, v.isRightHand, v.backSet),
                  std::tuple(expected.gamesWon1, expected.gamesPlayed1, expected.bestScore1, expected.bestTime3,
                             expected.isRightHand, expected.backSet))
            << cut;
        ASSERT_EQ(cardCount(v), 0u) << "nothing of the table is taken from a damaged file";
    }
    EXPECT_GT(firstSalvaged, 0u);
    // Also keeps the result inside the range where every length is tried, so firstSalvaged is the
    // exact shortest cut that works.
    EXPECT_LT(firstSalvaged, 2500u) << "the record of the statistics opens the file";
}

TEST(GameDataFile, StatisticsOutsideTheirRangeAreNotSalvaged) {
    GameData data = decodeFixture("midgame");
    data.bestTime1 = -1;
    // The encoder writes the negative time without complaint; the range is checked on reading.
    engine::Outcome<std::vector<std::uint8_t>> bytes = encodeGameData(data);
    ASSERT_TRUE(bytes);
    engine::Outcome<GameData> read = readGameData(bytes.value());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "bestTime1 is -1, outside 0 to 31536000");
    const SalvagedGameData salvaged = salvageGameData(bytes.value());
    // Each group is judged by itself: one bad time drops the statistics while the settings
    // survive.
    EXPECT_FALSE(salvaged.statistics);
    EXPECT_TRUE(salvaged.settings);
}

namespace {

// Runs a command and returns its exit code and standard output.
std::pair<int, std::string> run(const std::string& command) {
    // Reads the pipe to its end before closing it, since pclose waits for the command and gives
    // its status. A command that could not be started, or that a signal ended, reports -1, which
    // no normal exit code can equal.
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, output};
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Both are needed: mcs to compile the helper and mono to run it. The output is discarded because
// only the exit code counts.
bool monoInstalled() { return run("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1").first == 0; }

}  // namespace

TEST(GameDataInterop, TheStandardFormatterAndThisCodeReadEachOthersFiles) {
    if (!monoInstalled()) {
        GTEST_SKIP() << "mono and mcs are not installed (apt-get install mono-devel)";
    }
    TempFolder folder;
    std::string helper = folder.file("helper");
    ASSERT_EQ(run(kInteropSources + "/build.sh " + helper + " 2>&1").first, 0);
    // An empty build picks the current program, and "v150/" or "v161/" the one in that subfolder.
    // Error output is merged into the result, so a failed dump shows its reason in the assertion.
    auto mono = [&helper](const std::string& build, const std::string& args) {
        return run("mono " + helper + "/" + build + "Assembly-CSharp.exe " + args + " 2>&1");
    };

    std::vector<std::pair<std::string, std::string>> cases;
    for (const std::string& name : kCurrentCases) cases.emplace_back("", name);
    cases.emplace_back("v150/", "v150");
    cases.emplace_back("v161/", "v161");
    for (const auto& [build, name] : cases) {
        std::string theirs = folder.file(name + ".dat");
        ASSERT_EQ(mono(build, "write " + name + " " + theirs).first, 0) << name;
        // Decodes without the fix-ups, which would change old files and make them differ from the
        // helper's dump.
        engine::Outcome<GameData> decoded = decodeGameData(readBytes(theirs));
        ASSERT_TRUE(decoded) << name << ": " << decoded.error();
        // The current build dumps every file, even one that an old build wrote.
        auto [status, dump] = mono("", "dump " + theirs);
        ASSERT_EQ(status, 0) << dump;
        EXPECT_EQ(textOf(decoded.value()), dump) << "their " << name << " read here";

        GameData ours = decoded.value();
        // Clears the remembered storage sizes of these two lists, so the encoder has to choose its
        // own and the standard formatter must accept them.
        ours.moveList.capacity.reset();
        ours.deckPile.capacity.reset();
        std::string oursPath = folder.file(name + "-ours.dat");
        ASSERT_TRUE(saveGameDataFile(oursPath, ours));
        auto [oursStatus, oursDump] = mono("", "dump " + oursPath);
        ASSERT_EQ(oursStatus, 0) << oursDump;
        EXPECT_EQ(oursDump, textOf(ours)) << "our " << name << " read there";
    }
}
