// Affine 4x4 matrix for object transforms: translation, Euler rotation (degrees) and scale.
#pragma once

#include <array>

#include "engine/Vec3.h"

namespace engine {

class Matrix4 {
public:
    static Matrix4 identity();
    // Scale first, then rotate about z, x and y (in that order), then translate.
    static Matrix4 trs(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale);

    Matrix4 operator*(const Matrix4& o) const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 transformVector(const Vec3& v) const;
    Vec3 translation() const { return {m_[0][3], m_[1][3], m_[2][3]}; }
    // Inverse of an affine matrix; a degenerate (zero-scale) matrix yields identity.
    Matrix4 inverseAffine() const;

private:
    std::array<std::array<float, 4>, 4> m_{};
};

}  // namespace engine
