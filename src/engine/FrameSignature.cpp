/*
 * Copies a draw list's clear colour and quads, in drawing order, into values that compare member
 * by member.
 */
#include "engine/FrameSignature.h"

#include <algorithm>

#include "engine/Texture.h"

namespace engine {

FrameSignature::FrameSignature(const DrawList& frame) : clear_(frame.clear) {
    quads_.reserve(frame.quads.size());
    for (const DrawQuad& q : frame.quads) {
        Quad& s = quads_.emplace_back();
        // A freed texture's address may be reused, so the serial identifies the picture.
        s.picture = q.texture ? q.texture->serial() : 0;
        std::copy(std::begin(q.corners), std::end(q.corners), std::begin(s.corners));
        s.color = q.color;
        s.clipped = q.clipped;
        s.clip = q.clip;
    }
}

}  // namespace engine
