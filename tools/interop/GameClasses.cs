// The game's saved classes exactly as the game assembly declares them, so the standard formatter writes and reads
// the same records the game's own files hold. Built with V150 or V161 defined, they take the shapes of those
// older game versions; in the current shape the members older files lack are marked optional.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

public enum GameState { playing = 0, pausing = 1, gameover = 2, gamewon = 3 }

[Serializable]
public class Vector3Serializer
{
    public float x;
    public float y;
    public float z;

    public Vector3Serializer(float x, float y, float z)
    {
        this.x = x;
        this.y = y;
        this.z = z;
    }
}

[Serializable]
public struct SerializableCard
{
    public bool frontVisible;
    public Vector3Serializer destinationPosition;
    public Vector3Serializer previousPosition;
    public float yDiff;
    public float xDiff;
#if !V150
    [OptionalField] public int cardSet;
    [OptionalField] public int backSet;
#endif
    public int suit;
    public int rang;
}

[Serializable]
public abstract class Move
{
    public int score;
    public int vegasScore;
#if !V150 && !V161
    [OptionalField] public bool possibleNoMoreMove;
    [OptionalField] public bool noMoreMove;
#endif
}

[Serializable]
public class MoveDeck : Move
{
    public int nbCards;
    public int nbVisibleCards;
}

[Serializable]
public class MoveTurnDeck : Move
{
    public int nbCards;
    public int nbVisibleCards;
}

[Serializable]
public class MoveFromTo : Move
{
    public string fromName;
    public string toName;
    public int nbCards;
    public int nbVisibleCards;
    public bool needUnflip;
}

[Serializable]
public class MoveTurnCard : Move
{
    public string cardName;
}

[Serializable]
public class GameData
{
    public List<SerializableCard> deckPile;
    public List<SerializableCard> wastePile;
    public List<SerializableCard>[] tablePile = new List<SerializableCard>[7];
    public List<SerializableCard>[] suitPile = new List<SerializableCard>[4];
    public List<Move> moveList = new List<Move>();
    public bool isGameWon;
#if !V150
    [OptionalField] public string gameCode;
#endif
    public int score;
    public int move;
    public int actualTime;
    public int scoreTime;
    public float timer;
    public int undo;
#if !V150
    [OptionalField] public int undoMoveCount;
#endif
    public int vegasScore;
    public int vegasScoreCumulative;
    public int previousVegasScoreCumulative;
    public bool vegasScoring;
    public bool vegasScoringNext;
    public bool vegasCumulative;
    public bool vegasCumulativeNext;
    public int vegasWaste;
    public int nbHiddenCards;
    public float cardHideYSpacePortrait;
    public float cardHideYSpaceLandScape;
    public bool firstMove;
    public bool needFirstInit;
    public GameState gameState;
    public int nbVisibleCardOnWaste;
    public int cardsToDraw;
    public int cardsToDrawNext;
#if !V150
    [OptionalField] public bool isRightHand;
#endif
    public bool soundOn;
    public int gamesWon1;
    public int gamesPlayed1;
    public int bestScore1;
    public int bestVegasScore1;
    public int bestMoves1;
    public int bestTime1;
    public int gamesWon3;
    public int gamesPlayed3;
    public int bestScore3;
    public int bestVegasScore3;
    public int bestMoves3;
    public int bestTime3;
    public int currentVersion;
#if !V150 && !V161
    [OptionalField] public bool possibleNoMoreMove;
    [OptionalField] public bool noMoreMove;
    [OptionalField] public int backSet;
    [OptionalField] public int cardSet;
    [OptionalField] public int backgroundSet;
#endif
}
