// What a script step may do: reach the engine, run fixed frames, and write dumps and screenshots.
#pragma once

#include <string>

#include "engine/Vec3.h"

namespace engine {
class Engine;
}

namespace app {

class AutomationDump;

class AutomationContext {
public:
    static constexpr double frameStep = 1.0 / 60.0;

    AutomationContext(engine::Engine& engine, const AutomationDump& dump) : engine_(engine), dump_(dump) {}

    engine::Engine& engine() { return engine_; }
    // The scripted finger, in screen pixels. Events are queued and reach the game in the next frame.
    void press(float x, float y);
    void moveTo(float x, float y);
    // Lifts the finger where it last was.
    void release();
    // Runs whole frames of exactly 1/60 s, stopping early once the game has quit. Frames are not drawn:
    // a screenshot draws its own, so the picture is the same.
    void advanceFrames(long frames);
    // Both throw std::runtime_error when the file cannot be written.
    void writeDump(const std::string& file);
    void writeScreenshot(const std::string& file);

private:
    engine::Engine& engine_;
    const AutomationDump& dump_;
    engine::Vec2 pointer_;
};

}  // namespace app
