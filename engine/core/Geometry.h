#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A point or an offset in design units. The origin is at the bottom left and y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }

    constexpr Rect intersection(Rect other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

// Every scene is laid out in this size, whatever the window's.
inline constexpr Size kScreen{1920, 1080};

// An affine map: p -> xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 operator()(Vec2 point) const { return turn(point) + origin; }

    // The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A map that flattens the plane has no inverse; it gives the identity.
    constexpr Transform inverse() const {
        const float d = determinant();
        if (d == 0) return {};
        Transform result{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}, {}};
        result.origin = result.turn(origin) * -1;
        return result;
    }

    // The upright box around the image of a rectangle.
    constexpr Rect bounds(Rect r) const {
        const Vec2 a = (*this)({r.x, r.y});
        const Vec2 b = (*this)({r.right(), r.y});
        const Vec2 c = (*this)({r.x, r.top()});
        const Vec2 d = (*this)({r.right(), r.top()});
        const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
        const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
        return {left, bottom, right - left, top - bottom};
    }
};

}  // namespace engine
