// Whole flows of play through the solitaire program: scripts of tests/data/flows drive the finger, the keys and
// the dialogs on a fixed deal (or a developer deal), and the state dumps they write are checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/SolitaireGame.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Holds one text script per flow. The tests copy a script from here into a fresh folder before
// each run, so the program never works inside the test data itself.
const fs::path flows = fs::path(SOLITAIRE_TEST_DATA_DIR) / "flows";

// The fixed deal: its face-up cards are pile 1 Ah (1_1), pile 2 3c (3_3), pile 3 7s (2_7), pile 4 8d (0_8),
// pile 5 8h (1_8), pile 6 9c (3_9), pile 7 9s (2_9); the stock gives 5d (0_5), then Qs (2_12).
std::string fixedDeal() {
    // Game-code positions of the face-up cards and the first two stock cards, with their numbers.
    const std::vector<std::pair<int, int>> placed{{51, 14}, {49, 42}, {46, 33}, {42, 8}, {37, 21},
                                                  {31, 48}, {24, 35}, {23, 5},  {22, 38}};
    // A zero marks a slot that has no card yet. This works because the card numbers run from 1 to
    // 52, which is also why the table of used numbers has 53 entries and leaves index 0 idle.
    std::vector<int> code(52, 0);
    std::vector<bool> used(53, false);
    // Reserves the wanted cards first. Card n reads as suit (n-1)/13 and rank (n-1)%13+1, so 14 is
    // 1_1, 42 is 3_3 and 38 is 2_12. A number listed twice here would put the same card in the
    // deck twice.
    for (const auto& [at, number] : placed) {
        code[at] = number;
        used[number] = true;
    }
    // Deals the remaining numbers out in rising order, so the hidden cards are as fixed as the
    // visible ones. Slots 0 to 3 get 1 to 4, slot 4 skips the reserved 5 and gets 6, and slot 50,
    // the last one free, gets 52. That is the face-down 3_13 that the checks expect in pile 2.
    int next = 1;
    for (int& slot : code) {
        // Slots filled from the reserved list keep their card; only the zeros are given a number.
        if (slot) continue;
        while (used[next]) ++next;
        // Steps past the number just given out, so it needs no mark in the table of used numbers:
        // the search only moves upwards.
        slot = next++;
    }
    std::string text;
    // Every number takes exactly two digits, 5 becoming "05", so the 52 cards make a text of 104
    // digits that can be split again without separators.
    for (const int number : code) text += (number < 10 ? "0" : "") + std::to_string(number);
    return text;
}

// One expectation on one of a flow's dumps: what is read from it, and the value it must have.
struct Check {
    // Name of the dump without its ".json" ending; the file is looked for in the folder the flow
    // ran in.
    std::string dump;
    // Used only in failure messages, to tell apart several checks made on the same dump.
    std::string what;
    // Takes the parsed dump and returns what was found. The factories below capture their
    // arguments by value, because a check is run long after the call that built it has returned.
    std::function<json(const json&)> read;
    // Compared as JSON, so numbers match by value: an expected 1168.0 equals a dumped 1168. A text
    // never equals a number, which the "no element" answers below depend on.
    json expected;
};

// Reads one value by JSON pointer, such as "/moveList/0/toName". A path that the dump lacks makes
// at() throw, so the test fails there instead of comparing against a default.
Check value(std::string dump, const std::string& pointer, json expected) {
    return {std::move(dump), pointer, [pointer](const json& d) { return d.at(json::json_pointer(pointer)); },
            std::move(expected)};
}

// Compares the number of entries rather than their content. A null would count as 0 and a plain
// number or text as 1, so the pointer should lead to an array or an object.
Check count(std::string dump, const std::string& pointer, std::size_t n) {
    return {std::move(dump), pointer + " count",
            [pointer](const json& d) { return json(d.at(json::json_pointer(pointer)).size()); }, n};
}

// A pile's cards by object name, bottom first, face-down ones marked "-".
Check pile(std::string dump, const std::string& name, std::string cards) {
    // The pile name serves both as the label of the check and as the key below "piles".
    return {std::move(dump), name,
            [name](const json& d) {
                // Names are joined with single spaces and no space at either end, since the
                // comparison is exact. Pile 2 of the fixed deal reads "3_13- 3_3", and an empty
                // pile reads as an empty text.
                std::string out;
                for (const json& c : d.at("piles").at(name))
                    out += (out.empty() ? "" : " ") + c.at("name").get<std::string>() +
                           (c.at("faceUp").get<bool>() ? "" : "-");
                return json(out);
            },
            std::move(cards)};
}

// Every card of a pile stands at its resting place.
Check atRest(std::string dump, const std::string& name) {
    // Compares all three coordinates of each card with its destination and allows 1e-4 for
    // rounding. An empty pile passes, so a flow that needs cards to be there should check the
    // pile's content as well.
    return {std::move(dump), name + " at rest",
            [name](const json& d) {
                for (const json& c : d.at("piles").at(name))
                    for (int i = 0; i < 3; ++i)
                        if (std::abs(c.at("pos")[i].get<double>() - c.at("dest")[i].get<double>()) > 1e-4)
                            return json(false);
                return json(true);
            },
            true};
}

