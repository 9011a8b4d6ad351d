/*
 * Draws a blurred shadow under held cards from three stretched quads. A lift registers one drawing
 * with the engine, which calls back to compute the strength, measure the cards and emit the quads.
 * Landing only stores destinations, and the strength is then read from the bottom card's distance
 * to its own. When the strength reaches zero the callback drops the cards and ends itself, so the
 * next lift registers anew.
 */
#include "input/CardShadow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"

namespace {

constexpr const char* piecePictures[3] = {"Textures/Shadows/cardShadowTop", "Textures/Shadows/cardShadowMiddle",
                                          "Textures/Shadows/cardShadowBottom"};
// Just behind the bottom card of the lifted ones, so it falls on everything lying on the table.
constexpr float behindTheCards = 0.005f;

}  // namespace

CardShadow::~CardShadow() {
    // The registered callback holds a pointer to this object, so it must not outlive it.
    if (drawing_) engine_.removeWorldDrawing(drawing_);
}

void CardShadow::loadPieces() {
    if (pieces_[0]) return;
    for (int i = 0; i < 3; ++i) pieces_[i] = &engine_.resources().texture(piecePictures[i]);
}

void CardShadow::lift(std::vector<const engine::SceneObject*> cards) {
    cards_ = std::move(cards);
    destinations_.clear();
    // A running drawing is reused, so lifting again on each finger move registers nothing twice.
    // After an empty lift the strength is 0, and the drawing ends itself at its next call.
    if (cards_.empty() || drawing_) return;
    loadPieces();
    drawing_ = engine_.addWorldDrawing([this](std::vector<engine::DepthQuad>& out) { return draw(out); });
}

void CardShadow::land(std::vector<engine::Vec3> destinations) {
    // A count that does not match the lifted cards drops them, which ends the shadow at once
    // instead of fading it.
    if (destinations.size() == cards_.size()) destinations_ = std::move(destinations);
    else cards_.clear();
}

float CardShadow::strength() const {
    if (cards_.empty()) return 0.0f;
    if (destinations_.empty()) return 1.0f;
    const engine::SceneObject& base = *cards_.front();
    // A card that has stopped lies where it landed, whatever moved it there last (a layout after a turn).
    if (!engine_.tweens().anyRunning(base)) return 0.0f;
    const engine::Vec3 at = base.position();
    // Only the bottom card is measured: 0.1 units from its place gives 0.1 / 0.4 = 0.25, and 0.4
    // or more gives full strength.
    const float away = std::hypot(at.x - destinations_.front().x, at.y - destinations_.front().y);
    return std::clamp(away / fadeDistance, 0.0f, 1.0f);
}

bool CardShadow::draw(std::vector<engine::DepthQuad>& out) {
    const float s = strength();
    if (s <= 0.0f) {
        // Landed: this drawing ends, and the next lift starts another.
        cards_.clear();
        // Zero marks that nothing is registered; lift and the destructor both test it.
        drawing_ = 0;
        return false;
    }
    const auto* collider = cards_.front()->getComponent<engine::BoxCollider>();
    if (!collider) return true;
    const engine::Bounds card = collider->worldBounds();
    engine::Bounds run = card;
    float depth = cards_.front()->position().z;
    for (const engine::SceneObject* c : cards_) {
        if (const auto* box = c->getComponent<engine::BoxCollider>()) {
            const engine::Bounds b = box->worldBounds();
            run.min = {std::min(run.min.x, b.min.x), std::min(run.min.y, b.min.y), 0.0f};
            run.max = {std::max(run.max.x, b.max.x), std::max(run.max.y, b.max.y), 0.0f};
        }
        depth = std::max(depth, c->position().z);
    }
    const float width = card.max.x - card.min.x;
    const float margin = width * marginShare;
    const float dx = width * offsetRight * s;
    const float dy = -width * offsetDown * s;
    const float left = run.min.x - margin + dx, right = run.max.x + margin + dx;
    const float top = run.max.y + margin + dy, bottom = run.min.y - margin + dy;
    // The end pieces each cover the margin and half a card. With card height 2 and margin 0.2, a
    // single card spans 2.4 and two pieces of 1.2 fill it, leaving the middle band empty; a run of
    // height 3 spans 3.4 and leaves a middle of 1.0.
    const float piece = margin + (card.max.y - card.min.y) * 0.5f;
    const float bands[3][2] = {{top - piece, top}, {bottom + piece, top - piece}, {bottom, bottom + piece}};
    const engine::Camera& camera = engine_.camera();
    for (int i = 0; i < 3; ++i) {
        const float low = bands[i][0], high = bands[i][1];
        if (high <= low) continue;
        engine::DepthQuad q{depth + behindTheCards, {}};
        q.quad.texture = pieces_[i];
        q.quad.color = {1.0f, 1.0f, 1.0f, s};
        const engine::Vec3 corners[4] = {
            {left, high, depth}, {right, high, depth}, {right, low, depth}, {left, low, depth}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            const engine::Vec3 p = camera.worldToScreen(corners[k]);
            q.quad.corners[k] = {p.x, p.y, uv[k][0], uv[k][1]};
        }
        out.push_back(q);
    }
    return true;
}
