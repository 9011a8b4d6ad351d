// Hint mode: the game freezes, the table, bar and info texts dim, and copies of the cards of every useful move
// glide one hint after the other to where the move would put them; then the stock action shows and everything
// comes back. A touch anywhere ends it at once.
#include "hints/HintMode.h"

#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/Pile.h"
#include "cards/pileDeck.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "game/GameScript.h"
#include "game/SolverBridge.h"
#include "game/SolverController.h"
#include "hints/GrayBackgroundForHint.h"

namespace {

using namespace hintMode;

engine::TweenOptions realTime(float duration, float delay, std::function<void()> done = nullptr) {
    return {.duration = duration,
            .delay = delay,
            .ease = engine::Ease::InOutQuad,
            .time = engine::TimeKind::Real,
            .onComplete = std::move(done)};
}

engine::Sprite* face(engine::SceneObject& card, std::size_t index) {
    engine::SceneObject* child = card.child(index);
    return child ? child->getComponent<engine::Sprite>() : nullptr;
}

// A copy fades through both faces; they get materials of their own so the real cards keep theirs (the card
// back material is shared by the whole deck). Copies start transparent and take no touch.
void prepareCopy(Card& copy) {
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::Sprite* sprite = face(*copy.gameobject, i)) {
            auto own = std::make_shared<engine::Material>(sprite->material());
            own->setAlpha(0.0f);
            sprite->setMaterial(std::move(own));
        }
    if (auto* collider = copy.gameobject->getComponent<engine::BoxCollider>()) collider->setEnabled(false);
}

float copyAlpha(engine::SceneObject& copy) {
    engine::Sprite* front = face(copy, 1);
    return front ? front->material().color().a : 0.0f;
}

void setCopyAlpha(engine::SceneObject& copy, float alpha) {
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::Sprite* sprite = face(copy, i)) sprite->material().setAlpha(alpha);
}

int fadeCopy(engine::Tweens& tweens, engine::SceneObject& copy, float to, engine::TweenOptions options) {
    return tweens.floatProperty(
        &copy, [&copy] { return copyAlpha(copy); }, [&copy](float a) { setCopyAlpha(copy, a); }, to,
        std::move(options));
}

engine::Material* planeMaterial(engine::SceneObject* plane) {
    auto* sprite = plane ? plane->getComponent<engine::Sprite>() : nullptr;
    return sprite ? &sprite->material() : nullptr;
}

void fadePlane(engine::Tweens& tweens, engine::SceneObject& plane, float to, engine::TweenOptions options) {
    engine::Material* material = planeMaterial(&plane);
    if (!material) return;
    tweens.floatProperty(
        &plane, [material] { return material->color().a; }, [material](float a) { material->setAlpha(a); }, to,
        std::move(options));
}

// Cards, dialogs and a sliding portrait bar keep hint mode out; the auto-complete button's pulse does not.
bool cardsOrDialogsMoving(GameScript& game) {
    const engine::Tweens& tweens = game.engine().tweens();
    for (const auto& card : game.cardList)
        if (tweens.anyRunning(*card->gameobject)) return true;
    for (const engine::SceneObject* dialog :
         {game.newGamePopup, game.autoCompletePopup, game.winPopup, game.undoPopup, game.statsPopup, game.scoringPopup,
          game.informationPopup, game.noMoreMovePopup, game.customizationPopup, game.quitPopup,
          game.settingsPopupLandscape, game.settingsPopupPortrait, game.grayBackgroundForHint, game.panelPortrait,
          game.panelLandscape})
        if (dialog && tweens.anyRunning(*dialog)) return true;
    return false;
}

Card& addCopy(GameScript& game, const Card& card) {
    game.hintCardList.push_back(std::make_unique<Card>(card, game, true));
    Card& copy = *game.hintCardList.back();
    prepareCopy(copy);
    return copy;
}

// The fan step between the hint's copies: the target pile's, as it would be with the moved cards on it.
float copyStep(const GameScript& game, const HintMove& hint) {
    if (!hint.foundPile) return game.cardVisibleYSpace;
    std::vector<Card*> contents = hint.foundPile->cards;
    contents.insert(contents.end(), hint.cardList.begin(), hint.cardList.end());
    return game.cardVisibleYSpace * hint.foundPile->fanScale(contents);
}

