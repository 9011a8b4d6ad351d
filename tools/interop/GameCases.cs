// The game states the interop tests exchange. The fresh deal is rebuilt the same way by the C++ tests
// (tests/gamedata_format_test.cpp), so both sides must keep these formulas in step. Old versions (V150, V161) are
// built from the same deal in the old class shapes.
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
#if !V150
        c.cardSet = 2;
        c.backSet = 5;
#endif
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
#if !V150
        g.undoMoveCount = 0;
#endif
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
#if !V150
        g.isRightHand = true;
#endif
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
#if V150
        g.currentVersion = 150;
#elif V161
        g.currentVersion = 161;
#else
        g.currentVersion = 17064;
        g.possibleNoMoreMove = false;
        g.noMoreMove = false;
        g.backSet = 5;
        g.cardSet = 2;
        g.backgroundSet = 7;
#endif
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
#if !V150
        g.gameCode = CodeOf(52);
#endif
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

#if !V150 && !V161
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

    public static object Make(string name)
    {
        switch (name)
        {
            case "fresh": return Fresh(24);
            case "midgame": return MidGame();
            case "won": return Won();
            case "capacity": return Capacity();
            case "cards51": return Fresh(23);
            case "history1000": return LongHistory(1000);
            default: return null;
        }
    }
#else
    // An old game after two moves; the old versions wrote the same classes with fewer members.
    public static object Make(string name)
    {
#if V150
        if (name != "v150") return null;
#else
        if (name != "v161") return null;
#endif
        var g = Fresh(24);
        var top = g.deckPile[23];
        g.deckPile.RemoveAt(23);
        top.frontVisible = true;
        g.wastePile.Add(top);
        g.moveList.Add(Deck(1, 0));
        g.moveList.Add(FromTo("PileWaste", "PileTable2", 1, 1, false, 5, 0));
        g.score = 5;
        g.move = 2;
        g.actualTime = 14;
        g.firstMove = true;
        g.soundOn = false;
#if V161
        g.undoMoveCount = 4;
        g.isRightHand = false;
        g.vegasScoring = true;
        g.cardsToDraw = 3;
#endif
        return g;
    }
#endif
}
