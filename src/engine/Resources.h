// Pictures by resource path without extension ("Textures/Cards/HD/Set4/0_13"), loaded once and cached.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

class Backend;

class Resources {
public:
    Resources(Backend* backend, std::string assetDir);

    // A missing picture yields an empty texture, quietly.
    const Texture& texture(const std::string& resourcePath);
    // The picture when it is loaded already (empty for a missing file), else null; never loads.
    const Texture* find(const std::string& resourcePath) const;
    bool exists(const std::string& resourcePath) const;
    // Keeps a picture made at run time (e.g. downloaded) for as long as the resources live, under its path.
    const Texture& adopt(std::unique_ptr<Texture> texture);
    // The file of a resource path with the given extension.
    std::string file(const std::string& resourcePath, const std::string& extension) const;
    const std::string& assetDir() const { return assetDir_; }
    std::size_t cached() const { return cache_.size(); }

private:
    Backend* backend_;
    std::string assetDir_;
    std::map<std::string, std::unique_ptr<Texture>> cache_;
};

}  // namespace engine
