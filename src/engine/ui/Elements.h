// Finding interface elements by path and acting on them: show or hide, set texts, apply text keys,
// measure on screen and list them for dumps. Works on the engine's current scene (and persistent objects).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Engine;
}

namespace engine::ui {

// The scene's canvases (then the persistent objects'), in drawing order.
std::vector<SceneObject*> canvases(Engine& engine);

// An element by path: a full scene path ("Canvas/newGamePopup/NewGame"), a path below a canvas
// ("newGamePopup/NewGame"), or a path whose first step names an element anywhere in the interface
// ("ratePopupStars/Star5/Text"; the first such element, depth first, below which the rest exists).
// Null when nothing matches.
SceneObject* findElement(Engine& engine, std::string_view path);
template <class T>
T* findElement(Engine& engine, std::string_view path) {
    SceneObject* o = findElement(engine, path);
    return o ? o->getComponent<T>() : nullptr;
}

// False when the path names no text element.
bool setText(Engine& engine, std::string_view path, std::string text);
// False when the path names nothing.
bool setShown(Engine& engine, std::string_view path, bool shown);
// The element and all its parents are active.
bool shown(Engine& engine, std::string_view path);
// Shown, under a canvas and not faded out by a transparency group: what a player could see and touch.
bool visible(const SceneObject& object);
std::optional<ScreenRect> screenRect(Engine& engine, std::string_view path);

// Gives every text element that carries a key the text of that key; returns how many were set.
int applyTexts(Engine& engine, const std::function<std::string(std::string_view key)>& textOf);
// Every key the interface's text elements carry, sorted, each once.
std::vector<std::string> textKeys(Engine& engine);

// One entry per interface element for dumps.
struct ElementInfo {
    std::string path;
    bool shown = false;
    std::optional<std::string> text;
    // The pixel size a text was last drawn at.
    std::optional<int> textPixels;
    ScreenRect rect;  // pixels from the top-left
};
std::vector<ElementInfo> describeElements(Engine& engine);

}  // namespace engine::ui
