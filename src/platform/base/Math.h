#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

inline constexpr float kPi = 3.14159265f;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// In the world x points right, y up and z away from the camera.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 All(float value) { return {value, value, value}; }
    static constexpr Vec3 From(Vec2 flat, float depth = 0) { return {flat.x, flat.y, depth}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3 Cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const { return *this == Vec3{} ? *this : *this / Length(); }
};

// A rotation. Euler angles are degrees, applied about z (roll), then x (pitch), then y (yaw).
struct Quat {
    float w = 1;
    Vec3 v;

    static Quat FromEuler(Vec3 degrees);
    // A turn within the screen plane, counter-clockwise.
    static Quat Roll(float degrees);
    static Quat LookAlong(Vec3 forward);

    // Each angle in [0, 360).
    Vec3 Euler() const;
    constexpr Quat Inverse() const { return {w, -v}; }
    constexpr Quat operator*(Quat o) const { return {w * o.w - v.Dot(o.v), o.v * w + v * o.w + v.Cross(o.v)}; }
    constexpr Vec3 operator*(Vec3 p) const { return w == 1 ? p : p + v.Cross(v.Cross(p) + p * w) * 2; }
};

struct Rect {
    Vec2 origin;
    Vec2 size;

    constexpr Vec2 Max() const { return origin + size; }
    constexpr Vec2 Center() const { return origin + size / 2; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x < Max().x && p.y < Max().y;
    }
    constexpr bool Contains(const Rect& r) const {
        return r.origin.x >= origin.x && r.origin.y >= origin.y && r.Max().x <= Max().x && r.Max().y <= Max().y;
    }
    constexpr float Area() const { return size.x * size.y; }
    constexpr Rect Inflated(Vec2 by) const { return {origin - by, size + by * 2}; }
    Rect Intersection(const Rect& other) const;
    // The smallest rectangle that holds both.
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Whether two rectangles share more than an edge.
bool Overlap(const Rect& a, const Rect& b);

// The points of a grid around the origin, `columns` steps to each side and from `rowsBelow` steps down to `rowsAbove`
// steps up, nearest first: a step aside weighs 1.4 times and a step down 1.6 times as much as the same length up.
std::vector<Vec2> NearestFirst(Vec2 step, int columns, int rowsBelow, int rowsAbove);

// A flat transform: where the two unit axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static constexpr Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static constexpr Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    static Affine Rotation(float degrees);

    constexpr Vec2 operator*(Vec2 p) const { return origin + x * p.x + y * p.y; }
    constexpr Affine operator*(const Affine& o) const {
        return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, *this * o.origin};
    }
    Affine Inverse() const;
    // Whether it only scales and moves, so that an upright rectangle stays upright.
    constexpr bool IsUpright() const { return x.y == 0 && y.x == 0; }
    // The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : (value > 0 ? value : 0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// Drops the fraction; a value beyond 32 bits stops at the nearest bound, and NaN gives 0.
int SaturateToInt(double value);
// The nearest integer, halves going to the even neighbour; saturates likewise.
int RoundToInt(double value);
