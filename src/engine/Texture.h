// A picture loaded by the backend; an empty texture (no pixels) stands for a picture that could not be loaded.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace engine {

class Texture {
public:
    Texture() : serial_(nextSerial()) {}
    Texture(std::string path, int width, int height)
        : path_(std::move(path)), width_(width), height_(height), serial_(nextSerial()) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Unique for the run: a freed picture's address can come back for another, its serial never does.
    std::uint64_t serial() const { return serial_; }

private:
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t serial_;

    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
};

}  // namespace engine
