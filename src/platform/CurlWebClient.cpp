/*
 * Runs downloads on one libcurl multi handle, driven by regular calls to poll. get registers a
 * transfer, or a refusal with its reason, and returns a number for it; poll reports the refusals,
 * moves the transfers on and passes the ended ones to finish, which builds the response. Callbacks
 * run inside poll and not inside get, so the caller already has the number when its callback
 * comes. Cancelling a transfer or destroying the client drops it without calling back.
 */
#include "platform/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

// libcurl holds raw pointers to this object and to its error buffer, so it lives behind a
// unique_ptr, which keeps its address fixed, and its easy handle must be cleaned up before it is
// destroyed.
struct CurlWebClient::Transfer {
    CURL* easy = nullptr;
    Done done;
    std::size_t maxBytes = 0;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Fractions of a millisecond are cut off: 1.5 gives 1500. A result of 0 has its own meaning to
// libcurl: the default connect timeout, and no limit at all for the total time.
long milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0); }

engine::WebResponse failure(std::string error) {
    engine::WebResponse response;
    response.error = std::move(error);
    return response;
}

}  // namespace

CurlWebClient::CurlWebClient() {
    // A static local, so the global set-up runs once per process however many clients are made,
    // and later clients see the same result.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (ready) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not be set up for downloads");
}

// Each easy handle has to leave the multi handle before that is cleaned up.
CurlWebClient::~CurlWebClient() {
    while (!transfers_.empty()) remove(transfers_.begin());
    curl_multi_cleanup(multi_);
}

// Taking fewer bytes than offered makes libcurl stop the transfer with a write error.
std::size_t CurlWebClient::receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Counts the bytes that really arrive, which also covers a body whose size was not announced.
    // A body of exactly maxBytes passes; the flag lets finish tell this stop from other write
    // errors.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int CurlWebClient::get(const engine::WebRequest& request, Done done) {
    const int handle = next_++;
    if (!engine::isWebAddress(request.url)) {
        refused_.emplace(handle, std::make_pair(std::move(done), "not an http or https address: " + request.url));
        return handle;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->maxBytes = request.maxBytes;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        refused_.emplace(handle, std::make_pair(std::move(transfer->done), std::string("libcurl has no handle left")));
        return handle;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for its timeouts, since they would act on the whole
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.totalTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The address check above sees only the first URL; this holds redirects to the same two
    // schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    // Ends a download early when the server announces a larger size; receive enforces the limit
    // for the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWebClient::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // The number itself is stored in the pointer, so poll can read it back without following an
    // address.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<intptr_t>(handle)));
    transfer->body.reserve(std::min<std::size_t>(request.maxBytes, 64 * 1024));
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        // The transfer never reached the map, so remove will not free its easy handle; Transfer
        // has no destructor that would.
        curl_easy_cleanup(easy);
        refused_.emplace(handle,
                         std::make_pair(std::move(transfer->done), std::string("libcurl refused the download")));
        return handle;
    }
    transfers_.emplace(handle, std::move(transfer));
    return handle;
}

void CurlWebClient::cancel(int handle) {
    refused_.erase(handle);
    if (const auto it = transfers_.find(handle); it != transfers_.end()) remove(it);
}

void CurlWebClient::remove(std::map<int, std::unique_ptr<Transfer>>::iterator it) {
    curl_multi_remove_handle(multi_, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers_.erase(it);
}

void CurlWebClient::poll() {
    // Callbacks may start or cancel downloads, so each one runs after its transfer is off the books.
    auto refused = std::move(refused_);
    // A moved-from map may hold anything, so it is emptied before callbacks add to it; refusals
    // they cause wait for the next poll.
    refused_.clear();
    for (auto& [handle, entry] : refused) entry.first(failure(entry.second));
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Handles, not libcurl pointers: a callback may cancel another ended transfer and free its pointer.
    std::vector<std::pair<int, CURLcode>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        // The message belongs to libcurl and does not outlive its easy handle, so the number and
        // result are copied before finish removes any.
        ended.emplace_back(static_cast<int>(reinterpret_cast<intptr_t>(tag)), message->data.result);
    }
    for (const auto& [handle, result] : ended) finish(handle, result);
}

void CurlWebClient::finish(int handle, int result) {
    const auto it = transfers_.find(handle);
    // A callback run earlier in the same poll may have cancelled this one.
    if (it == transfers_.end()) return;
    Transfer& transfer = *it->second;
    CURL* easy = transfer.easy;
    engine::WebResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    const auto code = static_cast<CURLcode>(result);
    // Tested first, because a transfer stopped by receive ends with a plain write error that would
    // hide the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "larger than " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error; the general text for the code stands
        // in then.
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    // remove destroys the Transfer that holds the callback, so the callback is moved out first.
    Done done = std::move(transfer.done);
    remove(it);
    done(response);
}

}  // namespace platform
