// Texture and tint used to draw sprites; one material may be shared by many objects (all card backs use one).
#pragma once

#include "engine/Color.h"
#include "engine/Texture.h"

namespace engine {

class Material {
public:
    const Texture* texture() const { return texture_; }
    void setTexture(const Texture* texture) { texture_ = texture; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }

private:
    const Texture* texture_ = nullptr;
    Color color_{};
};

}  // namespace engine
