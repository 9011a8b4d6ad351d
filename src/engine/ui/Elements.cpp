/*
 * Looks up interface elements by path and walks whole canvas trees for bulk work on them. Both
 * start from canvases(), which gathers the top-level canvases afresh on each call, so no pointers
 * are kept between calls. The path-based helpers go through findElement() and report failure by
 * false or an empty result, while the bulk ones run a lambda through eachElement(), which reaches
 * inactive elements too.
 */
#include "engine/ui/Elements.h"

#include <set>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Parent before children, depth first. `visit` goes down by reference, so the whole walk uses one
// callable.
template <class Visit>
void eachBelow(SceneObject& node, Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) eachBelow(*child, visit);
}

template <class Visit>
void eachElement(Engine& engine, Visit visit) {
    for (SceneObject* canvas : canvases(engine)) eachBelow(*canvas, visit);
}

// Takes only direct children of the root. A canvas nested in another is reached through its
// parent's walk, so eachElement() visits it once.
void collectCanvases(SceneObject& root, std::vector<SceneObject*>& out) {
    for (const auto& child : root.children())
        if (child->getComponent<Canvas>()) out.push_back(child.get());
}

}  // namespace

std::vector<SceneObject*> canvases(Engine& engine) {
    std::vector<SceneObject*> out;
    collectCanvases(engine.scene().root(), out);
    collectCanvases(engine.persistentRoot(), out);
    return out;
}

SceneObject* findElement(Engine& engine, std::string_view path) {
    if (path.empty()) return nullptr;
    const auto all = canvases(engine);
    // A full path counts only under a canvas, so a world object with the same path does not hide
    // an interface element.
    if (SceneObject* full = engine.scene().find(path); full && full->getComponentInParent<Canvas>()) return full;
    // All canvases are tried with the exact path before the looser search by name, so an exact
    // match in a later canvas wins over a named one in an earlier canvas.
    for (SceneObject* canvas : all)
        if (SceneObject* below = canvas->find(path)) return below;
    // "ratePopupStars/Star5/Text" splits into "ratePopupStars" and "Star5/Text"; without a slash
    // the whole path is the name and the rest is empty.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (SceneObject* canvas : all)
        if (SceneObject* found = canvas->findNamed(first, rest)) return found;
    return nullptr;
}

bool setText(Engine& engine, std::string_view path, std::string text) {
    Text* t = findElement<Text>(engine, path);
    if (!t) return false;
    t->setText(std::move(text));
    return true;
}

bool setShown(Engine& engine, std::string_view path, bool shown) {
    SceneObject* o = findElement(engine, path);
    if (!o) return false;
    o->setActive(shown);
    return true;
}

bool shown(Engine& engine, std::string_view path) {
    const SceneObject* o = findElement(engine, path);
    return o && o->activeInHierarchy();
}

bool visible(const SceneObject& object) {
    if (!object.activeInHierarchy() || !object.getComponentInParent<Canvas>()) return false;
    // Each group is tested alone, not the product of their alphas: one group at 0 hides the
    // element, two at 0.1 do not.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->alpha() <= 0.0f) return false;
    return true;
}

std::optional<ScreenRect> screenRect(Engine& engine, std::string_view path) {
    const SceneObject* o = findElement(engine, path);
    if (!o) return std::nullopt;
    if (const auto* rt = o->getComponent<RectTransform>()) return rt->screenRect();
    return std::nullopt;
}

// Hidden popups get their texts as well, so they are ready when shown. Texts without a key keep
// what they have.
int applyTexts(Engine& engine, const std::function<std::string(std::string_view key)>& textOf) {
    int applied = 0;
    eachElement(engine, [&](SceneObject& o) {
        if (auto* t = o.getComponent<Text>(); t && !t->key().empty()) {
            t->setText(textOf(t->key()));
            ++applied;
        }
    });
    return applied;
}

std::vector<std::string> textKeys(Engine& engine) {
    std::set<std::string> keys;
    eachElement(engine, [&](SceneObject& o) {
        if (const auto* t = o.getComponent<Text>(); t && !t->key().empty()) keys.insert(t->key());
    });
    return {keys.begin(), keys.end()};
}

std::vector<ElementInfo> describeElements(Engine& engine) {
    std::vector<ElementInfo> out;
    eachElement(engine, [&](SceneObject& o) {
        ElementInfo info;
        info.path = o.path();
        info.shown = o.activeInHierarchy();
        if (const auto* t = o.getComponent<Text>()) {
            info.text = t->text();
            // A size of 0 leaves textPixels empty.
            if (t->drawnPixelSize() > 0) info.textPixels = t->drawnPixelSize();
        }
        if (const auto* rt = o.getComponent<RectTransform>()) info.rect = rt->screenRect();
        if (const auto* g = o.getComponent<CanvasGroup>()) info.alpha = g->alpha();
        if (const auto* s = o.getComponent<ScrollView>()) info.scroll = s->verticalNormalizedPosition();
        out.push_back(std::move(info));
    });
    return out;
}

}  // namespace engine::ui
