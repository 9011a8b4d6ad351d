// The game states the interop tests exchange. The fresh deal is rebuilt the same way by the C++ tests
// (tests/GameDataCases.h), so both sides must keep these formulas in step.
using System;
using System.Collections.Generic;
using System.Text;

public static class GameCases
{
    public static int DealOrder(int i) { return (i * 17 + 5) % 52; }

    public static SerializableCard Card(int id, bool up, int column, int pos)
    {
        var c = new SerializableCard();
        c.frontVisible = up;
        c.destinationPosition = new Vector3Serializer(column * 1.25f, -0.25f * pos, -0.01f * (pos + 1));
        c.previousPosition = new Vector3Serializer(column * 1.25f, 2.5f, -0.01f * (pos + 1));
        c.yDiff = -0.25f * pos;
        c.xDiff = 0f;
        c.cardSet = 2;
        c.backSet = 5;
        c.suit = id / 13;
        c.rang = id % 13 + 1;
        return c;
    }

    static string CodeOf(int count)
    {
        var code = new StringBuilder();
        for (int i = 0; i < count; i++)
            code.Append((DealOrder(i) + 1).ToString("00"));
        return code.ToString();
    }

    static void SetFields(GameData g)
    {
        g.isGameWon = false;
        g.score = 0;
        g.move = 0;
        g.actualTime = 0;
        g.scoreTime = 0;
        g.timer = 0f;
        g.undo = 5;
        g.undoMoveCount = 0;
        g.vegasScore = -52;
        g.vegasScoreCumulative = -52;
        g.previousVegasScoreCumulative = 0;
        g.vegasScoring = false;
        g.vegasScoringNext = false;
        g.vegasCumulative = false;
        g.vegasCumulativeNext = false;
        g.vegasWaste = 0;
        g.nbHiddenCards = 21;
        g.cardHideYSpacePortrait = 0.12f;
        g.cardHideYSpaceLandScape = 0.085f;
        g.firstMove = false;
        g.needFirstInit = false;
        g.gameState = GameState.playing;
        g.nbVisibleCardOnWaste = 0;
        g.cardsToDraw = 1;
        g.cardsToDrawNext = 3;
        g.isRightHand = true;
        g.soundOn = true;
        g.gamesWon1 = 3;
        g.gamesPlayed1 = 10;
        g.bestScore1 = 4200;
        g.bestVegasScore1 = 12;
        g.bestMoves1 = 97;
        g.bestTime1 = 245;
        g.gamesWon3 = 1;
        g.gamesPlayed3 = 4;
        g.bestScore3 = 3100;
        g.bestVegasScore3 = -20;
        g.bestMoves3 = 130;
        g.bestTime3 = 400;
        g.currentVersion = 17064;
        g.possibleNoMoreMove = false;
        g.noMoreMove = false;
        g.backSet = 5;
        g.cardSet = 2;
        g.backgroundSet = 7;
    }

    // A new deal as SaveGameData stores it: fresh lists filled card by card.
    public static GameData Fresh(int deckCards)
    {
        var g = new GameData();
        g.deckPile = new List<SerializableCard>();
        g.wastePile = new List<SerializableCard>();
        for (int t = 0; t < 7; t++) g.tablePile[t] = new List<SerializableCard>();
        for (int s = 0; s < 4; s++) g.suitPile[s] = new List<SerializableCard>();
        int k = 0;
        for (int t = 0; t < 7; t++)
            for (int pos = 0; pos <= t; pos++)
                g.tablePile[t].Add(Card(DealOrder(k++), pos == t, t, pos));
        for (int pos = 0; pos < deckCards; pos++)
            g.deckPile.Add(Card(DealOrder(k++), false, 8, pos));
        SetFields(g);
        g.gameCode = CodeOf(52);
        return g;
    }

    static Move Deck(int nbCards, int nbVisible)
    {
        return new MoveDeck { nbCards = nbCards, nbVisibleCards = nbVisible };
    }

    static Move FromTo(string from, string to, int nbCards, int nbVisible, bool unflip, int score, int vegas)
    {
        return new MoveFromTo { fromName = from, toName = to, nbCards = nbCards, nbVisibleCards = nbVisible,
                                needUnflip = unflip, score = score, vegasScore = vegas };
    }