// The cards of one hint glide as a fanned column whose first card lands on the hint's target.
void playCardHint(GameScript& game, const HintMove& hint, float t) {
    engine::Tweens& tweens = game.engine().tweens();
    const float step = copyStep(game, hint);
    float k = 0.0f;
    for (const Card* card : hint.cardList) {
        engine::SceneObject& copy = *addCopy(game, *card).gameobject;
        const engine::Vec3 target{hint.offset.x, hint.offset.y - k * step, copy.position().z};
        fadeCopy(tweens, copy, 1.0f, realTime(copyFadeTime, t));
        tweens.move(copy, target, realTime(glideTime, t + glideAt));
        fadeCopy(tweens, copy, 0.0f, realTime(copyFadeTime, t + fadeOutAt));
        k += 1.0f;
    }
}

// After the card hints: turning the waste back over when the stock is empty (and a redeal is left), else
// drawing from the stock. Returns the sequence time after it.
float playStockHint(GameScript& game, float t) {
    engine::Tweens& tweens = game.engine().tweens();
    const bool mayRedeal = !game.vegasScoring || game.vegasWaste > 0;
    if (game.deckPile->count() == 0 && game.wastePile->count() > 0 && mayRedeal) {
        Card& copy = addCopy(game, *game.wastePile->lastCard());
        const engine::Vec3 stock = game.deckPile->position();
        copy.gameobject->setPosition({stock.x, stock.y, copy.gameobject->position().z});
        copy.changeFrontTexture(redealPicture);
        engine::TweenOptions blink = realTime(redealBlinkTime, t);
        blink.loop = engine::Loop::PingPong;
        blink.cycles = redealBlinks;
        fadeCopy(tweens, *copy.gameobject, redealAlpha, std::move(blink));
        return t + redealHintLength;
    }
    if (game.deckPile->count() > 0) {
        engine::SceneObject& copy = *addCopy(game, *game.deckPile->lastCard()).gameobject;
        const engine::Vec3 waste = game.wastePile->position();
        fadeCopy(tweens, copy, 1.0f, realTime(copyFadeTime, t));
        tweens.move(copy, {waste.x, waste.y, copy.position().z}, realTime(glideTime, t + drawGlideAt));
        fadeCopy(tweens, copy, 0.0f, realTime(copyFadeTime, t + drawFadeOutAt));
        return t + drawHintLength;
    }
    return t;
}

bool isTableau(const CardTable& table, const Pile* pile) {
    for (const pileTable* column : table.tablePile)
        if (column == pile) return true;
    return false;
}

// Where a hint copy lands on `pile`: a step below a tableau pile's top card, on a foundation's top card, or on the
// empty pile itself.
engine::Vec3 landingOn(const GameScript& game, Pile& pile) {
    const Card* top = pile.lastCard();
    if (!top) return pile.position();
    const engine::Vec3 at = top->gameobject->position();
    return isTableau(game, &pile) ? engine::Vec3{at.x, at.y - game.cardVisibleYSpace, at.z} : at;
}

// The solver's next card move as a hint, put before the search's own; the search's hint of the same card goes.
void putSolverMoveFirst(GameScript& game, const solver::Step& step) {
    Card* card = game.getCard(SolverBridge::cardName(step.card));
    Pile* target = game.getPile(SolverBridge::targetName(step.to));
    Pile* from = card ? card->getPile() : nullptr;
    if (!card || !target || !from) return;
    std::vector<Card*> cards = isTableau(game, from) ? from->getToEnd(card) : std::vector<Card*>{card};
    std::erase_if(game.hintMoveList, [card](const HintMove& hint) { return hint.getCard() == card; });
    game.hintMoveList.insert(game.hintMoveList.begin(),
                             HintMove(std::move(cards), landingOn(game, *target), HintMove::HintType::A, target));
}

}  // namespace

void GameScript::setUpHintMode() {
    if (!grayBackgroundForHint) {
        grayBackgroundForHint = engine_.scene().root().createChild("GrayBackgroundForHint");
        grayBackgroundForHint->setPosition({0.0f, 0.0f, -1.5f});
        if (backgroundTable) grayBackgroundForHint->setLocalScale(backgroundTable->localScale());
        grayBackgroundForHint->setActive(false);
    }
    if (!grayBackgroundForHint->getComponent<engine::Sprite>())
        grayBackgroundForHint->addComponent<engine::Sprite>(std::make_shared<engine::Material>(), engine::Vec2{1, 1})
            ->setCullBackFace(false);
    if (!grayBackgroundForHint->getComponent<engine::BoxCollider>())
        grayBackgroundForHint->addComponent<engine::BoxCollider>(engine::Vec3{1.0f, 1.0f, 0.01f});
    if (!grayBackgroundForHint->getComponent<GrayBackgroundForHint>())
        grayBackgroundForHint->addComponent<GrayBackgroundForHint>();
    if (!hintPressListener_) hintPressListener_ = engine_.input().addPressListener([this] { hintPlanePressed(); });
}

