// Behaviour of the engine's transform maths.
#include <gtest/gtest.h>

#include "engine/Transform.h"

using engine::Matrix4;
using engine::Vec3;

// Scale, then turn, then shift: (1, 0, 0) becomes (2, 0, 0), then (-2, 0, 0), then (-1, 2, 3).
TEST(Matrix4, RotationAboutYByMinus180MirrorsX) {
    const Matrix4 m = Matrix4::trs({1, 2, 3}, {0, -180, 0}, {2, 1, 1});
    const Vec3 p = m.transformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, -1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
}

TEST(Matrix4, InverseUndoesTransform) {
    const Matrix4 m = Matrix4::trs({0.5f, -2, 7}, {10, 20, 30}, {0.07f, 0.178f, 0.82f});
    const Vec3 p{3, -4, 5};
    const Vec3 back = m.inverseAffine().transformPoint(m.transformPoint(p));
    // A looser tolerance than above: undoing the scale of 0.07 multiplies rounding errors by about
    // 14.
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
}
