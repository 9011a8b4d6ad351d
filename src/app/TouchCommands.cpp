/*
 * Turns script lines into finger input in two phases. Each parser reads and checks its arguments
 * at once and returns a step that holds the results by value. The step finds the object and reads
 * the camera only when it runs, so it works on the table as it is then. Glide and nudge start from
 * the input's current position and press nothing themselves, so a drag needs a hold first.
 */
#include "app/TouchCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AutomationCommands.h"
#include "app/AutomationContext.h"
#include "engine/Engine.h"

namespace {

constexpr double longestGlide = 60.0;

struct Offset {
    float x = 0.0f;
    float y = 0.0f;
};

// An optional pair of table offsets; a single number is an error.
Offset optionalOffset(app::ScriptArguments& a) {
    if (a.empty()) return {};
    const float x = static_cast<float>(a.number("DX"));
    return {x, static_cast<float>(a.number("DY"))};
}

double checkedSeconds(double s) {
    if (s < 0.0 || s > longestGlide)
        throw app::ScriptError("SECONDS must lie between 0 and " + std::to_string(static_cast<long>(longestGlide)));
    return s;
}

// The screen point of the named object's centre moved by `offset` table units.
engine::Vec2 screenPoint(engine::Engine& engine, const std::string& name, Offset offset) {
    const engine::SceneObject* object = engine.scene().root().findNamed(name);
    if (!object) throw app::ScriptError("no object \"" + name + "\"");
    if (!object->activeInHierarchy()) throw app::ScriptError("\"" + name + "\" is hidden");
    const engine::Vec3 at = object->position();
    // The offset is added before the projection, at the object's own depth, so it covers the same
    // table distance whatever the window size.
    const engine::Vec3 s = engine.camera().worldToScreen({at.x + offset.x, at.y + offset.y, at.z});
    return {s.x, s.y};
}

// Moves the finger in a straight line to `to` in `frames` steps, one frame each.
void glideTo(app::AutomationContext& c, engine::Vec2 to, long frames) {
    // The start is read once, so each step is measured from the same point. With 4 frames t runs
    // 0.25, 0.5, 0.75, 1, and the last step reaches the target.
    const engine::Vec2 from = c.engine().input().position();
    for (long i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        c.moveTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        c.advanceFrames(1);
    }
}

// Rounds to the nearest frame but gives at least one; with 0 frames the loop in glideTo would not
// run and the finger would stay put.
long framesOf(double s) { return std::max(1L, std::lround(s / app::AutomationContext::frameStep)); }

app::AutomationStep hold(app::ScriptArguments& a) {
    const std::string name = a.word("PATH");
    const Offset offset = optionalOffset(a);
    a.expectEnd();
    return [name, offset](app::AutomationContext& c) {
        const engine::Vec2 at = screenPoint(c.engine(), name, offset);
        c.press(at.x, at.y);
        c.advanceFrames(1);
    };
}

app::AutomationStep glide(app::ScriptArguments& a) {
    const std::string name = a.word("PATH");
    // Either "SECONDS" or "DX DY SECONDS".
    const double first = a.number("SECONDS");
    Offset offset;
    double time = first;
    // The first number is the time only if nothing follows it: in "glide 1_8 0.5" it is 0.5
    // seconds, in "glide 1_8 1 -2 0.5" it is DX. The range check therefore waits until the time is
    // known.
    if (!a.empty()) {
        offset = {static_cast<float>(first), static_cast<float>(a.number("DY"))};
        time = a.number("SECONDS");
    }
    checkedSeconds(time);
    a.expectEnd();
    return [name, offset, frames = framesOf(time)](app::AutomationContext& c) {
        // The target is worked out once, before the first step, so an object that moves meanwhile
        // is not followed.
        glideTo(c, screenPoint(c.engine(), name, offset), frames);
    };
}

app::AutomationStep nudge(app::ScriptArguments& a) {
    const float dx = static_cast<float>(a.number("DX"));
    const float dy = static_cast<float>(a.number("DY"));
    const long frames = framesOf(checkedSeconds(a.number("SECONDS")));
    a.expectEnd();
    return [dx, dy, frames](app::AutomationContext& c) {
        // Pixels per table unit: at 0.02 units per pixel this is 50, so a DX of 2 moves the finger
        // 100 pixels to the right.
        const float perUnit = 1.0f / c.engine().camera().unitsPerPixel();
        const engine::Vec2 from = c.engine().input().position();
        // Table y points up, screen y down.
        glideTo(c, {from.x + dx * perUnit, from.y - dy * perUnit}, frames);
    };
}

}  // namespace

void addTouchCommands(app::AutomationCommands& commands) {
    commands.add("hold", "hold PATH [DX DY]", hold);
    commands.add("glide", "glide PATH [DX DY] SECONDS", glide);
    commands.add("nudge", "nudge DX DY SECONDS", nudge);
}
