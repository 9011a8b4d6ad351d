#include "engine/ui/UiRoot.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPasses.h"
#include "engine/ui/ComponentFactories.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr const char* systemFontDir = "/usr/share/fonts/truetype/dejavu/";

std::string firstExisting(std::initializer_list<std::string> files) {
    std::error_code ec;
    for (const auto& f : files)
        if (std::filesystem::exists(f, ec)) return f;
    return {};
}

Fonts findFonts(const std::string& assetDir) {
    const std::string own = assetDir + "/Fonts/";
    Fonts fonts;
    fonts.regular = firstExisting({own + "DejaVuSans.ttf", std::string(systemFontDir) + "DejaVuSans.ttf"});
    fonts.bold = firstExisting({own + "DejaVuSans-Bold.ttf", std::string(systemFontDir) + "DejaVuSans-Bold.ttf"});
    if (fonts.bold.empty()) fonts.bold = fonts.regular;
    if (fonts.regular.empty()) log::error("No interface font found in " + own + " or " + systemFontDir + "; texts stay blank");
    return fonts;
}

SceneObject* findNamed(SceneObject& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return child.get();
        if (SceneObject* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

template <class Visit>
void eachBelow(SceneObject& node, Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) eachBelow(*child, visit);
}

void collectCanvases(SceneObject& root, std::vector<SceneObject*>& out) {
    for (const auto& child : root.children())
        if (child->getComponent<Canvas>()) out.push_back(child.get());
}

}  // namespace

UiRoot::UiRoot(Engine& engine)
    : engine_(engine), events_([this](Vec2 at) { return raycast(at); }), fonts_(findFonts(engine.options().assetDir)) {
    registerInterfaceComponents(engine.sceneLoader(), engine.tweens(), engine.camera());
    engine.input().setInterface(this);
    engine.setOverlay([this](DrawList& list) { draw(list); });
    frameCallback_ = engine.addFrameCallback([this] { tick(engine_.clock().unscaledDeltaTime()); });
    persistentListener_ = engine.persistentScene().addDestroyListener([this](SceneObject& o) { events_.forget(o); });
}

UiRoot::~UiRoot() {
    if (engine_.scene().root().id() == boundRoot_) engine_.scene().removeDestroyListener(sceneListener_);
    engine_.persistentScene().removeDestroyListener(persistentListener_);
    engine_.removeFrameCallback(frameCallback_);
    engine_.setOverlay({});
    engine_.input().setInterface(nullptr);
}

void UiRoot::bindScene() {
    // Object ids are never reused, so a new root id means a new scene (the old one and its listener are gone).
    Scene& scene = engine_.scene();
    if (scene.root().id() == boundRoot_) return;
    events_.reset();
    boundRoot_ = scene.root().id();
    sceneListener_ = scene.addDestroyListener([this](SceneObject& o) { events_.forget(o); });
}

std::vector<SceneObject*> UiRoot::canvases() const {
    std::vector<SceneObject*> out;
    collectCanvases(engine_.scene().root(), out);
    collectCanvases(engine_.persistentRoot(), out);
    return out;
}

SceneObject* UiRoot::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (SceneObject* full = engine_.scene().find(path)) return full;
    const auto all = canvases();
    for (SceneObject* canvas : all)
        if (SceneObject* below = canvas->find(path)) return below;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* canvas : all) {
        SceneObject* named = findNamed(*canvas, first);
        if (!named) continue;
        if (slash == std::string_view::npos) return named;
        return named->find(path.substr(slash + 1));
    }
    return nullptr;
}

bool UiRoot::setText(std::string_view path, std::string text) {
    Text* t = get<Text>(path);
    if (!t) return false;
    t->setText(std::move(text));
    return true;
}

bool UiRoot::setShown(std::string_view path, bool shown) {
    SceneObject* o = find(path);
    if (!o) return false;
    o->setActive(shown);
    return true;
}

bool UiRoot::shown(std::string_view path) const {
    const SceneObject* o = find(path);
    return o && o->activeInHierarchy();
}

bool UiRoot::visible(const SceneObject& object) const {
    if (!object.activeInHierarchy() || !object.getComponentInParent<Canvas>()) return false;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->alpha() <= 0.0f) return false;
    return true;
}

std::optional<ScreenRect> UiRoot::screenRect(std::string_view path) const {
    const SceneObject* o = find(path);
    if (!o || !o->getComponentInParent<Canvas>()) return std::nullopt;
    if (const auto* rt = o->getComponent<RectTransform>()) return rt->screenRect();
    const auto map = RectTransform::toScreen(*o);
    const auto frame = RectTransform::frameOf(*o);
    if (!map || !frame) return std::nullopt;
    const Rect r = frame->rect();
    const Vec2 a = map->apply({r.min.x, r.max.y});
    const Vec2 b = map->apply({r.max.x, r.min.y});
    return ScreenRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

int UiRoot::applyTexts(const std::function<std::string(std::string_view key)>& textOf) {
    int applied = 0;
    auto visit = [&](SceneObject& o) {
        if (auto* t = o.getComponent<Text>(); t && !t->key().empty()) {
            t->setText(textOf(t->key()));
            ++applied;
        }
    };
    for (SceneObject* canvas : canvases()) eachBelow(*canvas, visit);
    return applied;
}

std::vector<std::string> UiRoot::textKeys() const {
    std::set<std::string> keys;
    auto visit = [&](SceneObject& o) {
        if (const auto* t = o.getComponent<Text>(); t && !t->key().empty()) keys.insert(t->key());
    };
    for (SceneObject* canvas : canvases()) eachBelow(*canvas, visit);
    return {keys.begin(), keys.end()};
}

std::vector<UiRoot::ElementInfo> UiRoot::describe() const {
    std::vector<ElementInfo> out;
    auto visit = [&](SceneObject& o) {
        ElementInfo info;
        info.path = o.path();
        info.shown = o.activeInHierarchy();
        if (const auto* t = o.getComponent<Text>()) info.text = t->text();
        if (const auto* rt = o.getComponent<RectTransform>()) info.rect = rt->screenRect();
        out.push_back(std::move(info));
    };
    for (SceneObject* canvas : canvases()) eachBelow(*canvas, visit);
    return out;
}

bool UiRoot::pointerDown(Vec2 screen) {
    bindScene();
    return events_.pointerDown(screen);
}

void UiRoot::pointerMove(Vec2 screen) {
    bindScene();
    events_.pointerMove(screen);
}

void UiRoot::pointerUp(Vec2 screen) {
    bindScene();
    events_.pointerUp(screen);
}

SceneObject* UiRoot::raycast(Vec2 screen) {
    const auto all = canvases();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (SceneObject* hit = raycastCanvas(**it, *(*it)->getComponent<Canvas>(), screen)) return hit;
    return nullptr;
}

void UiRoot::tick(float realStep) {
    bindScene();
    for (SceneObject* canvas : canvases()) tickCanvas(*canvas, realStep);
}

void UiRoot::draw(DrawList& list) {
    bindScene();
    for (SceneObject* object : canvases()) {
        const Canvas& canvas = *object->getComponent<Canvas>();
        DrawContext context{list, engine_.backend(), fonts_, canvas.scale()};
        drawCanvas(*object, canvas, context);
    }
}

}  // namespace engine::ui
