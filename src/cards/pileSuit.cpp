#include "cards/pileSuit.h"

#include <utility>

pileSuit::pileSuit(GameScript& game, engine::Vec3 position, std::string name, const std::string& tex, Suit suit)
    : Pile(game, position, std::move(name)), suit_(suit) {
    setOwnTexture("Textures/" + tex);
}
