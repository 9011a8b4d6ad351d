/*
 * Carries out script steps on the engine. The pointer calls queue events, advanceFrames() runs the
 * frames that consume them, and the write calls save the result or throw. press() and moveTo()
 * share the stored point that release() sends.
 */
#include "app/AutomationContext.h"

#include <fstream>
#include <stdexcept>

#include "app/AutomationDump.h"
#include "engine/Engine.h"

namespace app {

void AutomationContext::press(float x, float y) {
    pointer_ = {x, y};
    engine_.pushEvent(engine::InputEvent::pointer(engine::InputEvent::Kind::PointerDown, x, y));
}

void AutomationContext::moveTo(float x, float y) {
    pointer_ = {x, y};
    engine_.pushEvent(engine::InputEvent::pointer(engine::InputEvent::Kind::PointerMove, x, y));
}

void AutomationContext::release() {
    engine_.pushEvent(engine::InputEvent::pointer(engine::InputEvent::Kind::PointerUp, pointer_.x, pointer_.y));
}

void AutomationContext::advanceFrames(long frames) {
    for (long i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.runFrame(frameStep, false);
}

void AutomationContext::writeDump(const std::string& file) {
    const std::string text = dump_.build(engine_).dump(2) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so an error that shows up only then, such as a full
    // disk, is caught by the check below.
    out.close();
    if (!out) throw std::runtime_error("dump " + file + " not written");
}

void AutomationContext::writeScreenshot(const std::string& file) {
    if (!engine_.saveScreenshot(file)) throw std::runtime_error("screenshot " + file + " not written");
}

}  // namespace app
