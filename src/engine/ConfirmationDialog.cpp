#include "engine/ConfirmationDialog.h"

#include <utility>

namespace engine {

void PendingConfirmation::ask(ConfirmationRequest request, Answer answer) {
    if (request_) this->answer(false);
    request_ = std::move(request);
    answer_ = std::move(answer);
}

bool PendingConfirmation::answer(bool confirmed) {
    if (!request_) return false;
    // Cleared first: the answer may ask the next question.
    Answer answer = std::move(answer_);
    request_.reset();
    answer_ = nullptr;
    if (answer) answer(confirmed);
    return true;
}

}  // namespace engine
