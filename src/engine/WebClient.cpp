/*
 * Checks the scheme of an address, ignoring case, and stands in for a network by queueing
 * callbacks that the next poll fails.
 */
#include "engine/WebClient.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

int OfflineWebClient::get(const WebRequest&, Done done) {
    const int handle = next_++;
    pending_.push_back({handle, std::move(done)});
    return handle;
}

void OfflineWebClient::cancel(int handle) {
    std::erase_if(pending_, [handle](const Pending& p) { return p.handle == handle; });
}

void OfflineWebClient::poll() {
    std::vector<Pending> ended;
    // The queue is emptied before the callbacks run, so a `done` that calls get() queues for the
    // next poll instead of growing the list being walked.
    ended.swap(pending_);
    WebResponse response;
    response.error = "no network";
    for (Pending& p : ended) p.done(response);
}

}  // namespace engine
