/*
 * Builds a foundation whose marker shows its own image instead of the shared one.
 */
#include "cards/pileSuit.h"

#include <utility>

pileSuit::pileSuit(CardTable& game, engine::Vec3 position, std::string name, const std::string& tex, Suit suit)
    : Pile(game, position, std::move(name)), suit_(suit) {
    setOwnTexture("Textures/" + tex);
}
