// Handing an address (web page, mail, store page, local file) to the system, which picks the program.
#pragma once

#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

// Keeps the addresses instead of opening them: headless runs and tests read them back.
class RecordingUrlOpener : public UrlOpener {
public:
    void open(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
