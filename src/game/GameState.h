// The phases of a game; only playing and gamewon are ever entered.
#pragma once

enum class GameState { playing = 0, pausing = 1, gameover = 2, gamewon = 3 };

// The name the state dump and the logs use ("playing", ...).
const char* gameStateName(GameState state);
