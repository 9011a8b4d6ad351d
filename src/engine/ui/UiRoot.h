// The game's interface as one object: registers the interface components with the scene loader, takes
// the pointer before the table, draws the canvases after the world and runs their per-frame steps; and
// finds elements by path ("newGamePopup/NewGame"), sets their texts and shows or hides them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/TouchHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Engine;
struct DrawList;
}  // namespace engine

namespace engine::ui {

class Canvas;

class UiRoot : public PointerLayer {
public:
    // Create it before loading a scene with an interface, and destroy it before the engine.
    explicit UiRoot(Engine& engine);
    ~UiRoot() override;
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    // An element by path: a full scene path ("Canvas/newGamePopup/NewGame"), a path below a canvas
    // ("newGamePopup/NewGame"), or a path whose first step names an element anywhere in the interface
    // ("ratePopupStars/Star5/Text"). Null when nothing matches.
    SceneObject* find(std::string_view path) const;
    template <class T>
    T* get(std::string_view path) const {
        SceneObject* o = find(path);
        return o ? o->template getComponent<T>() : nullptr;
    }
    // False when the path names no text element.
    bool setText(std::string_view path, std::string text);
    // False when the path names nothing.
    bool setShown(std::string_view path, bool shown);
    // The element and all its parents are active.
    bool shown(std::string_view path) const;
    // Shown, under a canvas and not faded out by a transparency group: what a player could see and touch.
    bool visible(const SceneObject& object) const;
    std::optional<ScreenRect> screenRect(std::string_view path) const;

    // Gives every text element that carries a key the text of that key; returns how many were set.
    int applyTexts(const std::function<std::string(std::string_view key)>& textOf);
    // Every key the interface's text elements carry, sorted, each once.
    std::vector<std::string> textKeys() const;

    // One line per interface element for dumps: path, shown flag, text, screen box in pixels.
    struct ElementInfo {
        std::string path;
        bool shown = false;
        std::optional<std::string> text;
        ScreenRect rect;
    };
    std::vector<ElementInfo> describe() const;

    // PointerLayer, called by the engine's input.
    bool pointerDown(Vec2 screen) override;
    void pointerMove(Vec2 screen) override;
    void pointerUp(Vec2 screen) override;

    // The frame's passes; the engine calls them through its frame callback and overlay.
    void tick(float realStep);
    void draw(DrawList& list);
    // The topmost touch-target element under a screen point.
    SceneObject* raycast(Vec2 screen);

    EventSystem& events() { return events_; }
    // The canvases of the current scene (and of the persistent objects), in drawing order.
    std::vector<SceneObject*> canvases() const;
    const Fonts& fonts() const { return fonts_; }

private:
    void bindScene();

    Engine& engine_;
    EventSystem events_;
    Fonts fonts_;
    long boundRoot_ = 0;
    int sceneListener_ = 0;
    int persistentListener_ = 0;
    int frameCallback_ = 0;
};

}  // namespace engine::ui
