// Prints a GameData member for member as stable text; tests/gamedata_format_test.cpp prints the same lines for the
// C++ record, so the two can be compared line by line. Floats are printed as their bits, null texts as empty.
using System;
using System.Collections.Generic;
using System.IO;

public static class GameDump
{
    static string F(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("X8"); }
    static string B(bool b) { return b ? "true" : "false"; }
    static string V(Vector3Serializer v) { return v == null ? "null" : "(" + F(v.x) + "," + F(v.y) + "," + F(v.z) + ")"; }

    static void Cards(TextWriter o, string name, List<SerializableCard> list)
    {
        if (list == null) { o.WriteLine(name + " null"); return; }
        o.WriteLine(name + " count=" + list.Count + " capacity=" + list.Capacity);
        for (int i = 0; i < list.Count; i++)
        {
            var c = list[i];
            o.WriteLine(name + "[" + i + "] frontVisible=" + B(c.frontVisible) + " destinationPosition=" + V(c.destinationPosition)
                        + " previousPosition=" + V(c.previousPosition) + " yDiff=" + F(c.yDiff) + " xDiff=" + F(c.xDiff)
                        + " cardSet=" + c.cardSet + " backSet=" + c.backSet + " suit=" + c.suit + " rang=" + c.rang);
        }
    }

    static void Piles(TextWriter o, string name, List<SerializableCard>[] piles)
    {
        if (piles == null) { o.WriteLine(name + " null"); return; }
        o.WriteLine(name + " length=" + piles.Length);
        for (int i = 0; i < piles.Length; i++) Cards(o, name + "[" + i + "]", piles[i]);
    }

    static string Base(Move m)
    {
        return " score=" + m.score + " vegasScore=" + m.vegasScore + " possibleNoMoreMove=" + B(m.possibleNoMoreMove)
               + " noMoreMove=" + B(m.noMoreMove);
    }

    static string Describe(Move m)
    {
        if (m == null) return "null";
        var deck = m as MoveDeck;
        if (deck != null) return "MoveDeck nbCards=" + deck.nbCards + " nbVisibleCards=" + deck.nbVisibleCards + Base(m);
        var turn = m as MoveTurnDeck;
        if (turn != null) return "MoveTurnDeck nbCards=" + turn.nbCards + " nbVisibleCards=" + turn.nbVisibleCards + Base(m);
        var fromTo = m as MoveFromTo;
        if (fromTo != null)
            return "MoveFromTo fromName=" + fromTo.fromName + " toName=" + fromTo.toName + " nbCards=" + fromTo.nbCards
                   + " nbVisibleCards=" + fromTo.nbVisibleCards + " needUnflip=" + B(fromTo.needUnflip) + Base(m);
        var card = (MoveTurnCard)m;
        return "MoveTurnCard cardName=" + card.cardName + Base(m);
    }

    public static void Write(TextWriter o, GameData g)
    {
        Cards(o, "deckPile", g.deckPile);
        Cards(o, "wastePile", g.wastePile);
        Piles(o, "tablePile", g.tablePile);
        Piles(o, "suitPile", g.suitPile);
        if (g.moveList == null) o.WriteLine("moveList null");
        else
        {
            o.WriteLine("moveList count=" + g.moveList.Count + " capacity=" + g.moveList.Capacity);
            for (int i = 0; i < g.moveList.Count; i++) o.WriteLine("moveList[" + i + "] " + Describe(g.moveList[i]));
        }
        o.WriteLine("isGameWon=" + B(g.isGameWon));
        o.WriteLine("gameCode=" + (g.gameCode ?? ""));
        o.WriteLine("score=" + g.score);
        o.WriteLine("move=" + g.move);
        o.WriteLine("actualTime=" + g.actualTime);
        o.WriteLine("scoreTime=" + g.scoreTime);
        o.WriteLine("timer=" + F(g.timer));
        o.WriteLine("undo=" + g.undo);
        o.WriteLine("undoMoveCount=" + g.undoMoveCount);
        o.WriteLine("vegasScore=" + g.vegasScore);
        o.WriteLine("vegasScoreCumulative=" + g.vegasScoreCumulative);
        o.WriteLine("previousVegasScoreCumulative=" + g.previousVegasScoreCumulative);
        o.WriteLine("vegasScoring=" + B(g.vegasScoring));
        o.WriteLine("vegasScoringNext=" + B(g.vegasScoringNext));
        o.WriteLine("vegasCumulative=" + B(g.vegasCumulative));
        o.WriteLine("vegasCumulativeNext=" + B(g.vegasCumulativeNext));
        o.WriteLine("vegasWaste=" + g.vegasWaste);
        o.WriteLine("nbHiddenCards=" + g.nbHiddenCards);
        o.WriteLine("cardHideYSpacePortrait=" + F(g.cardHideYSpacePortrait));
        o.WriteLine("cardHideYSpaceLandScape=" + F(g.cardHideYSpaceLandScape));
        o.WriteLine("firstMove=" + B(g.firstMove));
        o.WriteLine("needFirstInit=" + B(g.needFirstInit));
        o.WriteLine("gameState=" + (int)g.gameState);
        o.WriteLine("nbVisibleCardOnWaste=" + g.nbVisibleCardOnWaste);
        o.WriteLine("cardsToDraw=" + g.cardsToDraw);
        o.WriteLine("cardsToDrawNext=" + g.cardsToDrawNext);
        o.WriteLine("isRightHand=" + B(g.isRightHand));
        o.WriteLine("soundOn=" + B(g.soundOn));
        o.WriteLine("gamesWon1=" + g.gamesWon1);
        o.WriteLine("gamesPlayed1=" + g.gamesPlayed1);
        o.WriteLine("bestScore1=" + g.bestScore1);
        o.WriteLine("bestVegasScore1=" + g.bestVegasScore1);
        o.WriteLine("bestMoves1=" + g.bestMoves1);
        o.WriteLine("bestTime1=" + g.bestTime1);
        o.WriteLine("gamesWon3=" + g.gamesWon3);
        o.WriteLine("gamesPlayed3=" + g.gamesPlayed3);
        o.WriteLine("bestScore3=" + g.bestScore3);
        o.WriteLine("bestVegasScore3=" + g.bestVegasScore3);
        o.WriteLine("bestMoves3=" + g.bestMoves3);
        o.WriteLine("bestTime3=" + g.bestTime3);
        o.WriteLine("currentVersion=" + g.currentVersion);
        o.WriteLine("possibleNoMoreMove=" + B(g.possibleNoMoreMove));
        o.WriteLine("noMoreMove=" + B(g.noMoreMove));
        o.WriteLine("backSet=" + g.backSet);
        o.WriteLine("cardSet=" + g.cardSet);
        o.WriteLine("backgroundSet=" + g.backgroundSet);
    }
}
