// Earlier shapes of the saved classes, for files of old game versions: the binder writes them under the
// current class names, so the files look exactly like those the old game wrote.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;
using System.Text.RegularExpressions;

[Serializable]
public struct SerializableCard150
{
    public bool frontVisible;
    public Vector3Serializer destinationPosition;
    public Vector3Serializer previousPosition;
    public float yDiff;
    public float xDiff;
    public int suit;
    public int rang;
}

[Serializable]
public abstract class Move150
{
    public int score;
    public int vegasScore;
}

[Serializable]
public class MoveDeck150 : Move150
{
    public int nbCards;
    public int nbVisibleCards;
}

[Serializable]
public class MoveFromTo150 : Move150
{
    public string fromName;
    public string toName;
    public int nbCards;
    public int nbVisibleCards;
    public bool needUnflip;
}

// Version 150: no undo count, hand, game code, no-more-moves flags or appearance sets.
[Serializable]
public class GameData150
{
    public List<SerializableCard150> deckPile;
    public List<SerializableCard150> wastePile;
    public List<SerializableCard150>[] tablePile = new List<SerializableCard150>[7];
    public List<SerializableCard150>[] suitPile = new List<SerializableCard150>[4];
    public List<Move150> moveList = new List<Move150>();
    public bool isGameWon;
    public int score;
    public int move;
    public int actualTime;
    public int scoreTime;
    public float timer;
    public int undo;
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
}

// Version 161: has the undo count, hand and game code, and card sets per card; still no no-more-moves
// flags or appearance sets.
[Serializable]
public class GameData161
{
    public List<SerializableCard> deckPile;
    public List<SerializableCard> wastePile;
    public List<SerializableCard>[] tablePile = new List<SerializableCard>[7];
    public List<SerializableCard>[] suitPile = new List<SerializableCard>[4];
    public List<Move150> moveList = new List<Move150>();
    public bool isGameWon;
    public string gameCode;
    public int score;
    public int move;
    public int actualTime;
    public int scoreTime;
    public float timer;
    public int undo;
    public int undoMoveCount;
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
    public bool isRightHand;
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
}

// Writes the old classes under the names the old game used (the version suffix dropped everywhere,
// generic arguments included).
public class OldNamesBinder : SerializationBinder
{
    static readonly Regex Suffix = new Regex(@"\b(GameData|SerializableCard|Move\w*?)(150|161)\b");

    public override void BindToName(Type type, out string assemblyName, out string typeName)
    {
        assemblyName = null;
        string renamed = Suffix.Replace(type.FullName, "$1");
        typeName = renamed == type.FullName ? null : renamed;
    }

    public override Type BindToType(string assemblyName, string typeName)
    {
        return null;
    }
}
