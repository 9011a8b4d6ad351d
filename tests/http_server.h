// A real HTTP server on the loopback interface for the online tests: documents by path, with a status, a delay
// and a redirect, and the list of paths asked for.
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    struct Document {
        Document(std::string body = "", int status = 200, std::string contentType = "application/json")
            : body(std::move(body)), status(status), contentType(std::move(contentType)) {}
        static Document redirectTo(std::string location) {
            Document d;
            d.redirect = std::move(location);
            return d;
        }

        std::string body;
        int status = 200;
        std::string contentType;
        // Stalls this long before answering, as a slow server would.
        std::chrono::milliseconds delay{0};
        // Answers 302 with this Location instead.
        std::string redirect;
    };

    LoopbackServer() {
        server_.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void serve(const std::string& path, Document document) {
        std::lock_guard lock(mutex_);
        documents_[path] = std::move(document);
    }
    std::vector<std::string> requested() const {
        std::lock_guard lock(mutex_);
        return requested_;
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        Document document;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            requested_.push_back(request.path);
            if (const auto it = documents_.find(request.path); it != documents_.end()) {
                document = it->second;
                found = true;
            }
        }
        if (!found) {
            response.status = 404;
            return;
        }
        // Small sleeps, so a stopping server is not held up for long.
        for (auto waited = std::chrono::milliseconds(0); waited < document.delay && server_.is_running();
             waited += std::chrono::milliseconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!document.redirect.empty()) {
            response.set_redirect(document.redirect);
            return;
        }
        response.status = document.status;
        response.set_content(document.body, document.contentType.c_str());
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Document> documents_;
    std::vector<std::string> requested_;
};