    // A game under way, with every kind of undo record and one undo already taken.
    public static GameData MidGame()
    {
        var g = Fresh(24);
        for (int i = 0; i < 3; i++)
        {
            var c = g.deckPile[g.deckPile.Count - 1];
            g.deckPile.RemoveAt(g.deckPile.Count - 1);
            c.frontVisible = true;
            g.wastePile.Add(c);
        }
        var top = g.tablePile[6][6];
        g.tablePile[6].RemoveAt(6);
        g.suitPile[0].Add(top);
        g.moveList.Add(Deck(3, 0));
        g.moveList.Add(FromTo("PileWaste", "PileTable3", 1, 3, false, 5, 0));
        g.moveList.Add(FromTo("PileTable6", "PileDiamond", 1, 2, true, 15, 0));
        g.moveList.Add(new MoveTurnDeck { nbCards = 3, nbVisibleCards = 2, possibleNoMoreMove = true });
        g.moveList.Add(new MoveTurnCard { cardName = "2_7", score = 5 });
        g.moveList.Add(FromTo("PileWaste", "PileDiamond", 1, 1, false, 0, 5));
        g.moveList.Add(FromTo("PileTable3", "PileTable1", 3, 1, true, 5, 0));
        g.moveList.RemoveAt(g.moveList.Count - 1);
        g.moveList.Add(Deck(1, 3));
        g.score = 35;
        g.move = 9;
        g.actualTime = 83;
        g.scoreTime = 3;
        g.timer = 0.6f;
        g.undoMoveCount = 1;
        g.vegasScore = -47;
        g.vegasScoreCumulative = -47;
        g.nbHiddenCards = 20;
        g.firstMove = true;
        g.nbVisibleCardOnWaste = 2;
        g.cardsToDraw = 3;
        g.cardsToDrawNext = 1;
        g.possibleNoMoreMove = true;
        return g;
    }

    // A game saved after its win: every other pile empty, foundations king first.
    public static GameData Won()
    {
        var g = new GameData();
        g.deckPile = new List<SerializableCard>();
        g.wastePile = new List<SerializableCard>();
        for (int t = 0; t < 7; t++) g.tablePile[t] = new List<SerializableCard>();
        for (int s = 0; s < 4; s++)
        {
            g.suitPile[s] = new List<SerializableCard>();
            for (int r = 13; r >= 1; r--)
                g.suitPile[s].Add(Card(s * 13 + r - 1, true, 9 + s, 13 - r));
        }
        SetFields(g);
        g.gameCode = CodeOf(52);
        g.moveList.Add(FromTo("PileTable2", "PileClub", 1, 0, false, 10, 0));
        g.moveList.Add(FromTo("PileTable1", "PileSpade", 1, 0, false, 10, 0));
        g.isGameWon = true;
        g.gameState = GameState.gamewon;
        g.score = 7312;
        g.move = 141;
        g.actualTime = 312;
        g.nbHiddenCards = 0;
        g.gamesWon1 = 4;
        g.bestMoves1 = 97;
        return g;
    }

    // Lists made with room to spare: slots past the count hold empty cards and null records.
    public static GameData Capacity()
    {
        var g = new GameData();
        g.deckPile = new List<SerializableCard>(40);
        g.wastePile = new List<SerializableCard>(10);
        for (int t = 0; t < 7; t++) g.tablePile[t] = new List<SerializableCard>(13);
        for (int s = 0; s < 4; s++) g.suitPile[s] = new List<SerializableCard>(s);
        int k = 0;
        for (int t = 0; t < 7; t++)
            for (int pos = 0; pos < t; pos++)
                g.tablePile[t].Add(Card(DealOrder(k++), pos == t - 1, t, pos));
        for (int pos = 0; pos < 26; pos++)
            g.deckPile.Add(Card(DealOrder(k++), false, 8, pos));
        g.wastePile.Add(Card(DealOrder(k++), true, 7, 0));
        g.wastePile.Add(Card(DealOrder(k++), true, 7, 1));
        g.suitPile[3].Add(Card(DealOrder(k++), true, 12, 0));
        g.moveList = new List<Move>(300);
        g.moveList.Add(Deck(1, 0));
        g.moveList.Add(Deck(1, 1));
        g.moveList.Add(FromTo("PileWaste", "PileClub", 1, 1, false, 10, 0));
        SetFields(g);
        g.gameCode = CodeOf(52);
        return g;
    }

