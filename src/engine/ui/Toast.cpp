/*
 * Takes each message through fade in, hold and fade out, with start() adding runs and step()
 * moving them on and dropping finished ones. advance() passes from phase to phase within one call
 * until one of them uses the time step, so a change of phase costs no extra frame. Each run has
 * its own counter and label pointer, and the label must outlive the run.
 */
#include "engine/ui/Toast.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace {

engine::ui::Text* textOf(engine::SceneObject& label) { return label.getComponent<engine::ui::Text>(); }

}  // namespace

void Toast::start(engine::SceneObject& label, std::string text, float duration, float deltaTime, long frame) {
    engine::ui::Text* element = textOf(label);
    // The colour is read before the first fade step paints over it, so the end of the run can put
    // it back.
    Run run{&label, element ? element->color() : engine::Color{}, duration, frame};
    if (element) element->setText(std::move(text));
    label.setActive(true);
    advance(run, deltaTime);
    if (run.phase != Phase::done) runs_.push_back(run);
}

void Toast::step(float deltaTime, long frame) {
    for (Run& run : runs_)
        if (run.startFrame != frame) advance(run, deltaTime);
    std::erase_if(runs_, [](const Run& run) { return run.phase == Phase::done; });
}

void Toast::advance(Run& run, float deltaTime) {
    for (;;) {
        switch (run.phase) {
        case Phase::fadeIn:
            if (fadeInAndOut(*run.label, true, fadeTime, run.counter, deltaTime)) return;
            run.phase = Phase::hold;
            run.counter = 0.0f;
            break;
        case Phase::hold:
            if (run.counter < run.duration) {
                run.counter += deltaTime;
                return;
            }
            run.phase = Phase::fadeOut;
            run.counter = 0.0f;
            break;
        case Phase::fadeOut:
            if (fadeInAndOut(*run.label, false, fadeTime, run.counter, deltaTime)) return;
            run.phase = Phase::done;
            run.label->setActive(false);
            if (engine::ui::Text* element = textOf(*run.label)) element->setColor(run.savedColor);
            return;
        case Phase::done: return;
        }
    }
}

bool Toast::fadeInAndOut(engine::SceneObject& targetText, bool fadeIn, float duration, float& counter,
                         float deltaTime) {
    // Tested before the step is added, so the final alpha gets a frame of its own. With a duration
    // of 0.5 and steps of 0.2 the counter goes 0.2, 0.4, 0.6; the third call clamps to full alpha,
    // and the fourth returns false.
    if (counter >= duration) return false;
    counter += deltaTime;
    const float a = fadeIn ? 0.0f : 1.0f;
    const float b = fadeIn ? 1.0f : 0.0f;
    const float alpha = a + (b - a) * std::clamp(counter / duration, 0.0f, 1.0f);
    if (engine::ui::Text* element = textOf(targetText)) element->setColor({0.0f, 0.0f, 0.0f, alpha});
    return true;
}
