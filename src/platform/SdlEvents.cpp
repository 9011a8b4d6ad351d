#include "platform/SdlEvents.h"

namespace platform {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

void SdlEvents::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: mouse(event, out); break;
    case SDL_MOUSEWHEEL: wheel(event.wheel, out); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event.tfinger, out); break;
    case SDL_KEYDOWN:
        if (auto k = key(event.key)) out.push_back(InputEvent::keyDown(*k));
        break;
    case SDL_WINDOWEVENT: window(event.window, out); break;
    case SDL_APP_WILLENTERBACKGROUND: out.push_back(InputEvent::of(Kind::Pause)); break;
    case SDL_APP_DIDENTERFOREGROUND: out.push_back(InputEvent::of(Kind::Resume)); break;
    case SDL_QUIT: out.push_back(InputEvent::of(Kind::Quit)); break;
    default: break;
    }
}

void SdlEvents::mouse(const SDL_Event& event, std::vector<InputEvent>& out) const {
    // A touch screen also reports each touch as a mouse; the finger events carry it already.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        out.push_back(InputEvent::pointer(Kind::PointerMove, static_cast<float>(event.motion.x) * pixelsPerPoint_,
                                          static_cast<float>(event.motion.y) * pixelsPerPoint_));
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
    const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
    out.push_back(InputEvent::pointer(kind, static_cast<float>(b.x) * pixelsPerPoint_,
                                      static_cast<float>(b.y) * pixelsPerPoint_));
}

void SdlEvents::wheel(const SDL_MouseWheelEvent& event, std::vector<InputEvent>& out) const {
    // A touchpad scrolls in fractions of a notch. A "natural scrolling" setting arrives already flipped, as the
    // player wants it, so the direction is taken as it comes.
    const float notches = event.preciseY;
    if (notches == 0.0f) return;
    out.push_back(InputEvent::wheel(static_cast<float>(event.mouseX) * pixelsPerPoint_,
                                    static_cast<float>(event.mouseY) * pixelsPerPoint_, notches));
}

void SdlEvents::finger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& out) {
    // With mouse-to-touch synthesis on, the mouse comes back as a finger; the mouse events carry it already.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const float x = event.x * static_cast<float>(width_);
    const float y = event.y * static_cast<float>(height_);
    if (event.type == SDL_FINGERDOWN) {
        if (finger_) return;
        finger_ = event.fingerId;
        out.push_back(InputEvent::pointer(Kind::PointerDown, x, y));
        return;
    }
    if (finger_ != event.fingerId) return;
    if (event.type == SDL_FINGERUP) finger_.reset();
    out.push_back(InputEvent::pointer(event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, x, y));
}

void SdlEvents::window(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(InputEvent::of(Kind::Pause)); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::of(Kind::Resume)); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back(InputEvent::of(Kind::Quit)); break;
    default: break;
    }
}

std::optional<engine::KeyPress> SdlEvents::key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    // A held Tab walks on through the controls, as on any desktop; any other held key repeats, and what a key
    // does should happen once per press.
    if (event.repeat && sym != SDLK_TAB) return std::nullopt;
    int code = 0;
    if (sym == SDLK_ESCAPE) code = engine::KeyPress::escape;
    else if (sym == SDLK_AC_BACK) code = engine::KeyPress::back;
    else if (sym == SDLK_TAB) code = engine::KeyPress::tab;
    else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) code = engine::KeyPress::enter;
    else if (sym >= SDLK_F1 && sym <= SDLK_F12) code = engine::KeyPress::function(1 + static_cast<int>(sym - SDLK_F1));
    // SDL names the printable keys by their lower-case character.
    else if (sym >= ' ' && sym < 0x7f) code = static_cast<int>(sym);
    else return std::nullopt;
    const Uint16 mod = event.keysym.mod;
    return engine::KeyPress{code, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0,
                            (mod & KMOD_GUI) != 0};
}

}  // namespace platform
