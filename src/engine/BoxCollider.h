// An axis-aligned box in the object's local space that rays and touches can hit.
#pragma once

#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine {

struct Bounds {
    Vec3 min;
    Vec3 max;
    bool contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : size_(size), center_(center) {}

    Vec3 size() const { return size_; }
    Vec3 center() const { return center_; }
    void setSize(Vec3 size) { size_ = size; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // World-space box around the transformed collider.
    Bounds worldBounds() const;

private:
    Vec3 size_;
    Vec3 center_;
    bool enabled_ = true;
};

}  // namespace engine
