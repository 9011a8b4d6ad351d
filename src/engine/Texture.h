// A picture loaded by the backend; an empty texture (no pixels) stands for a picture that could not be loaded.
#pragma once

#include <string>

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(std::string path, int width, int height) : path_(std::move(path)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

private:
    std::string path_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
