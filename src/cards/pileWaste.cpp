/*
 * Gives the waste's marker an image on its own material.
 */
#include "cards/pileWaste.h"

#include <utility>

pileWaste::pileWaste(CardTable& game, engine::Vec3 position, std::string name) : Pile(game, position, std::move(name)) {
    setOwnTexture("Textures/frame1");
}
