// Draws a textured quad of a given local size, centred on its object and facing -z, through a material.
#pragma once

#include <array>
#include <memory>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/Vec3.h"

namespace engine {

class Sprite : public Component {
public:
    Sprite(std::shared_ptr<Material> material, Vec2 size) : material_(std::move(material)), size_(size) {}

    Material& material() { return *material_; }
    const Material& material() const { return *material_; }
    // Materials are shared by design: a card-back material serves all 52 cards.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    Vec2 size() const { return size_; }
    // Where the quad's corners land on the screen (top-left, top-right, bottom-right, bottom-left of the picture)
    // under this world transform.
    std::array<Vec3, 4> screenCorners(const Matrix4& world, const Camera& camera) const {
        const float hw = size_.x * 0.5f;
        const float hh = size_.y * 0.5f;
        const Vec3 local[4] = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
        std::array<Vec3, 4> corners;
        for (int i = 0; i < 4; ++i) corners[i] = camera.worldToScreen(world.transformPoint(local[i]));
        return corners;
    }
    void setSize(Vec2 size) { size_ = size; }
    // When false the quad is drawn from either side; cards set it so a turned card shows its other face.
    bool cullBackFace() const { return cullBackFace_; }
    void setCullBackFace(bool cull) { cullBackFace_ = cull; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    std::shared_ptr<Material> material_;
    Vec2 size_;
    bool cullBackFace_ = true;
    bool enabled_ = true;
};

}  // namespace engine
