// Web downloads for the game: started on the main thread, advanced once per frame, never waited for.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebRequest {
    std::string url;
    // A body longer than this fails the download, so a hostile server cannot fill the memory.
    std::size_t maxBytes = 256 * 1024;
    double connectTimeoutSeconds = 5.0;
    double totalTimeoutSeconds = 10.0;
};

struct WebResponse {
    // True only for a complete body with an HTTP status of 200 to 299.
    bool ok = false;
    long status = 0;
    std::string body;
    // Why the download failed; empty when it succeeded.
    std::string error;
};

// Whether `url` is an http or https address, the only kinds the game downloads or follows from a server.
bool isWebAddress(std::string_view url);

class WebClient {
public:
    using Done = std::function<void(const WebResponse&)>;

    virtual ~WebClient() = default;
    // Starts a download; `done` runs later from poll(), on the main thread, exactly once unless cancelled.
    // Returns the download's handle (never 0).
    virtual int get(const WebRequest& request, Done done) = 0;
    // Drops a download in progress; its `done` never runs. An unknown handle is ignored.
    virtual void cancel(int handle) = 0;
    // Moves the downloads on without blocking and runs the `done` of those that ended.
    virtual void poll() = 0;
    virtual std::size_t inFlight() const = 0;
};

// A client without a network: every download fails at the next poll.
class OfflineWebClient : public WebClient {
public:
    int get(const WebRequest& request, Done done) override;
    void cancel(int handle) override;
    void poll() override;
    std::size_t inFlight() const override { return pending_.size(); }

private:
    struct Pending {
        int handle;
        Done done;
    };
    std::vector<Pending> pending_;
    int next_ = 1;
};

}  // namespace engine
