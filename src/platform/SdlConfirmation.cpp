/*
 * Shows a yes-or-no question in SDL's modal message box and passes the result to the caller's
 * callback before returning.
 */
#include "platform/SdlConfirmation.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr int cancelId = 0;
constexpr int confirmId = 1;

}  // namespace

// SDL gets bare pointers into the request's strings; request is held by value, so they last while
// the box is open.
void SdlConfirmation::ask(engine::ConfirmationRequest request, Answer answer) {
    // Return confirms and Escape cancels, as on the phone's own dialog.
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, cancelId, request.cancelLabel.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, confirmId, request.confirmLabel.c_str()},
    }};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 window_,
                                 request.title.c_str(),
                                 request.message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    // SDL reports -1 when the box is closed without a button, so everything except confirmId
    // counts as a refusal.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        engine::log::warning(std::string("Confirmation \"") + request.title + "\" not shown: " + SDL_GetError());
        pressed = cancelId;
    }
    if (answer) answer(pressed == confirmId);
}

}  // namespace platform