// The cards of a dump that are not wholly inside the window or not at rest, as "pile card" names.
Check everyCardInTheWindow(std::string dump) {
    // Returns the offenders instead of a yes or no and expects an empty list, so a failure names
    // each pile and card that is out of place.
    return {std::move(dump), "cards outside the window",
            [](const json& d) {
                // The orthographic size is half the height of the view in world units. Half the
                // width follows from the window's proportions: with a size of 5 in a 1280x720
                // window it would be 5 * 1280 / 720, about 8.89.
                const double o = d.at("orthographicSize").get<double>();
                const double halfWidth = o * d.at("screenWidth").get<double>() / d.at("screenHeight").get<double>();
                const bool landscape = d.at("landscape").get<bool>();
                // Half a card's width and height, which differ between the two layouts. A position
                // is the card's centre, so a landscape card reaches 0.448 to each side and 0.6408
                // up and down.
                const double w = (landscape ? 0.896 : 1.6128) / 2.0;
                const double h = (landscape ? 1.2816 : 2.3076) / 2.0;
                // Lets a card that touches the edge exactly pass despite rounding.
                constexpr double tolerance = 1e-4;
                json outside = json::array();
                for (const auto& [pile, cards] : d.at("piles").items())
                    for (const json& c : cards) {
                        const double x = c.at("pos")[0].get<double>();
                        const double y = c.at("pos")[1].get<double>();
                        // An exact comparison, stricter than the one in atRest: a card still on
                        // its way counts as an offender even when it is inside the window.
                        const bool resting = c.at("pos") == c.at("dest");
                        if (!resting || std::abs(x) + w > halfWidth + tolerance || y + h > o + tolerance ||
                            y - h < -o - tolerance)
                            outside.push_back(pile + " " + c.at("name").get<std::string>());
                    }
                return outside;
            },
            json::array()};
}

// Where a named world object stands along x.
Check objectX(std::string dump, const std::string& name, double expected) {
    // Yields a text when the object is absent. A text cannot equal the expected number, and it
    // shows up in the failure message.
    return {std::move(dump), name + " x",
            [name](const json& d) {
                // Rounding to hundredths makes an exact comparison with a literal such as -5.08
                // possible. Where several objects share a name, the first one in the dump is
                // taken.
                for (const json& o : d.at("objects"))
                    if (o.at("name") == name) return json(std::round(o.at("position")[0].get<double>() * 100) / 100);
                return json("no object " + name);
            },
            expected};
}

// The statistics dialog's value texts, "1Card" or "3Card", in the order of its rows: won, played, best score,
// best Vegas score, best moves, best time.
Check statsColumn(std::string dump, const std::string& column, json expected) {
    return {
        std::move(dump), column,
        [column](const json& d) {
            // The outer loop runs over the rows, so the values come out in the order of this list
            // whatever order the dump uses. A row missing from the dump leaves the array shorter
            // than the six expected texts, and the comparison fails.
            json values = json::array();
            for (const char* row : {"GamesWon", "GamesPlayed", "BestScore", "BestVegasScore", "BestMoves", "BestTime"})
                for (const json& e : d.at("interface"))
                    if (e.at("path") == "Canvas/statsPopup/Stats" + column + "/" + row) values.push_back(e.at("text"));
            return values;
        },
        std::move(expected)};
}

// How far a customization list is scrolled: its content's top above its viewport's top, in whole pixels.
Check scrolledBy(std::string dump, const std::string& list, double expected) {
    // Rectangles are measured in pixels from the top of the window downwards. Content scrolled up
    // has the smaller top, so the difference is positive: a viewport at 100 with content at -371
    // gives 471.
    return {std::move(dump), list + " scrolled",
            [list](const json& d) {
                const std::string view = "Canvas/customizationPopup/Mask/" + list + "/Viewport";
                // Both tops are collected in one pass because the two elements may come in either
                // order in the dump.
                double viewTop = 0.0, contentTop = 0.0;
                for (const json& e : d.at("interface")) {
                    if (e.at("path") == view) viewTop = e.at("rect")[1].get<double>();
                    if (e.at("path") == view + "/Content") contentTop = e.at("rect")[1].get<double>();
                }
                return json(std::round(viewTop - contentTop));
            },
            expected};
}

// An interface element by its full path from its canvas: its text, whether it is shown, its rectangle in
// pixels, its top edge or its height.
Check canvasElement(std::string dump, const std::string& path, const std::string& field, json expected) {
    // Besides the dump's own fields, two short names are understood: "top" is the second number of
    // the rectangle and "height" the fourth. All other names, including "rect" itself, are read as
    // they stand. An absent element yields a text that names its path, which then appears in the
    // failure.
    return {std::move(dump), path + " " + field,
            [path, field](const json& d) {
                for (const json& e : d.at("interface"))
                    if (e.at("path") == path) {
                        if (field == "top") return e.at("rect")[1];
                        return field == "height" ? e.at("rect")[3] : e.at(field);
                    }
                return json("no element " + path);
            },
            std::move(expected)};
}

// An interface element of the game's canvas, by its path below it.
Check element(std::string dump, const std::string& path, const std::string& field, json expected) {
    // Adds the canvas prefix. The frame time display sits on a canvas of its own, so its checks
    // call canvasElement directly.
    return canvasElement(std::move(dump), "Canvas/" + path, field, std::move(expected));
}

// One run of the program together with everything expected of the dumps it leaves behind.
struct Flow {
    // File name of the script without ".txt". It also names the folder of the run, so within one
    // test a script can be played only once through play().
    std::string script;
    // Pasted unquoted into the shell command, so the shell splits it into separate arguments.
    std::string options;
    // Not looked at by play(); tests that read the dumps themselves leave it empty.
    std::vector<Check> checks;
};

