// How a tableau pile fans its cards down the table: the arrangement's steps, shrunk evenly for a pile whose last
// card would otherwise reach past the bottom edge of the screen.
#pragma once

#include <span>
#include <vector>

class Card;

struct TableauFan {
    // The step below a face-down and below a face-up card, as the arrangement sets them.
    float hiddenStep = 0.0f;
    float visibleStep = 0.0f;
    // The lowest y a card's bottom edge may reach, and half a card's height.
    float bottomEdge = 0.0f;
    float halfCardHeight = 0.0f;

    // What the steps of a pile whose first card rests at `top` and which holds `cards` (bottom first) are
    // multiplied by: 1 wherever the arrangement's steps keep the last card above the bottom edge, less otherwise.
    float scaleFor(float top, std::span<Card* const> cards) const;
    // The y of each card's resting place, bottom card first.
    std::vector<float> restingYs(float top, std::span<Card* const> cards) const;
    // The step below `card` in a pile whose fan is shrunk by `scale`.
    float stepBelow(const Card& card, float scale) const;
};
