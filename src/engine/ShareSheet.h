// The system's way of sharing a text and an address with other programs: filled piece by piece, then shared.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct ShareContent {
    std::string title;
    std::string text;
    std::string address;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    void clear() { content_ = {}; }
    void setTitle(std::string title) { content_.title = std::move(title); }
    void setText(std::string text) { content_.text = std::move(text); }
    void setAddress(std::string address) { content_.address = std::move(address); }
    const ShareContent& content() const { return content_; }
    // Hands the content over. True when it went to the clipboard, so the game tells the player where it is.
    virtual bool share() = 0;

private:
    ShareContent content_;
};

// Keeps what was last shared, as a clipboard would.
class RecordingShareSheet : public ShareSheet {
public:
    bool share() override {
        last_ = content();
        return true;
    }
    const std::optional<ShareContent>& last() const { return last_; }

private:
    std::optional<ShareContent> last_;
};

}  // namespace engine