    // A game with a long undo history, for the size and speed comparison.
    public static GameData LongHistory(int records)
    {
        var g = MidGame();
        g.moveList = new List<Move>();
        for (int i = 0; i < records; i++)
        {
            switch (i % 4)
            {
                case 0: g.moveList.Add(Deck(3, i % 3)); break;
                case 1: g.moveList.Add(FromTo("PileWaste", "PileTable4", 1, 2, false, 5, 0)); break;
                case 2: g.moveList.Add(FromTo("PileTable4", "PileHeart", 1, 1, i % 8 == 2, 15, 0)); break;
                default: g.moveList.Add(new MoveTurnDeck { nbCards = 3, nbVisibleCards = 3 }); break;
            }
        }
        return g;
    }

    static SerializableCard150 Old(SerializableCard c)
    {
        return new SerializableCard150 { frontVisible = c.frontVisible, destinationPosition = c.destinationPosition,
                                         previousPosition = c.previousPosition, yDiff = c.yDiff, xDiff = c.xDiff,
                                         suit = c.suit, rang = c.rang };
    }

    static List<SerializableCard150> Old(List<SerializableCard> cards)
    {
        var list = new List<SerializableCard150>();
        foreach (var c in cards) list.Add(Old(c));
        return list;
    }

    public static GameData150 Version150()
    {
        var f = Fresh(24);
        var g = new GameData150();
        g.deckPile = Old(f.deckPile);
        g.wastePile = Old(f.wastePile);
        for (int t = 0; t < 7; t++) g.tablePile[t] = Old(f.tablePile[t]);
        for (int s = 0; s < 4; s++) g.suitPile[s] = Old(f.suitPile[s]);
        g.moveList.Add(new MoveDeck150 { nbCards = 1, nbVisibleCards = 0 });
        g.moveList.Add(new MoveFromTo150 { fromName = "PileWaste", toName = "PileTable2", nbCards = 1, nbVisibleCards = 1,
                                           score = 5 });
        g.score = 5;
        g.move = 2;
        g.actualTime = 14;
        g.undo = 5;
        g.vegasScore = -52;
        g.nbHiddenCards = 21;
        g.cardHideYSpacePortrait = 0.12f;
        g.cardHideYSpaceLandScape = 0.085f;
        g.firstMove = true;
        g.gameState = GameState.playing;
        g.cardsToDraw = 1;
        g.cardsToDrawNext = 1;
        g.soundOn = false;
        g.gamesWon1 = 2;
        g.gamesPlayed1 = 6;
        g.bestScore1 = 3900;
        g.bestMoves1 = 120;
        g.bestTime1 = 300;
        g.gamesPlayed3 = 1;
        g.currentVersion = 150;
        return g;
    }

    public static GameData161 Version161()
    {
        var f = Fresh(24);
        var g = new GameData161();
        g.deckPile = f.deckPile;
        g.wastePile = f.wastePile;
        g.tablePile = f.tablePile;
        g.suitPile = f.suitPile;
        g.moveList.Add(new MoveDeck150 { nbCards = 3, nbVisibleCards = 0 });
        g.gameCode = f.gameCode;
        g.score = 0;
        g.move = 1;
        g.actualTime = 9;
        g.undo = 5;
        g.undoMoveCount = 4;
        g.vegasScore = -52;
        g.vegasScoring = true;
        g.vegasScoringNext = true;
        g.nbHiddenCards = 21;
        g.cardHideYSpacePortrait = 0.12f;
        g.cardHideYSpaceLandScape = 0.085f;
        g.firstMove = true;
        g.gameState = GameState.playing;
        g.nbVisibleCardOnWaste = 3;
        g.cardsToDraw = 3;
        g.cardsToDrawNext = 3;
        g.isRightHand = false;
        g.soundOn = true;
        g.gamesWon3 = 1;
        g.gamesPlayed3 = 7;
        g.bestVegasScore3 = 15;
        g.currentVersion = 161;
        return g;
    }

    // The names the tests use; old versions come back as objects of their old classes.
    public static object Make(string name)
    {
        switch (name)
        {
            case "fresh": return Fresh(24);
            case "midgame": return MidGame();
            case "won": return Won();
            case "capacity": return Capacity();
            case "v150": return Version150();
            case "v161": return Version161();
            case "cards51": return Fresh(23);
            case "history1000": return LongHistory(1000);
            default: return null;
        }
    }
}
