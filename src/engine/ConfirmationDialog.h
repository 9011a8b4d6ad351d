// The platform's confirmation dialog: a title, a message, a confirming and a cancelling label, and one answer.
// Without a native dialog (headless runs) the question waits until someone answers it from code.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ConfirmationRequest {
    std::string title;
    std::string message;
    std::string confirmLabel;
    std::string cancelLabel;
};

class ConfirmationDialog {
public:
    // Receives true when the player confirmed.
    using Answer = std::function<void(bool confirmed)>;

    virtual ~ConfirmationDialog() = default;
    // Asks; the answer may come at once (a modal box) or later (answer()).
    virtual void ask(ConfirmationRequest request, Answer answer) = 0;
    // The question still waiting for its answer, if any.
    virtual const ConfirmationRequest* pending() const { return nullptr; }
    // Answers the waiting question; false when none waits.
    virtual bool answer(bool /*confirmed*/) { return false; }
};

// Holds the question until answer() is called. A new question cancels the one still waiting, so no caller
// is left without its answer.
class PendingConfirmation : public ConfirmationDialog {
public:
    void ask(ConfirmationRequest request, Answer answer) override;
    const ConfirmationRequest* pending() const override { return request_ ? &*request_ : nullptr; }
    bool answer(bool confirmed) override;

private:
    std::optional<ConfirmationRequest> request_;
    Answer answer_;
};

}  // namespace engine
