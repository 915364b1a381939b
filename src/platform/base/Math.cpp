/*
 * Implements the rotations, rectangles, flat transforms and number conversions that are not
 * inline. Angles are degrees at the interface and radians inside. Rotations are converted to and
 * from Euler angles by glm.
 */
#include "platform/base/Math.h"

#include <limits>

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

Quat Quat::FromEuler(Vec3 degrees) {
    const Vec3 r = degrees * kRadiansPerDegree;
    // Builds yaw * pitch * roll, so the roll acts first. `Euler` extracts in the same order; the
    // two must change together.
    const glm::quat q = glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
    return {q.w, {q.x, q.y, q.z}};
}

Quat Quat::Roll(float degrees) {
    const float half = degrees * kRadiansPerDegree / 2;
    return {std::cos(half), {0, 0, std::sin(half)}};
}

Quat Quat::LookAlong(Vec3 forward) {
    // A positive pitch turns the forward axis downwards, hence the negated y.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(Vec3{pitch, std::atan2(forward.x, forward.z), 0} / kRadiansPerDegree);
}

Vec3 Quat::Euler() const {
    Vec3 r;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(glm::quat(w, v.x, v.y, v.z))), r.y, r.x, r.z);
    // `fmod` keeps the sign of its input, so a full turn is added first: -90 becomes 270.
    const auto wrap = [](float radians) { return std::fmod(radians / kRadiansPerDegree + 360, 360.f); };
    return {wrap(r.x), wrap(r.y), wrap(r.z)};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
    const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Rectangles that are apart give a size of zero, never a negative one; `Overlap` relies on
    // this.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).size;
    return shared.x > 0 && shared.y > 0;
}

std::vector<Vec2> NearestFirst(Vec2 step, int columns, int rowsBelow, int rowsAbove) {
    std::vector<Vec2> points;
    for (int row = -rowsBelow; row <= rowsAbove; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            points.push_back({float(column) * step.x, float(row) * step.y});
        }
    }
    const auto cost = [](Vec2 p) { return std::abs(p.x) * 1.4f + (p.y >= 0 ? p.y : -p.y * 1.6f); };
    // Being stable, the sort leaves equal costs in the order generated: lower rows first, then
    // left to right.
    std::ranges::stable_sort(points, {}, cost);
    return points;
}

Rect Rect::Union(const Rect& other) const {
    const Vec2 low{std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y)};
    const Vec2 high{std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)};
    return {low, high - low};
}

Affine Affine::Rotation(float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegree);
    const float s = std::sin(degrees * kRadiansPerDegree);
    return {{c, s}, {-s, c}, {}};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // A transform that flattens the plane has no inverse; the result sends every point to the
    // origin.
    if (determinant == 0) return Scaling({});
    const Affine linear{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // The translation is undone first, then the linear part.
    return linear * Translation(-origin);
}

Rect Affine::Bounds(const Rect& rect) const {
    // Each side sums the extents of both transformed edges: a quarter turn makes 4 by 2 about 2 by
    // 4.
    const Vec2 size{std::abs(x.x * rect.size.x) + std::abs(y.x * rect.size.y),
                    std::abs(x.y * rect.size.x) + std::abs(y.y * rect.size.y)};
    return {*this * rect.Center() - size / 2, size};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = (to - from).Length();
    // The zero test prevents a division by zero when `maxDistance` is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN and values out of range must be dealt with before the cast, which is undefined for them.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return SaturateToInt(std::nearbyint(value));
}