void GameScript::hintPlanePressed() {
    const auto* touch = grayBackgroundForHint ? grayBackgroundForHint->getComponent<GrayBackgroundForHint>() : nullptr;
    if (touch) touch->pointerWentDown(*this);
}

void GameScript::EnterHintMode() {
    // A dialog in front keeps the table as it is (the hint key of the desktop reaches here with one open).
    if (hintModeOn || hintCancelled || gameState == GameState::gamewon || currentPopup != Popup::none) return;
    autoCompleteButtonWasAnimated = false;
    if (cardsOrDialogsMoving(*this)) return;
    engine::Tweens& tweens = engine_.tweens();
    if (autocompleteButton && tweens.anyRunning(*autocompleteButton)) {
        tweens.cancelAll(*autocompleteButton);
        autocompleteButton->setLocalScale({1.0f, 1.0f, 1.0f});
        autoCompleteButtonWasAnimated = true;
    }
    // A position the solver has proven lost has no hint worth showing.
    if (noMoreMove || solver->verdict() == solver::Verdict::lost) {
        if (autoCompleteButtonWasAnimated) pulseAutoCompleteButton();
        showNoMoreMovePopup();
        return;
    }
    engine_.clock().setTimeScale(0.0f);
    hintModeOn = true;
    if (engine::Material* material = planeMaterial(grayBackgroundForHint)) {
        material->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        grayBackgroundForHint->setActive(true);
        fadePlane(tweens, *grayBackgroundForHint, dimAlpha, realTime(dimTime, 0.0f));
    }
    changeUIInfoColorTo(infoDimmed, true, 0.0f);
    changeUIPanelColorTo(barDimmed, true, 0.0f);
    hintMoveList.clear();
    searchHintMoves();
    float t = firstHintAt;
    // With the indicator on, the solver's winning line gives the first hint: a card move, or the stock.
    const solver::Step* next = solver->nextStep();
    if (next && !next->stock) putSolverMoveFirst(*this, *next);
    if (next && next->stock) t = playStockHint(*this, t);
    for (const HintMove& hint : hintMoveList) {
        playCardHint(*this, hint, t);
        t += nextHintAfter;
    }
    if (!next || !next->stock) t = playStockHint(*this, t);
    // The undimming fade's end leaves hint mode; the fade and the step end with the controller.
    const auto leave = [this] { QuitHintMode(); };
    if (planeMaterial(grayBackgroundForHint))
        fadePlane(tweens, *grayBackgroundForHint, 0.0f, realTime(dimTime, t, leave));
    else timedSteps_.after(t + dimTime, leave, engine::TimeKind::Real);
    changeUIInfoColorTo(normalColor, true, t);
    changeUIPanelColorTo(normalColor, true, t);
}

void GameScript::QuitHintMode() {
    if (!hintModeOn) return;
    engine::Tweens& tweens = engine_.tweens();
    hintMoveList.clear();
    for (const auto& copy : hintCardList) {
        tweens.cancelAll(*copy->gameobject);
        copy->destroyMaterials();
        copy->destroyObject();
    }
    hintCardList.clear();
    if (grayBackgroundForHint) {
        tweens.cancelAll(*grayBackgroundForHint);
        grayBackgroundForHint->setActive(false);
    }
    cancelUIInfoColor();
    changeUIInfoColorTo(normalColor, false, 0.0f);
    cancelUIPanelColor();
    changeUIPanelColorTo(normalColor, false, 0.0f);
    if (autoCompleteButtonWasAnimated && autocompleteButton) pulseAutoCompleteButton();
    hintModeOn = false;
    engine_.clock().setTimeScale(1.0f);
}

void GameScript::EnterHintModeAfter(float seconds) {
    timedSteps_.after(seconds, [this] { EnterHintMode(); });
}

void GameScript::QuitHintModeAfter(float seconds) {
    timedSteps_.after(seconds, [this] { QuitHintMode(); });
}
