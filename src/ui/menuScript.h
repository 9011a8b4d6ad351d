// The title menu's buttons: each pulses while the pointer is over it and settles after it leaves; the play
// button starts the game and the exit button ends the application.
#pragma once

#include "engine/Vec3.h"
#include "engine/ui/Behaviour.h"

namespace engine {
class Engine;
}

namespace ui {

class menuScript : public engine::ui::Behaviour {
public:
    static constexpr float fullTurn = 6.2831855f;
    // A pulse that has been left stops once its size is within this of nothing.
    static constexpr float restSize = 0.01f;

    explicit menuScript(float speed = 4.0f) : speed_(speed) {}

    unsigned handledEvents() const override;
    void pointerEnter(engine::ui::PointerEvent&) override;
    void pointerExit(engine::ui::PointerEvent&) override { isMenuLeft_ = true; }
    void pointerClick(engine::ui::PointerEvent&) override { press(); }
    void submit() override { press(); }
    void tick(float realStep) override;

    bool playAnimation() const { return playAnimation_; }

protected:
    void attached() override;
    // What pressing the button does; the plain menu button only pulses.
    virtual void press() {}

private:
    float speed_;
    bool playAnimation_ = false;
    bool isMenuLeft_ = false;
    engine::Vec3 baseScale_{1.0f, 1.0f, 1.0f};
    float timer_ = 0.0f;
    float size_ = 0.0f;
};

// Starts the game: its scene replaces the title menu once the frame is done.
class playScript : public menuScript {
public:
    explicit playScript(engine::Engine& engine, float speed = 4.0f) : menuScript(speed), engine_(engine) {}

protected:
    void press() override;

private:
    engine::Engine& engine_;
};

class optionScript : public menuScript {
public:
    using menuScript::menuScript;
};

// Ends the application after this frame.
class exitScript : public menuScript {
public:
    explicit exitScript(engine::Engine& engine, float speed = 4.0f) : menuScript(speed), engine_(engine) {}

protected:
    void press() override;

private:
    engine::Engine& engine_;
};

}  // namespace ui
