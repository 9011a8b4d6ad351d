/*
 * Helpers on the saved game record: the slot count a list is written with, the resetting of fields
 * that come from an older version, and the number of cards over all piles.
 */
#include "persistence/GameData.h"

#include <algorithm>
#include <bit>

namespace persistence {

std::int32_t storageOf(std::size_t count, std::optional<std::int32_t> capacity) {
    // Counts 1 to 4 give 4, 5 gives 8 and 9 gives 16; a stored capacity of 2 with 5 items gives 5.
    std::int32_t grown = count == 0 ? 0 : static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(count)));
    return std::max(capacity.value_or(grown), static_cast<std::int32_t>(count));
}

void applyVersionFixups(GameData& data) {
    if (data.currentVersion == kGameDataVersion) {
        return;
    }
    if (data.currentVersion < 160) {
        data.undoMoveCount = 0;
        data.isRightHand = true;
        data.gameCode.clear();
    }
    // A version below 160 passes through both blocks, 160 and 161 only through this one.
    if (data.currentVersion <= 161) {
        data.possibleNoMoreMove = false;
        data.noMoreMove = false;
        data.backSet = 1;
        data.cardSet = 1;
        data.backgroundSet = 1;
    }
}

namespace {

template <typename Visit>
void forEachPile(const GameData& data, Visit visit) {
    visit("deckPile", data.deckPile);
    visit("wastePile", data.wastePile);
    for (std::size_t i = 0; i < data.tablePile.size(); ++i) {
        visit("tablePile[" + std::to_string(i) + "]", data.tablePile[i]);
    }
    for (std::size_t i = 0; i < data.suitPile.size(); ++i) {
        visit("suitPile[" + std::to_string(i) + "]", data.suitPile[i]);
    }
}

}  // namespace

std::size_t cardCount(const GameData& data) {
    std::size_t count = 0;
    forEachPile(data, [&count](const std::string&, const CardList& pile) { count += pile.items.size(); });
    return count;
}

}  // namespace persistence
