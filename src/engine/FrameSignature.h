// What a frame draws, kept without pointers to its pictures, so the next frame can be checked for a change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class FrameSignature {
public:
    FrameSignature() = default;
    explicit FrameSignature(const DrawList& frame);
    bool operator==(const FrameSignature&) const = default;

private:
    struct Quad {
        // 0 for a solid quad.
        std::uint64_t picture = 0;
        DrawVertex corners[4];
        Color color{};
        bool clipped = false;
        ClipRect clip;
        bool operator==(const Quad&) const = default;
    };
    Color clear_{};
    std::vector<Quad> quads_;
};

}  // namespace engine
