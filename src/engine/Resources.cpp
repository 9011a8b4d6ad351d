/*
 * Loads pictures through the backend on first request and caches them by resource path. Each
 * Texture sits behind a unique_ptr and no method erases one, so references handed out stay valid
 * as long as the Resources object lives.
 */
#include "engine/Resources.h"

#include <filesystem>

#include "engine/Backend.h"

namespace engine {

Resources::Resources(Backend* backend, std::string assetDir) : backend_(backend), assetDir_(std::move(assetDir)) {}

std::string Resources::file(const std::string& resourcePath, const std::string& extension) const {
    return assetDir_ + "/" + resourcePath + extension;
}

bool Resources::exists(const std::string& resourcePath) const {
    std::error_code ec;
    return std::filesystem::exists(file(resourcePath, ".png"), ec);
}

const Texture& Resources::texture(const std::string& resourcePath) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return *it->second;
    std::unique_ptr<Texture> loaded;
    if (backend_) loaded = backend_->loadTexture(file(resourcePath, ".png"));
    // The 0 by 0 texture is cached like a real one, so a failed load is not tried again on later
    // requests.
    if (!loaded) loaded = std::make_unique<Texture>(resourcePath, 0, 0);
    return *cache_.emplace(resourcePath, std::move(loaded)).first->second;
}

const Texture* Resources::find(const std::string& resourcePath) const {
    const auto it = cache_.find(resourcePath);
    return it == cache_.end() ? nullptr : it->second.get();
}

const Texture& Resources::adopt(std::unique_ptr<Texture> texture) {
    // Indexing creates a null slot for a new path. The texture must not be null, since its path is
    // read here; one whose path is already taken is freed when the call ends.
    std::unique_ptr<Texture>& slot = cache_[texture->path()];
    // A path already held keeps its picture, so no element is left pointing at a freed one.
    if (!slot) slot = std::move(texture);
    return *slot;
}

}  // namespace engine
