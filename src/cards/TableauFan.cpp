/*
 * Turns a pile's cards into y positions, using one common scale for all the steps.
 */
#include "cards/TableauFan.h"

#include <algorithm>

#include "cards/Card.h"

float TableauFan::stepBelow(const Card& card, float scale) const {
    return (card.isVisible() ? visibleStep : hiddenStep) * scale;
}

float TableauFan::scaleFor(float top, std::span<Card* const> cards) const {
    if (cards.size() < 2) return 1.0f;
    float reach = 0.0f;
    // The last card's step is left out, since no card lies below it.
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) reach += stepBelow(*cards[i], 1.0f);
    const float room = top - halfCardHeight - bottomEdge;
    if (reach <= room) return 1.0f;
    // Room 3 and reach 4 give 0.75; without room the scale is 0 and the cards all rest at the top.
    return std::max(room, 0.0f) / reach;
}

std::vector<float> TableauFan::restingYs(float top, std::span<Card* const> cards) const {
    const float scale = scaleFor(top, cards);
    std::vector<float> ys;
    ys.reserve(cards.size());
    float y = top;
    for (const Card* card : cards) {
        ys.push_back(y);
        y -= stepBelow(*card, scale);
    }
    return ys;
}
