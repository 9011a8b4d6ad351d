// The interop helper's text form of a saved game, for comparing what the standard formatter read with ours.
#pragma once

#include <bit>
#include <cstdio>
#include <sstream>
#include <string>
#include <variant>

#include "persistence/GameData.h"

namespace gamedata_text {

using namespace persistence;

// The interop helper's text form of a saved game (tools/interop/GameDump.cs), line for line.
class GameText {
public:
    // Builds the text by appending to `out_`, which is not cleared at the start, so a second call
    // on the same object returns the first game's text followed by the second's. The order of the
    // calls below is the order of the lines, so a field added or moved here shifts the text
    // against the helper's.
    std::string of(const GameData& g) {
        cards("deckPile", g.deckPile);
        cards("wastePile", g.wastePile);
        piles("tablePile", g.tablePile);
        piles("suitPile", g.suitPile);
        // The capacity comes from `storageOf`, not from the item count, so two lists holding equal
        // items still differ in the text if their storage differs.
        line("moveList count=" + std::to_string(g.moveList.items.size()) +
             " capacity=" + std::to_string(storageOf(g.moveList)));
        for (std::size_t i = 0; i < g.moveList.items.size(); ++i) {
            // The generic lambda lets overload resolution choose the `move` for whichever kind of
            // move the variant holds. A new kind without its own overload stops this from
            // compiling.
            line("moveList[" + std::to_string(i) + "] " +
                 std::visit([this](const auto& m) { return move(m); }, g.moveList.items[i]));
        }
        line("isGameWon=" + b(g.isGameWon));
        line("gameCode=" + g.gameCode);
        ints({{"score", g.score}, {"move", g.move}, {"actualTime", g.actualTime}, {"scoreTime", g.scoreTime}});
        line("timer=" + f(g.timer));
        ints({{"undo", g.undo},
              {"undoMoveCount", g.undoMoveCount},
              {"vegasScore", g.vegasScore},
              {"vegasScoreCumulative", g.vegasScoreCumulative},
              {"previousVegasScoreCumulative", g.previousVegasScoreCumulative}});
        bools({{"vegasScoring", g.vegasScoring},
               {"vegasScoringNext", g.vegasScoringNext},
               {"vegasCumulative", g.vegasCumulative},
               {"vegasCumulativeNext", g.vegasCumulativeNext}});
        ints({{"vegasWaste", g.vegasWaste}, {"nbHiddenCards", g.nbHiddenCards}});
        line("cardHideYSpacePortrait=" + f(g.cardHideYSpacePortrait));
        line("cardHideYSpaceLandScape=" + f(g.cardHideYSpaceLandScape));
        bools({{"firstMove", g.firstMove}, {"needFirstInit", g.needFirstInit}});
        // The state goes out as its number, since `ints` takes only 32-bit integers.
        ints({{"gameState", static_cast<std::int32_t>(g.gameState)},
              {"nbVisibleCardOnWaste", g.nbVisibleCardOnWaste},
              {"cardsToDraw", g.cardsToDraw},
              {"cardsToDrawNext", g.cardsToDrawNext}});
        bools({{"isRightHand", g.isRightHand}, {"soundOn", g.soundOn}});
        ints({{"gamesWon1", g.gamesWon1},
              {"gamesPlayed1", g.gamesPlayed1},
              {"bestScore1", g.bestScore1},
              {"bestVegasScore1", g.bestVegasScore1},
              {"bestMoves1", g.bestMoves1},
              {"bestTime1", g.bestTime1},
              {"gamesWon3", g.gamesWon3},
              {"gamesPlayed3", g.gamesPlayed3},
              {"bestScore3", g.bestScore3},
              {"bestVegasScore3", g.bestVegasScore3},
              {"bestMoves3", g.bestMoves3},
              {"bestTime3", g.bestTime3},
              {"currentVersion", g.currentVersion}});
        bools({{"possibleNoMoreMove", g.possibleNoMoreMove}, {"noMoreMove", g.noMoreMove}});
        ints({{"backSet", g.backSet}, {"cardSet", g.cardSet}, {"backgroundSet", g.backgroundSet}});
        return out_.str();
    }

private:
    static std::string b(bool v) { return v ? "true" : "false"; }
    // Writes the bits of the float as eight hex digits, so no decimal rounding can hide a
    // difference: 1.0f gives 3F800000, and 0.0f and -0.0f give 00000000 and 80000000. Eight digits
    // and the terminator fit easily in the buffer.
    static std::string f(float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%08X", std::bit_cast<std::uint32_t>(v));
        return text;
    }
    // An absent position reads `null`, which keeps it apart from a present one at the origin,
    // (00000000,00000000,00000000).
    static std::string v(const std::optional<Vector3Serializer>& p) {
        return p ? "(" + f(p->x) + "," + f(p->y) + "," + f(p->z) + ")" : "null";
    }
    void line(const std::string& text) { out_ << text << '\n'; }
    void ints(std::initializer_list<std::pair<const char*, std::int32_t>> values) {
        for (const auto& [name, value] : values) line(std::string(name) + "=" + std::to_string(value));
    }
    // Kept apart from `ints`, where a bool would convert silently and print as 1 or 0 instead of
    // true or false.
    void bools(std::initializer_list<std::pair<const char*, bool>> values) {
        for (const auto& [name, value] : values) line(std::string(name) + "=" + b(value));
    }
    // `name` prefixes each line, so a card can be traced to its pile and index. An empty list
    // still gives its count line, with no card lines after it.
    void cards(const std::string& name, const CardList& list) {
        line(name + " count=" + std::to_string(list.items.size()) + " capacity=" + std::to_string(storageOf(list)));
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const SerializableCard& c = list.items[i];
            line(name + "[" + std::to_string(i) + "] frontVisible=" + b(c.frontVisible) +
                 " destinationPosition=" + v(c.destinationPosition) + " previousPosition=" + v(c.previousPosition) +
                 " yDiff=" + f(c.yDiff) + " xDiff=" + f(c.xDiff) + " cardSet=" + std::to_string(c.cardSet) +
                 " backSet=" + std::to_string(c.backSet) + " suit=" + std::to_string(c.suit) +
                 " rang=" + std::to_string(c.rang));
        }
    }
    // N is deduced from the array's type. Each pile passes its indexed name on to `cards`, so the
    // first card of the third table pile starts its line with `tablePile[2][0]`.
    template <std::size_t N>
    void piles(const std::string& name, const std::array<CardList, N>& piles) {
        line(name + " length=" + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) cards(name + "[" + std::to_string(i) + "]", piles[i]);
    }
    // The fields shared by the moves, put last on the line by each `move` overload. The leading
    // space separates them from what comes before.
    static std::string base(const SavedMoveBase& m) {
        return " score=" + std::to_string(m.score) + " vegasScore=" + std::to_string(m.vegasScore) +
               " possibleNoMoreMove=" + b(m.possibleNoMoreMove) + " noMoreMove=" + b(m.noMoreMove);
    }
    static std::string move(const SavedMoveDeck& m) {
        return "MoveDeck nbCards=" + std::to_string(m.nbCards) + " nbVisibleCards=" + std::to_string(m.nbVisibleCards) +
               base(m);
    }
    // Same fields as `MoveDeck`, so only the leading word tells the two kinds apart in the text.
    static std::string move(const SavedMoveTurnDeck& m) {
        return "MoveTurnDeck nbCards=" + std::to_string(m.nbCards) +
               " nbVisibleCards=" + std::to_string(m.nbVisibleCards) + base(m);
    }
    // Names go in unquoted, so an empty `fromName` shows as `fromName=` with the space before
    // `toName` right after it.
    static std::string move(const SavedMoveFromTo& m) {
        return "MoveFromTo fromName=" + m.fromName + " toName=" + m.toName + " nbCards=" + std::to_string(m.nbCards) +
               " nbVisibleCards=" + std::to_string(m.nbVisibleCards) + " needUnflip=" + b(m.needUnflip) + base(m);
    }
    static std::string move(const SavedMoveTurnCard& m) { return "MoveTurnCard cardName=" + m.cardName + base(m); }

    std::ostringstream out_;
};

// Uses a new `GameText` for each call, so the text of one game never runs into another's.
inline std::string textOf(const GameData& data) { return GameText().of(data); }

}  // namespace gamedata_text
