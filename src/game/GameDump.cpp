// The automation state dump of the table: counters, piles, markers and cards by name.
#include <nlohmann/json.hpp>

#include "cards/Card.h"
#include "cards/CardTouch.h"
#include "cards/Pile.h"
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "game/SolverController.h"

namespace {

nlohmann::json vec(const engine::Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// The "pos" entry is where the object stands at this moment and "dest" is the card's stored
// destination, so the two can differ while a card is in flight. A card without a drag handler is
// reported as not touchable rather than causing a failure.
nlohmann::json cardState(const Card& card) {
    const CardTouch* handler = card.dragHandler();
    return {{"id", card.stringId},
            {"name", card.objectName()},
            {"faceUp", card.isVisible()},
            {"pos", vec(card.gameobject->position())},
            {"dest", vec(card.destinationPosition)},
            {"touchable", handler && handler->touchable}};
}

}  // namespace

// The names stand in the order of the Popup enumerators, whose values index the table: none is 0,
// win is 9 and quit is 14. An enumerator added in the middle needs its name at the same place, and
// one added at the end without a name would read past the table.
const char* GameScript::popupName(Popup popup) {
    static const char* const names[] = {"none",   "newgame",     "autocomplete", "settings",         "undo",
                                        "stats",  "scoring",     "rate",         "rateFromSettings", "win",
                                        "update", "information", "nomoremove",   "customization",    "quit"};
    return names[static_cast<int>(popup)];
}

// Reads the live values at the moment of the call and changes nothing, so it may be taken in the
// middle of a deal; "distributing" and the cards' two positions then show how far it has come.
nlohmann::json GameScript::dumpState() const {
    // Created as objects explicitly, because a default json value is null and would be written
    // that way if there were no piles.
    nlohmann::json piles = nlohmann::json::object();
    nlohmann::json markers = nlohmann::json::object();
    for (const auto& pile : pileList) {
        nlohmann::json list = nlohmann::json::array();
        // The cards keep their order within the pile. The list is made as an array up front so
        // that an empty pile shows as [] and not as null.
        for (const Card* card : pile->cards) list.push_back(cardState(*card));
        piles[pile->getPileName()] = std::move(list);
        // The marker is the pile's own position, reported even when no card lies on it. Both
        // objects are keyed by pile name, so the names must differ or a later pile would replace
        // an earlier one.
        markers[pile->getPileName()] = vec(pile->position());
    }
    // This is the order of the deal, not of the table: moving cards between piles leaves cardList
    // alone. Joined together, the ids give the text that buildGameCode returns.
    nlohmann::json order = nlohmann::json::array();
    for (const auto& card : cardList) order.push_back(card->stringId);
    // A braced list whose entries are all pairs starting with a string becomes a json object. An
    // entry of another shape would silently turn the whole list into an array. The piles and
    // markers are moved in and must not be used afterwards.
    nlohmann::json state = {
        {"gameCode", gameCode},
        {"gameState", gameStateName(gameState)},
        {"distributing", distributing},
        {"gameDataLoaded", gameDataLoaded},
        {"firstMove", firstMove},
        {"timer", timer},
        {"timerInterval", timerInterval},
        {"cardsToDraw", cardsToDraw},
        {"cardsToDrawNext", cardsToDrawNext},
        {"nbHiddenCards", nbHiddenCards},
        {"nbVisibleCardOnWaste", nbVisibleCardOnWaste},
        {"undo", undo},
        {"redrawAllowed", redrawAllowed},
        {"HDCards", HDCards},
        {"cardSet", cardSet},
        {"backSet", backSet},
        {"backgroundSet", backgroundSet},
        {"needFirstInit", needFirstInit},
        {"cardList", order},
        {"score", score},
        {"move", move},
        {"actualTime", actualTime},
        {"scoreTime", scoreTime},
        {"vegasScore", vegasScore},
        {"vegasScoreCumulative", vegasScoreCumulative},
        {"previousVegasScoreCumulative", previousVegasScoreCumulative},
        {"vegasScoring", vegasScoring},
        {"vegasCumulative", vegasCumulative},
        {"vegasScoringNext", vegasScoringNext},
        {"vegasCumulativeNext", vegasCumulativeNext},
        {"vegasWaste", vegasWaste},
        {"noMoreMove", noMoreMove},
        {"possibleNoMoreMove", possibleNoMoreMove},
        {"vegasWarningActivated", vegasWarningActivated},
        {"isGameWon", isGameWon},
        {"undoMoveCount", undoMoveCount},
        {"gamesPlayed1", gamesPlayed1},
        {"gamesPlayed3", gamesPlayed3},
        {"scoreDisplay", scoreText},
        {"moveDisplay", moveText},
        {"timeDisplay", timeText},
        {"screenWidth", screenWidth},
        {"screenHeight", screenHeight},
        {"landscape", landscape},
        {"isRightHand", isRightHand},
        {"cardHideYSpace", cardHideYSpace},
        {"cardVisibleYSpace", cardVisibleYSpace},
        {"cardWasteXSpace", cardWasteXSpace},
        {"cardHideYSpaceLandScape", cardHideYSpaceLandScape},
        {"cardHideYSpacePortrait", cardHideYSpacePortrait},
        {"topSpaceLandscape", topSpaceLandscape},
        {"isTopSpaceManual", isTopSpaceManual},
        {"density", density},
        {"OSVersion", OSVersion},
        {"pileGenerated", pileGenerated},
        {"soundOn", soundOn},
        {"orthographicSize", engine_.camera().orthographicSize()},
        {"currentPopup", popupName(currentPopup)},
        {"timeScale", engine_.clock().timeScale()},
        {"piles", std::move(piles)},
        {"markers", std::move(markers)},
    };
    addRulesState(state);
    addWinState(state);
    addDialogState(state);
    solver->addState(state);
    streaks.addState(state);
    // The daily values go under the single key "daily", apart from the flat keys above.
    addDailyState(state);
    return state;
}
