/*
 * Lets a script touch things by path and describes the interface for the dump. A command works in
 * two stages: its arguments are checked while the script is parsed, and the step it returns looks
 * the path up when it runs, so it finds things where they are at that moment. The gestures turn
 * paths into screen points and send press, move and release through the automation context,
 * advancing frames in between so the game can react.
 */
#include "app/InterfaceAutomation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AutomationCommands.h"
#include "app/AutomationContext.h"
#include "engine/Engine.h"
#include "engine/ui/Elements.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollView.h"

namespace app {

namespace {

constexpr double longestDrag = 60.0;

// A world object by full path, or by a first step naming an object anywhere in the scene.
engine::SceneObject* findWorldObject(engine::Engine& engine, const std::string& path) {
    // The full path is tried first; otherwise "Pile/Card" finds an object named Pile anywhere and
    // then looks for Card below it.
    if (engine::SceneObject* full = engine.scene().find(path)) return full;
    const std::size_t slash = path.find('/');
    engine::SceneObject* named = engine.scene().root().findNamed(path.substr(0, slash));
    // Without a slash the first step was the whole path, so the named object is already the
    // answer. This must come before slash + 1 is used.
    if (!named || slash == std::string::npos) return named;
    return named->find(path.substr(slash + 1));
}

// Where a finger would touch the named thing, in screen pixels.
engine::Vec2 touchPoint(engine::Engine& engine, const std::string& path) {
    // Interface elements come before world objects, so an element hides a world object that
    // answers to the same path. A hidden element is an error and does not fall through to the
    // world.
    if (engine::SceneObject* element = engine::ui::findElement(engine, path)) {
        if (!engine::ui::visible(*element)) throw ScriptError("\"" + path + "\" is hidden");
        const auto rect = engine::ui::screenRect(engine, path);
        if (!rect) throw ScriptError("\"" + path + "\" has no place on the screen");
        return rect->center();
    }
    engine::SceneObject* object = findWorldObject(engine, path);
    if (!object) throw ScriptError("no object \"" + path + "\"");
    if (!object->activeInHierarchy()) throw ScriptError("\"" + path + "\" is hidden");
    // A world object is touched at its position, which need not be the centre of its picture.
    const engine::Vec3 s = engine.camera().worldToScreen(object->position());
    return {s.x, s.y};
}

// A player scrolls a list until the row shows before touching it; a script's tap scrolls it there at once and
// gives the list a frame to settle. True when something moved.
bool revealInScrollViews(engine::Engine& engine, const std::string& path) {
    engine::SceneObject* element = engine::ui::findElement(engine, path);
    bool moved = false;
    // Climbs through all ancestors, so nested lists are each scrolled. scrollIntoView stands
    // before the "or" because the other order would skip the outer lists once one had moved.
    for (engine::SceneObject* o = element ? element->parent() : nullptr; o; o = o->parent())
        if (auto* view = o->getComponent<engine::ui::ScrollView>()) moved = view->scrollIntoView(*element) || moved;
    return moved;
}

// Spends a frame only when something scrolled, and must run before the touch point is computed,
// since scrolling changes it.
void reveal(AutomationContext& c, const std::string& path) {
    if (revealInScrollViews(c.engine(), path)) c.advanceFrames(1);
}

AutomationStep tap(ScriptArguments& a) {
    const std::string path = a.word("PATH");
    return [path](AutomationContext& c) {
        reveal(c, path);
        const engine::Vec2 at = touchPoint(c.engine(), path);
        c.press(at.x, at.y);
        // This frame between press and release lets the game see the finger held down, which is
        // what separates tap from click.
        c.advanceFrames(1);
        c.release();
        c.advanceFrames(1);
    };
}

// A quick mouse click or a touchpad tap: the press and the release arrive in the same frame.
AutomationStep click(ScriptArguments& a) {
    const std::string path = a.word("PATH");
    return [path](AutomationContext& c) {
        reveal(c, path);
        const engine::Vec2 at = touchPoint(c.engine(), path);
        c.press(at.x, at.y);
        c.release();
        c.advanceFrames(1);
    };
}

AutomationStep drag(ScriptArguments& a) {
    const std::string from = a.word("PATH");
    const std::string to = a.word("PATH");
    const double seconds = a.number("SECONDS");
    // Checked while parsing, so a bad duration stops the script before its first step runs.
    if (seconds < 0.0 || seconds > longestDrag)
        throw ScriptError("SECONDS must lie between 0 and " + std::to_string(static_cast<long>(longestDrag)));
    // At least one frame, so 0 seconds still makes one move onto the target and the division by
    // frames below stays valid.
    const long frames = std::max(1L, std::lround(seconds / AutomationContext::frameStep));
    return [from, to, frames](AutomationContext& c) {
        // Both ends are fixed before the press; a target that moves during the drag is not
        // followed. Lists are not scrolled here, unlike in tap and click.
        const engine::Vec2 start = touchPoint(c.engine(), from);
        const engine::Vec2 end = touchPoint(c.engine(), to);
        c.press(start.x, start.y);
        c.advanceFrames(1);
        // Counting from 1 to frames makes the last move land on the end point: 4 frames give t =
        // 0.25, 0.5, 0.75 and 1.
        for (long i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            c.moveTo(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
            c.advanceFrames(1);
        }
        c.release();
        c.advanceFrames(1);
    };
}

}  // namespace

void addInterfaceCommands(AutomationCommands& commands) {
    commands.add("tap", "tap PATH", tap);
    commands.add("click", "click PATH", click);
    commands.add("drag", "drag PATH PATH SECONDS", drag);
}

void addInterfaceDump(engine::Engine& engine, nlohmann::json& out) {
    nlohmann::json elements = nlohmann::json::array();
    for (const auto& e : engine::ui::describeElements(engine)) {
        nlohmann::json entry = {
            {"path", e.path}, {"shown", e.shown}, {"rect", {e.rect.x, e.rect.y, e.rect.width, e.rect.height}}};
        // Optional facts are left out when absent, not written as null, so a reader of the dump
        // must test for these keys.
        if (e.text) entry["text"] = *e.text;
        if (e.textPixels) entry["textPixels"] = *e.textPixels;
        if (e.alpha) entry["alpha"] = *e.alpha;
        if (e.scroll) entry["scroll"] = *e.scroll;
        elements.push_back(std::move(entry));
    }
    out["interface"] = std::move(elements);
    const auto* focus = engine::ui::findElement<engine::ui::KeyboardFocus>(engine, "KeyboardFocus");
    const engine::SceneObject* focused = focus ? focus->focused() : nullptr;
    // Both branches are wrapped in json because the conditional needs one common type. The key is
    // present even when nothing has the focus.
    out["keyboardFocus"] = focused ? nlohmann::json(focused->path()) : nlohmann::json(nullptr);
}

void addConfirmationDump(engine::Engine& engine, nlohmann::json& out) {
    const engine::ConfirmationRequest* question = engine.confirmation().pending();
    if (!question) {
        out["confirmation"] = nullptr;
        return;
    }
    out["confirmation"] = {{"title", question->title},
                           {"message", question->message},
                           {"confirmLabel", question->confirmLabel},
                           {"cancelLabel", question->cancelLabel}};
}

}  // namespace app
