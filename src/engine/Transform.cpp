#include "engine/Transform.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix4 Matrix4::identity() {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) r.m_[i][i] = 1.0f;
    return r;
}

Matrix4 Matrix4::trs(const Vec3& p, const Vec3& e, const Vec3& s) {
    const float k = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(e.x * k), sx = std::sin(e.x * k);
    const float cy = std::cos(e.y * k), sy = std::sin(e.y * k);
    const float cz = std::cos(e.z * k), sz = std::sin(e.z * k);
    // R = Ry * Rx * Rz, the usual order for game engines with y up.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4 r;
    r.m_[0] = {r00 * s.x, r01 * s.y, r02 * s.z, p.x};
    r.m_[1] = {r10 * s.x, r11 * s.y, r12 * s.z, p.y};
    r.m_[2] = {r20 * s.x, r21 * s.y, r22 * s.z, p.z};
    r.m_[3] = {0, 0, 0, 1};
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m_[i][k] * o.m_[k][j];
            r.m_[i][j] = sum;
        }
    return r;
}

Vec3 Matrix4::transformPoint(const Vec3& v) const {
    return {m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z + m_[0][3],
            m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z + m_[1][3],
            m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z + m_[2][3]};
}

Vec3 Matrix4::transformVector(const Vec3& v) const {
    return {m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z, m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z,
            m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z};
}

Matrix4 Matrix4::inverseAffine() const {
    const auto& a = m_;
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (std::fabs(det) < 1e-12f) return identity();
    const float inv = 1.0f / det;
    Matrix4 r;
    r.m_[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m_[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m_[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m_[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m_[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m_[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m_[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m_[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m_[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    const Vec3 t = r.transformVector({a[0][3], a[1][3], a[2][3]});
    r.m_[0][3] = -t.x;
    r.m_[1][3] = -t.y;
    r.m_[2][3] = -t.z;
    r.m_[3][3] = 1.0f;
    return r;
}

}  // namespace engine
