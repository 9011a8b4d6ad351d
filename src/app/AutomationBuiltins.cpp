/*
 * Registers the built-in script commands. Each parser takes its words from ScriptArguments while
 * the script is being read, checks them, and returns a closure that holds the converted values;
 * that closure runs later against an AutomationContext. Steps for pointer, wheel, key, resize,
 * pause and resume only queue input, so the game reacts in the frames that a later advance runs.
 */
#include "app/AutomationBuiltins.h"

#include <cmath>
#include <map>

#include "app/AutomationCommands.h"
#include "app/AutomationContext.h"
#include "engine/Engine.h"
#include "game/KeyShortcuts.h"

namespace app {

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// A day of game time is far beyond any test and keeps a typo from running for hours.
constexpr double longestAdvance = 86400.0;
constexpr long largestScreen = 16384;
constexpr int largestWheel = 100;

// Sets no range, so negative and off-screen points pass through to the engine.
float coordinate(ScriptArguments& a, const std::string& what) { return static_cast<float>(a.number(what)); }

// For events that carry nothing but their kind, such as pause and resume.
AutomationStep event(Kind kind) {
    return [kind](AutomationContext& c) { c.engine().pushEvent(InputEvent::of(kind)); };
}

AutomationStep key(ScriptArguments& a) {
    // Built once, on the first key command. Names tied to a Shortcut go through keyOf(), so a
    // script keeps working when the key behind a shortcut changes.
    static const std::map<std::string, engine::KeyPress> keys{{"back", {engine::KeyPress::back}},
                                                              {"escape", keyOf(Shortcut::escape)},
                                                              {"undo", keyOf(Shortcut::undo)},
                                                              {"hint", keyOf(Shortcut::hint)},
                                                              {"newgame", keyOf(Shortcut::newGame)},
                                                              {"fullscreen", keyOf(Shortcut::fullScreen)},
                                                              {"frametimes", keyOf(Shortcut::frameTimes)},
                                                              {"tab", keyOf(Shortcut::focusNext)},
                                                              {"shifttab", keyOf(Shortcut::focusPrevious)},
                                                              {"enter", {engine::KeyPress::enter}},
                                                              {"space", {' '}}};
    const std::string name = a.word("KEY");
    const auto it = keys.find(name);
    if (it == keys.end()) throw ScriptError("unknown key \"" + name + "\"");
    const engine::KeyPress k = it->second;
    return [k](AutomationContext& c) { c.engine().pushEvent(InputEvent::keyDown(k)); };
}

// A mouse wheel or touchpad scroll at a point: DY notches, positive away from the player (towards the top).
AutomationStep wheel(ScriptArguments& a) {
    // Each call takes the next word, so X and Y are read in separate statements: C++ leaves the
    // evaluation order of function arguments open, and nesting the calls could swap them.
    const float x = coordinate(a, "X");
    const float y = coordinate(a, "Y");
    const double notches = a.number("DY");
    // Both ends are allowed and fractions count: -100 and 2.5 pass, 100.5 does not.
    if (std::fabs(notches) > largestWheel)
        throw ScriptError("DY must lie between -" + std::to_string(largestWheel) + " and " +
                          std::to_string(largestWheel));
    return [x, y, n = static_cast<float>(notches)](AutomationContext& c) {
        c.engine().pushEvent(InputEvent::wheel(x, y, n));
    };
}

AutomationStep advance(ScriptArguments& a) {
    const double seconds = a.number("SECONDS");
    if (seconds < 0.0 || seconds > longestAdvance)
        throw ScriptError("SECONDS must lie between 0 and " + std::to_string(static_cast<long>(longestAdvance)));
    // Rounds to the nearest whole frame, since the division may land just below an integer and
    // truncating would lose a frame. 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives 1, and
    // 0.008 s (0.48) gives none.
    const long frames = std::lround(seconds / AutomationContext::frameStep);
    return [frames](AutomationContext& c) { c.advanceFrames(frames); };
}

AutomationStep resize(ScriptArguments& a) {
    const long w = a.integer("W");
    const long h = a.integer("H");
    // Checked while still long, so the casts to int in the step below cannot cut a large value
    // down to one that looks valid.
    if (w <= 0 || h <= 0 || w > largestScreen || h > largestScreen)
        throw ScriptError("W and H must lie between 1 and " + std::to_string(largestScreen));
    return [w, h](AutomationContext& c) {
        c.engine().pushEvent(InputEvent::resize(static_cast<int>(w), static_cast<int>(h)));
    };
}

}  // namespace

void addBuiltinCommands(AutomationCommands& commands) {
    commands.add("down", "down X Y", [](ScriptArguments& a) -> AutomationStep {
        const float x = coordinate(a, "X");
        const float y = coordinate(a, "Y");
        return [x, y](AutomationContext& c) { c.press(x, y); };
    });
    commands.add("move", "move X Y", [](ScriptArguments& a) -> AutomationStep {
        const float x = coordinate(a, "X");
        const float y = coordinate(a, "Y");
        return [x, y](AutomationContext& c) { c.moveTo(x, y); };
    });
    // Takes no coordinates, because release() lifts the finger at the point the last down or move
    // stored.
    commands.add("up", "up",
                 [](ScriptArguments&) -> AutomationStep { return [](AutomationContext& c) { c.release(); }; });
    commands.add("wheel", "wheel X Y DY", wheel);
    // The usage text repeats the names in key()'s table, so a new key has to be added in both
    // places.
    commands.add("key", "key back|escape|undo|hint|newgame|fullscreen|frametimes|tab|shifttab|enter|space", key);
    commands.add("advance", "advance SECONDS", advance);
    commands.add("resize", "resize W H", resize);
    commands.add("pause", "pause", [](ScriptArguments&) { return event(Kind::Pause); });
    commands.add("resume", "resume", [](ScriptArguments&) { return event(Kind::Resume); });
    // Acts on the engine directly instead of queueing an event; advance steps after it stop early,
    // as advanceFrames() checks for a quit before each frame.
    commands.add("quit", "quit",
                 [](ScriptArguments&) -> AutomationStep { return [](AutomationContext& c) { c.engine().quit(); }; });
    // Only the presence of a file name is checked on reading; a path that cannot be written fails
    // when the step runs.
    commands.add("screenshot", "screenshot FILE.png", [](ScriptArguments& a) -> AutomationStep {
        const std::string file = a.word("FILE");
        return [file](AutomationContext& c) { c.writeScreenshot(file); };
    });
    commands.add("confirm", "confirm yes|no", [](ScriptArguments& a) -> AutomationStep {
        const std::string answer = a.word("ANSWER");
        if (answer != "yes" && answer != "no") throw ScriptError("confirm takes yes or no, not \"" + answer + "\"");
        return [yes = answer == "yes"](AutomationContext& c) {
            // Whether a question is open is known only once the script has reached this step, so
            // this ScriptError comes while running, unlike the check on the word itself.
            if (!c.engine().confirmation().answer(yes)) throw ScriptError("no confirmation is waiting for an answer");
        };
    });
    commands.add("dump", "dump FILE.json", [](ScriptArguments& a) -> AutomationStep {
        const std::string file = a.word("FILE");
        return [file](AutomationContext& c) { c.writeDump(file); };
    });
}

}  // namespace app
