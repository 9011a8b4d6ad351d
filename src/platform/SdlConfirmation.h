// The confirmation dialog of a window: SDL's modal message box, answered before ask() returns.
#pragma once

#include <SDL.h>

#include "engine/ConfirmationDialog.h"

namespace platform {

class SdlConfirmation : public engine::ConfirmationDialog {
public:
    // `window` owns the box and outlives this object.
    explicit SdlConfirmation(SDL_Window* window) : window_(window) {}

    // A box that cannot be shown is logged and counts as cancelled, so nothing changes.
    void ask(engine::ConfirmationRequest request, Answer answer) override;

private:
    SDL_Window* window_;
};

}  // namespace platform
