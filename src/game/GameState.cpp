/*
 * Gives each phase fixed text; a number outside the enum comes out as "playing".
 */
#include "game/GameState.h"

const char* gameStateName(GameState state) {
    switch (state) {
    case GameState::playing: return "playing";
    case GameState::pausing: return "pausing";
    case GameState::gameover: return "gameover";
    case GameState::gamewon: return "gamewon";
    }
    return "playing";
}
