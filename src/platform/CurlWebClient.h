// Web downloads through libcurl's multi interface: each frame's poll moves every transfer on without waiting.
#pragma once

#include <map>
#include <memory>

#include "engine/WebClient.h"

typedef void CURLM;
typedef void CURL;

namespace platform {

class CurlWebClient : public engine::WebClient {
public:
    // Throws std::runtime_error when libcurl cannot be set up.
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    // A request for anything but an http or https address fails at the next poll without touching the network.
    int get(const engine::WebRequest& request, Done done) override;
    void cancel(int handle) override;
    void poll() override;
    std::size_t inFlight() const override { return transfers_.size() + refused_.size(); }

private:
    struct Transfer;

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);
    void finish(int handle, int result);
    void remove(std::map<int, std::unique_ptr<Transfer>>::iterator it);

    CURLM* multi_ = nullptr;
    std::map<int, std::unique_ptr<Transfer>> transfers_;
    std::map<int, std::pair<Done, std::string>> refused_;
    int next_ = 1;
};

}  // namespace platform
