// The player's choices in force and for the next deal: draw and scoring modes, appearance sets and sound.
#pragma once

struct GameSettings {
    int cardsToDraw = 1;
    int cardsToDrawNext = 1;
    bool redrawAllowed = true;
    int cardSet = 1;
    int backSet = 1;
    int backgroundSet = 6;
    bool soundOn = true;
    bool vegasScoring = false;
    bool vegasCumulative = false;
    bool vegasScoringNext = false;
    bool vegasCumulativeNext = false;
};