// Gives an empty text when the file cannot be opened. It is used to attach the program's output to
// a failure, where a second error would only hide the first.
std::string readFile(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The framework builds a new fixture for each test, so a folder name is reused only within one
// test and never across two of them.
class PlayFlowTest : public ::testing::Test {
protected:
    // Runs a flow's script headless in a folder of its own; returns the exit status.
    int play(const Flow& flow, fs::path& folder) {
        // Set before anything can fail, because the caller needs the folder to quote out.txt in
        // its failure message.
        folder = dir / flow.script;
        fs::create_directories(folder);
        fs::copy_file(flows / (flow.script + ".txt"), folder / "script.txt");
        // The change of folder comes first because the data folder, the script and the dumps are
        // all relative to it. Should it fail, "&&" keeps the program from starting and the
        // non-zero status is returned. Standard output and errors both go to out.txt.
        const std::string command = "cd '" + folder.string() +
                                    "' && '" SOLITAIRE_BINARY
                                    "' --headless --seed 1 --data-dir data --script script.txt " +
                                    flow.options + " > out.txt 2>&1";
        // The result of system() is a wait status, not an exit code, and has to be unpacked.
        // Anything other than a normal exit becomes -1, which no caller mistakes for the 0 of
        // success.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Plays the flow, which must end well, and checks each of its dumps.
    void playAndCheck(const Flow& flow) {
        // A failed ASSERT returns from this function only. In a table of flows the next one is
        // therefore still played.
        fs::path folder;
        ASSERT_EQ(play(flow, folder), 0) << readFile(folder / "out.txt");
        for (const Check& check : flow.checks) {
            SCOPED_TRACE(check.dump + ": " + check.what);
            // The dump is parsed anew for each check, which keeps the checks independent of their
            // order. A dump that the script never wrote makes the parser throw, and that ends the
            // whole test.
            const json dump = json::parse(std::ifstream(folder / (check.dump + ".json")));
            EXPECT_EQ(check.read(dump), check.expected);
        }
    }

    // Must stay declared before the path below: members are initialised in the order of their
    // declaration, and the path is read from this one.
    const TempFolder temporary{"solitaire-play-flows"};
    const fs::path dir = temporary.path;
};

}  // namespace

TEST_F(PlayFlowTest, ScriptedFlowsOnTheTable) {
    // The same deal serves most rows, so the card names expected in them can all be traced back to
    // fixedDeal().
    const std::string deal = "--deal " + fixedDeal();
    // Turns the window upright. In these 1280 pixels of height the bar's top is at 1168 when shown
    // and at 1284 when hidden, 4 pixels below the lower edge.
    const std::string portrait = deal + " --size 720x1280";
    // Derived figures: the automatic win scores 125 before the sweep, 10 for each of 52 cards and
    // 700000 / 100 for 100 seconds, 7645 in all; the 635 seen on the way means 51 cards. In
    // vegas_reset the -94 is -47 carried over plus -47 from the current game, and a reset drops
    // only the carried part. Settings checks come in pairs: a "chosen" dump still has the old rule
    // in force, the "dealt" one after it has the new.
    const Flow cases[] = {
        {"tap",
         deal,
         {pile("out", "PileHeart", "1_1"), pile("out", "PileTable1", ""), value("out", "/score", 10),
          value("out", "/move", 1), value("out", "/moveList/0/toName", "PileHeart")}},
        {"drag_onto_pile",
         deal,
         {pile("out", "PileTable5", "3_6- 3_5- 3_4- 3_2- 1_8 2_7"), pile("out", "PileTable3", "3_12- 3_11"),
          value("out", "/score", 5), value("out", "/moveList/0/fromName", "PileTable3"), atRest("out", "PileTable5")}},
        {"drop_between_piles",
         deal,
         {pile("near7", "PileTable7", "2_6- 2_5- 2_4- 2_3- 2_2- 2_1- 2_9 0_8"),
          pile("near6", "PileTable6", "3_1- 2_13- 2_11- 2_10- 2_8- 3_9 0_8"), count("near6", "/moveList", 1)}},
        {"drop_on_nothing",
         deal,
         {pile("out", "PileTable4", "3_10- 3_8- 3_7- 0_8"), count("out", "/moveList", 0), value("out", "/move", 0),
          atRest("out", "PileTable4")}},
        {"drop_back_on_waste",
         deal,
         {pile("out", "PileWaste", "0_5 2_12"), count("out", "/moveList", 2), atRest("out", "PileWaste")}},
        {"portrait_tap",
         portrait,
         {pile("held", "PileTable2", "3_13-"), pile("out", "PileHeart", "1_1"), pile("out", "PileTable2", "3_13- 3_3"),
          count("out", "/moveList", 1), atRest("out", "PileTable2")}},
        {"vegas_warning",
         deal + " --scoring vegas",
         {value("lifted_away", "/currentPopup", "none"), count("lifted_away", "/piles/PileWaste", 24),
          value("out", "/currentPopup", "information"), element("out", "informationPopup", "shown", true),
          count("out", "/piles/PileWaste", 24), value("out", "/vegasScore", -52),
          value("out", "/vegasWarningActivated", false)}},
        {"felt_slides_bar",
         portrait,
         {element("before", "panelPortrait", "top", 1168.0), element("hidden", "panelPortrait", "top", 1284.0),
          element("shown", "panelPortrait", "top", 1168.0), count("shown", "/moveList", 0)}},
        {"shortcuts",
         deal,
         {pile("undone", "PileTable1", "1_1"), value("undone", "/move", 2), value("dialog", "/currentPopup", "newgame"),
          value("dialog", "/move", 2), value("hint", "/currentPopup", "none"), value("hint", "/hintModeOn", true)}},
        {"frame_times",
         deal + " --fps",
         {canvasElement("on", "FPSDisplay/Frame Times", "shown", true),
          canvasElement("on", "FPSDisplay/Frame Times", "text", "16.7 ms (60 fps)"),
          canvasElement("on", "FPSDisplay/Frame Times", "rect", {0.0, 0.0, 1280.0, 14.0}),
          canvasElement("off", "FPSDisplay/Frame Times", "shown", false),
          canvasElement("portrait", "FPSDisplay/Frame Times", "shown", true),
          canvasElement("portrait", "FPSDisplay/Frame Times", "rect", {0.0, 0.0, 720.0, 25.0})}},
        {"escape_at_table",
         deal,
         {value("asked", "/currentPopup", "quit"), element("asked", "quitPopup", "shown", true),
          value("closed", "/currentPopup", "none"), element("closed", "quitPopup", "shown", false),
          value("cancelled", "/currentPopup", "none"), element("cancelled", "quitPopup", "shown", false)}},
        {"rotate_while_held",
         deal,
         {pile("held", "PileTable4", "3_10- 3_8- 3_7-"),
          pile("out", "PileTable6", "3_1- 2_13- 2_11- 2_10- 2_8- 3_9 0_8"), pile("out", "PileTable4", "3_10- 3_8- 3_7"),
          value("out", "/moveList/0/toName", "PileTable6"), value("out", "/landscape", false),
          atRest("out", "PileTable6")}},
        {"hint_while_bar_slides",
         portrait,
         {value("sliding", "/hintModeOn", false), value("rested", "/hintModeOn", true)}},
        {"quick_clicks",
         deal,
         {value("hinting", "/hintModeOn", true), value("ended", "/hintModeOn", false),
          value("ended", "/currentPopup", "none"), value("settings", "/currentPopup", "settings")}},
        {"bar_slots",
         portrait,
         {value("left_edge", "/currentPopup", "settings"), value("between", "/currentPopup", "settings"),
          value("scores_slot", "/currentPopup", "stats")}},
        {"bar_slot_landscape", deal, {value("out", "/hintModeOn", true)}},
        {"info_row_tap",
         portrait,
         {element("out", "panelPortrait", "top", 1168.0), value("out", "/currentPopup", "none")}},
        {"bar_handle",
         portrait,
         {element("sliding", "panelPortrait/Handle", "shown", false), element("hidden", "panelPortrait", "top", 1284.0),
          element("hidden", "panelPortrait/Handle", "shown", true), element("shown", "panelPortrait", "top", 1168.0),
          element("shown", "panelPortrait/Handle", "shown", false)}},
        {"autocomplete_to_win",
         "--debug-deal autocomplete",
         {value("asked", "/currentPopup", "autocomplete"), value("asked", "/autoCompleteButtonShown", true),
          value("asked", "/score", 125), value("running", "/autoCompleting", true), value("running", "/score", 635),
          value("out", "/autoCompleting", false), value("out", "/gameState", "gamewon"),
          value("out", "/currentPopup", "win"), value("out", "/score", 7645), value("out", "/move", 203),
          element("out", "winPopup/Score/Value", "text", "7645"),
          element("out", "winPopup/Time/Value", "text", "01:40"), element("out", "winPopup/Moves/Value", "text", "203"),
          element("out", "winPopup/Score/NewBest", "shown", true), value("out", "/statistics/gamesWon1", 1),
          value("out", "/statistics/bestScore1", 7645), count("out", "/piles/PileClub", 13),
          element("out", "panelLandscape/AutoCompleteButton", "shown", false),
          element("out", "panelLandscape/UndoButton", "shown", true)}},
        {"settings_choices",
         deal,
         {value("chosen", "/cardsToDraw", 1), value("chosen", "/cardsToDrawNext", 3),
          value("chosen", "/toast/text", "Takes effect in the next game"), value("dealt", "/cardsToDraw", 3),
          value("dealt", "/cardsToDrawNext", 3)}},
        {"settings_modes",
         deal + " --ads off",
         {value("vegas_chosen", "/vegasScoring", false), value("vegas_chosen", "/vegasScoringNext", true),
          value("vegas_chosen", "/scoreDisplay", "Score: 0"), value("vegas_dealt", "/vegasScoring", true),
          value("vegas_dealt", "/vegasCumulative", false), value("vegas_dealt", "/scoreDisplay", "Score: -52$"),
          value("cumulative_chosen", "/vegasCumulative", false), value("cumulative_chosen", "/cardsToDraw", 1),
          value("cumulative_dealt", "/vegasCumulative", true), value("cumulative_dealt", "/cardsToDraw", 3),
          value("standard_chosen", "/vegasScoring", true), value("standard_chosen", "/cardsToDraw", 3),
          value("standard_chosen", "/scoreDisplay", "Score: -52$"), value("standard_dealt", "/vegasScoring", false),
          value("standard_dealt", "/cardsToDraw", 1), value("standard_dealt", "/scoreDisplay", "Score: 0")}},
        {"customization_rotated",
         "--ads off",
         {value("portrait", "/currentPopup", "customization"), value("portrait", "/landscape", false),
          value("portrait", "/backSet", 13), element("portrait", "customizationPopup/Mask", "height", 856.0),
          element("portrait", "customizationPopup/Mask/BackScrollView", "shown", true),
          element("portrait", "customizationPopup/Mask/FrontScrollView", "shown", false),
          element("portrait", "customizationPopup/Mask/BackScrollView/Viewport/Content/Back13/Selected", "shown", true),
          element("portrait", "customizationPopup/Mask/BackScrollView/Viewport/Content/Back1/Selected", "shown", false),
          scrolledBy("portrait", "BackScrollView", 471.0), value("landscape", "/landscape", true),
          element("landscape", "customizationPopup/Mask", "height", 524.0),
          element("landscape", "customizationPopup/Mask/BackScrollView", "shown", true),
          scrolledBy("landscape", "BackScrollView", 678.0)}},
        {"settings_scoring",
         deal,
         {value("scoring", "/currentPopup", "scoring"), element("scoring", "scoringPopup", "shown", true),
          value("settings", "/currentPopup", "settings"),
          element("settings", "settingsPopupLandscape/Mask/ScrollView/Viewport/Content", "top", -730.0),
          element("reopened", "settingsPopupLandscape/Mask/ScrollView/Viewport/Content", "top", 186.0)}},
        {"hand_change",
         deal,
         {value("left", "/isRightHand", false), objectX("left", "PileDeck", -5.6), objectX("left", "PileDiamond", 4.5),
          objectX("left", "PileTable1", -2.5), atRest("left", "PileTable1"), atRest("left", "PileTable7"),
          value("right", "/isRightHand", true), objectX("right", "PileDeck", 5.6), objectX("right", "PileTable1", -3.2),
          atRest("right", "PileTable1")}},
        {"hand_change_portrait",
         portrait,
         {value("left", "/isRightHand", false), value("left", "/landscape", false), objectX("left", "PileDeck", -5.08),
          objectX("left", "PileDiamond", 0.02), atRest("left", "PileTable1"), value("right", "/isRightHand", true),
          objectX("right", "PileDeck", 5.08), objectX("right", "PileDiamond", -5.12), atRest("right", "PileDiamond")}},
        {"sound_off",
         deal + " --ads off",
         {value("off", "/soundOn", false), count("off", "/soundsPlayed", 2), count("played", "/moveList", 2),
          pile("played", "PileHeart", "1_1"), pile("played", "PileTable4", "3_10- 3_8- 3_7- 0_8"),
          count("played", "/soundsPlayed", 2), value("silent", "/statistics/gamesPlayed1", 2),
          count("silent", "/soundsPlayed", 2), value("on", "/soundOn", true), count("on", "/soundsPlayed", 3),
          value("on", "/soundsPlayed/2", "Sounds/cardTurn")}},
        {"vegas_reset",
         deal + " --scoring cumulative --ads off",
         {value("played", "/vegasScore", -94), value("played", "/previousVegasScoreCumulative", -47),
          value("asked", "/confirmation/title", "Reset"),
          value("asked", "/confirmation/message", "Reset your cumulative Vegas balance to zero?"),
          value("asked", "/confirmation/confirmLabel", "OK"), value("kept", "/confirmation", nullptr),
          value("kept", "/vegasScore", -94), value("kept", "/vegasScoreCumulative", -94),
          value("kept", "/previousVegasScoreCumulative", -47), value("reset", "/vegasScore", -47),
          value("reset", "/vegasScoreCumulative", -47), value("reset", "/previousVegasScoreCumulative", 0),
          value("reset", "/scoreDisplay", "Score: -47$"), value("closed", "/vegasScore", -47)}},
        {"statistics_won_lost",
         "--debug-deal autocomplete --ads off",
         {value("won", "/currentPopup", "stats"), statsColumn("won", "1Card", {"1", "2", "7645", "0", "203", "01:40"}),
          statsColumn("won", "3Card", {"0", "0", "0", "0", "0", "00:00"}),
          statsColumn("lost", "1Card", {"1", "4", "7645", "0", "203", "01:40"}),
          statsColumn("lost", "3Card", {"0", "0", "0", "0", "0", "00:00"})}},
        {"rate_from_win",
         "--debug-deal autocomplete",
         {value("stars", "/currentPopup", "rate"), value("stars", "/services/ratePanels/stars", true),
          value("stars", "/services/ratePanels/done", false), value("stars", "/grayBackground/alpha", 0.44f),
          value("thanks", "/services/ratePanels/stars", false), value("thanks", "/services/ratePanels/done", true),
          value("thanks", "/currentPopup", "rate"), value("back", "/currentPopup", "win"),
          value("back", "/grayBackground/alpha", 0.0f), element("back", "winPopup", "shown", true),
          element("back", "ratePopup", "shown", false)}},
    };
    // The trace adds the script's name to every failure, since all rows report from the same lines
    // of playAndCheck.
    for (const Flow& flow : cases) {
        SCOPED_TRACE(flow.script);
        playAndCheck(flow);
    }
}

TEST_F(PlayFlowTest, EveryDeveloperDealFitsEveryScreenForBothHands) {
    // A single run covers all combinations: 5 sizes, 2 hands and 4 deals give 40 dumps. The checks
    // are added in the loops because each dump needs the same two.
    Flow flow{"developer_deals_on_screen", "--draw 3", {}};
    for (const char* size : {"1280x720", "720x1280", "1080x2340", "2048x1536", "800x480"})
        for (const char* hand : {"right", "left"})
            for (const char* deal : {"pileplacement", "normalheight", "maxheight", "autocomplete"}) {
                // Must match the names under which the script saves its dumps, for example
                // "1080x2340-left-maxheight". A combination added to these loops needs its dump in
                // the script too.
                const std::string dump = std::string(size) + "-" + hand + "-" + deal;
                flow.checks.push_back(everyCardInTheWindow(dump));
                // Confirms that the script really switched hands; otherwise the window check could
                // pass twice on the same layout. The conversion to std::string makes this a
                // comparison of texts, not of pointers.
                flow.checks.push_back(value(dump, "/isRightHand", std::string(hand) == "right"));
            }
    // Together with the next check this shows that the demanding layouts were really on the table:
    // three cards visible on the waste and a pile of 18. The window check alone would also pass
    // with fewer cards.
    flow.checks.push_back(value("1280x720-left-pileplacement", "/nbVisibleCardOnWaste", 3));
    flow.checks.push_back(count("1280x720-right-maxheight", "/piles/PileTable7", 18));
    playAndCheck(flow);
}

TEST_F(PlayFlowTest, TheWinRecordedAtQuitIsShownAtTheNextStart) {
    fs::path folder;
    // Played directly instead of through playAndCheck, because the folder is needed again for the
    // second run.
    ASSERT_EQ(play({"quit_during_autocomplete", "--debug-deal autocomplete", {}}, folder), 0)
        << readFile(folder / "out.txt");
    // The next start plays in the same folder, so it finds the game saved when the first run quit.
    fs::copy_file(flows / "next_start.txt", folder / "script.txt", fs::copy_options::overwrite_existing);
    // Written out here because play() names the folder after the script and would start with an
    // empty one. The developer deal is left out as well, so the game shown has to come from the
    // data folder.
    const std::string command = "cd '" + folder.string() +
                                "' && '" SOLITAIRE_BINARY
                                "' --headless --seed 1 --data-dir data --script script.txt > out.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(folder / "out.txt");
    const json dump = json::parse(std::ifstream(folder / "out.json"));
    // Integer division: 700000 / 103 is 6796, so the score is 125 + 520 + 6796 = 7441. It is lower
    // than the 7645 of a sweep watched to its end because the clock stands at 103 seconds instead
    // of 100.
    const std::string score = std::to_string(125 + 520 + 700000 / 103);
    // The win must be shown but not booked again: the number of games won stays at 1, and no value
    // is marked as a new best.
    const Check checks[] = {
        value("out", "/gameState", "gamewon"),
        value("out", "/currentPopup", "win"),
        value("out", "/statistics/gamesWon1", 1),
        element("out", "winPopup/Score/Value", "text", score),
        element("out", "winPopup/Time/Value", "text", "01:43"),
        element("out", "winPopup/Moves/Value", "text", "203"),
        element("out", "winPopup/Score/NewBest", "shown", false),
        element("out", "winPopup/Time/NewBest", "shown", false),
        element("out", "winPopup/Moves/NewBest", "shown", false),
    };
    for (const Check& check : checks) EXPECT_EQ(check.read(dump), check.expected) << check.what;
}

// Inside one process, so the game is still there to be asked once the run has ended by quitting.
TEST_F(PlayFlowTest, QuittingDuringAutoCompleteRecordsTheWin) {
    // A plain pointer that owns nothing. It is valid only while the application, which receives
    // the game, is alive.
    const SolitaireGame* host = nullptr;
    app::Application application;
    // The factory writes to the local variable through a reference, so it must not be called after
    // this test has returned.
    application.setGameFactory([&host] {
        auto game = std::make_unique<SolitaireGame>();
        // The address has to be taken before the return, which hands the ownership over.
        host = game.get();
        return game;
    });
    // The arguments start with the first option, without a program name. The data folder lies in
    // this test's own temporary folder, so the records start out empty and a single win sets all
    // the bests.
    const int status = application.run({"--headless", "--seed", "1", "--data-dir", (dir / "data").string(),
                                        "--debug-deal", "autocomplete", "--script",
                                        (flows / "quit_during_autocomplete.txt").string()});
    // Has to be fatal: after a failed run the pointer read next might never have been set.
    ASSERT_EQ(status, 0);
    const GameScript& game = *host->controller();
    // These expectations describe the state after the whole sweep although the run ended in the
    // middle of it: quitting has to finish the remaining moves, not drop them.
    EXPECT_EQ(game.gameState, GameState::gamewon);
    EXPECT_FALSE(game.autoCompleting);
    // The clock stood at 100 s; the last card of the sweep starts 3.06 s in, so the win is booked at 103 s.
    EXPECT_EQ(game.actualTime, 103);
    // The 151 moves on the clock before the sweep plus one for each of the 52 cards, 203 in all.
    EXPECT_EQ(game.move, 151 + 52);
    // Uses the same formula as the test of the next start: 125 + 520 + 6796 = 7441, with the
    // division rounded down.
    EXPECT_EQ(game.score, 125 + 520 + 700000 / 103);
    EXPECT_EQ(game.gamesWon1, 1);
    // Equal to the moves and the time of this game, as it is the first win recorded in this data
    // folder.
    EXPECT_EQ(game.bestMoves1, 203);
    EXPECT_EQ(game.bestTime1, 103);
    EXPECT_EQ(game.currentPopup, GameScript::Popup::none) << "no dialog, no animation";
}

TEST_F(PlayFlowTest, ResetsAskFirstAndAppearanceChoicesSurviveARestart) {
    fs::path folder;
    ASSERT_EQ(play({"settings_resets", "", {}}, folder), 0) << readFile(folder / "out.txt");
    // The dumps follow the order of events: the question is open and the count is still 1, the
    // question is gone and the count is unchanged, and only the later reset brings it to 0. The
    // choices of card faces and background come last.
    const Check checks[] = {
        value("asked", "/confirmation/title", "Reset"),
        value("asked", "/confirmation/confirmLabel", "OK"),
        value("asked", "/confirmation/cancelLabel", "Cancel"),
        value("asked", "/statistics/gamesPlayed1", 1),
        value("kept", "/confirmation", nullptr),
        value("kept", "/statistics/gamesPlayed1", 1),
        value("reset", "/statistics/gamesPlayed1", 0),
        element("reset", "statsPopup/Stats1Card/GamesPlayed", "text", "0"),
        element("reset", "statsPopup/Stats3Card/BestTime", "text", "00:00"),
        value("chosen", "/cardSet", 2),
        value("chosen", "/backgroundSet", 5),
        element("chosen", "customizationPopup/Mask/BackgroundScrollView/Viewport/Content/Background5/Selected", "shown",
                true),
        element("chosen", "customizationPopup/Mask/BackgroundScrollView/Viewport/Content/Background6/Selected", "shown",
                false),
    };
    // Unlike in playAndCheck there is no trace here, so the message carries the name of the dump
    // and the value read.
    for (const Check& check : checks) {
        const json dump = json::parse(std::ifstream(folder / (check.dump + ".json")));
        EXPECT_EQ(check.read(dump), check.expected) << check.dump << ": " << check.what;
    }
    // Overwriting has to be allowed because the first run's script is still there under the same
    // name. The data folder beside it stays untouched.
    fs::copy_file(flows / "settings_next_start.txt", folder / "script.txt", fs::copy_options::overwrite_existing);
    const std::string command = "cd '" + folder.string() +
                                "' && '" SOLITAIRE_BINARY
                                "' --headless --seed 1 --data-dir data --script script.txt > out.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(folder / "out.txt");
    // These values come from a new process, so only what the first run wrote to the data folder
    // can account for them. The zero shows that the reset was saved too and that starting up does
    // not count as a game played.
    const json dump = json::parse(std::ifstream(folder / "out.json"));
    EXPECT_EQ(dump.at("cardSet"), 2);
    EXPECT_EQ(dump.at("backgroundSet"), 5);
    EXPECT_EQ(dump.at("statistics").at("gamesPlayed1"), 0);
}

TEST_F(PlayFlowTest, SettingsSpeakTheDeviceLanguage) {
    // Each locale is paired with the name of the language table it should select; the region after
    // the underscore plays no part in the expected name.
    const std::pair<const char*, const char*> languages[] = {{"en_GB", "en"}, {"fr_FR", "fr"}, {"de_DE", "de"}};
    // Filled by a lambda called on the spot so that the result can be const. The expected texts
    // come from the shipped tables, so rewording a translation does not break this test.
    const json tables = [] {
        json all;
        for (const char* code : {"en", "fr", "de"})
            all[code] = json::parse(
                std::ifstream(fs::path(SOLITAIRE_ASSET_DIR) / "lang" / (std::string(code) + ".json")));
        return all;
    }();
    for (const auto& [locale, code] : languages) {
        SCOPED_TRACE(locale);
        // One folder per language, since all of them play the same script and copy_file refuses to
        // replace an existing file.
        const fs::path folder = dir / (std::string("language-") + code);
        fs::create_directories(folder);
        fs::copy_file(flows / "settings_language.txt", folder / "script.txt");
        // The three variables that take precedence over LANG are cleared, so the settings of the
        // machine running the test cannot decide the language. Written in front of the command,
        // the assignments apply to this one run only.
        const std::string command = "cd '" + folder.string() + "' && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=" + locale +
                                    " '" SOLITAIRE_BINARY
                                    "' --headless --seed 1 --data-dir data --script script.txt > out.txt 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << readFile(folder / "out.txt");
        const json dump = json::parse(std::ifstream(folder / "out.json"));
        const json& table = tables.at(code);
        // Only the reading half of the check is used, so the expected value is a mere filler. An
        // element that is not found yields its "no element" text, which differs from the
        // translation.
        EXPECT_EQ(element("out", "settingsPopupLandscape/Mask/Title/Text", "text", nullptr).read(dump),
                  table.at("SETTINGS"));
        EXPECT_EQ(
            element("out", "settingsPopupLandscape/Mask/ScrollView/Viewport/Content/DrawOption/Title", "text", nullptr)
                .read(dump),
            table.at("DRAW_OPTION"));
        // Taken from the upright dialog while the texts above come from the wide one, so one dump
        // covers both layouts.
        EXPECT_EQ(element("out", "settingsPopupPortrait/Mask/Quit/Text", "text", nullptr).read(dump),
                  table.at("QUIT_BUTTON"));
        // Only the presence of the picture is tested, not its content.
        EXPECT_TRUE(fs::exists(folder / "settings.png"));
    }
}

TEST_F(PlayFlowTest, TheWheelScrollsTheListUnderThePointer) {
    fs::path folder;
    // The flow has no checks of its own because playAndCheck compares exactly, while scroll
    // positions are fractions that need a tolerance.
    ASSERT_EQ(play({"wheel_scrolls_lists", "--deal " + fixedDeal(), {}}, folder), 0) << readFile(folder / "out.txt");
    const std::string settings = "settingsPopupLandscape/Mask/ScrollView";
    // Two notches of 120 units over the 1464 units the settings list can travel; one over the 790 of the faces.
    const struct {
        const char* dump;
        std::string path;
        const char* field;
        // A scroll value of 1 is the top of the list and it falls on the way down. Two notches
        // give 1 - 240 / 1464, about 0.836, and one notch on the faces gives 1 - 120 / 790, about
        // 0.848. The hint is fully visible at the top and gone once the list has moved.
        double expected;
    } checks[] = {
        {"down", settings, "scroll", 1.0 - 240.0 / 1464.0},
        {"down", settings + "/ScrollHint", "alpha", 0.0},
        {"top", settings, "scroll", 1.0},
        {"top", settings + "/ScrollHint", "alpha", 1.0},
        {"outside", settings, "scroll", 1.0},
        {"faces", "customizationPopup/Mask/FrontScrollView", "scroll", 1.0 - 120.0 / 790.0},
    };
    for (const auto& c : checks) {
        const json dump = json::parse(std::ifstream(folder / (std::string(c.dump) + ".json")));
        const json read = element(c.dump, c.path, c.field, nullptr).read(dump);
        // An element that is not found is reported as a text, and converting that to a number
        // would throw. Stopping here instead puts the path and the answer into the message.
        ASSERT_TRUE(read.is_number()) << c.dump << ": " << c.path << " " << read;
        EXPECT_NEAR(read.get<double>(), c.expected, 1e-4) << c.dump << ": " << c.path << " " << c.field;
    }
}

TEST_F(PlayFlowTest, TheKeyboardWalksAndPressesTheControlsOfTheDialogInFront) {
    fs::path folder;
    ASSERT_EQ(play({"tab_focus", "--deal " + fixedDeal(), {}}, folder), 0) << readFile(folder / "out.txt");
    // The full path including the canvas, because that is the form in which the dump names the
    // focused control.
    const std::string drawRows = "Canvas/settingsPopupLandscape/Mask/ScrollView/Viewport/Content/DrawOption/";
    // Follows the focus step by step: none when the dialog opens, then on a button, and none again
    // once the dialog is answered. In the last dump the focus has moved to OneCard while the
    // choice is still 3, so moving the focus alone must not press anything.
    const Check checks[] = {
        value("asked", "/currentPopup", "quit"),
        value("asked", "/keyboardFocus", nullptr),
        value("focused", "/keyboardFocus", "Canvas/quitPopup/NO"),
        value("answered", "/currentPopup", "none"),
        value("answered", "/keyboardFocus", nullptr),
        value("chosen", "/keyboardFocus", drawRows + "ThreeCards"),
        value("chosen", "/cardsToDrawNext", 3),
        value("back", "/keyboardFocus", drawRows + "OneCard"),
        value("back", "/cardsToDrawNext", 3),
    };
    for (const Check& check : checks) {
        const json dump = json::parse(std::ifstream(folder / (check.dump + ".json")));
        EXPECT_EQ(check.read(dump), check.expected) << check.dump << ": " << check.what;
    }
}

// In every shipped language: the new-best markers keep their full size, and the labels that belong together
// (the bar's captions, the settings' explanations) are drawn at one size.
TEST_F(PlayFlowTest, LabelsThatBelongTogetherShareOneSizeInEveryLanguage) {
    // Returns -1 for an element that is absent and 0 for one without a text size. Both lie below
    // every size accepted further down.
    const auto pixelsOf = [](const json& dump, const std::string& path) {
        for (const json& e : dump.at("interface"))
            if (e.at("path") == "Canvas/" + path) return e.value("textPixels", 0);
        return -1;
    };
    const std::string content = "settingsPopupLandscape/Mask/ScrollView/Viewport/Content/";
    // The first entry sets the size that the others are compared with; each row holds its
    // explanation in a child named UnderText.
    const std::vector<std::string> explanations = {"DrawOption/OneCard",
                                                   "DrawOption/ThreeCards",
                                                   "LayoutStyle/RightHanded",
                                                   "LayoutStyle/LeftHanded",
                                                   "Sounds",
                                                   "ScoringMode/Standard",
                                                   "ScoringMode/Vegas",
                                                   "ScoringMode/VegasCumulative"};
    // Goes through the folder itself instead of a fixed list, so a language added to the assets is
    // tested without a change here.
    for (const auto& table : fs::directory_iterator(fs::path(SOLITAIRE_ASSET_DIR) / "lang")) {
        // The file name without its ending is the language code: fr.json gives "fr", and the
        // program is then started with LANG=fr_XX.UTF-8.
        const std::string code = table.path().stem().string();
        SCOPED_TRACE(code);
        const fs::path folder = dir / ("sizes-" + code);
        fs::create_directories(folder);
        fs::copy_file(flows / "text_sizes.txt", folder / "script.txt");
        const std::string command = "cd '" + folder.string() + "' && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=" + code +
                                    "_XX.UTF-8 '" SOLITAIRE_BINARY
                                    "' --headless --seed 1 --data-dir data --debug-deal autocomplete --ads off "
                                    "--script script.txt > out.txt 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << readFile(folder / "out.txt");
        // One run writes two dumps: the win dialog for the markers, and the settings for both the
        // explanations and the bar's captions.
        const json won = json::parse(std::ifstream(folder / "win.json"));
        for (const char* row : {"Score", "Time", "Moves"})
            EXPECT_EQ(pixelsOf(won, std::string("winPopup/") + row + "/NewBest"), 18) << row;

        const json settings = json::parse(std::ifstream(folder / "settings.json"));
        // The lower bound does more than demand readable text. If no explanation were found, all
        // would read -1 and agree with each other, and only this bound would notice.
        const int explained = pixelsOf(settings, content + explanations[0] + "/UnderText");
        EXPECT_GE(explained, 11);
        for (const std::string& row : explanations)
            EXPECT_EQ(pixelsOf(settings, content + row + "/UnderText"), explained) << row;
        // Works the same way for the bar: the caption of the settings button is the reference for
        // the other four, and the bound of 10 keeps them from agreeing on a missing label.
        const int caption = pixelsOf(settings, "panelLandscape/SettingsButton/Text");
        EXPECT_GE(caption, 10);
        for (const char* button : {"ScoresButton", "HintButton", "UndoButton", "NewGameButton"})
            EXPECT_EQ(pixelsOf(settings, std::string("panelLandscape/") + button + "/Text"), caption) << button;
    }
}
