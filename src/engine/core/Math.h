#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zen {

/// The world is flat: x points right, y up, and angles run counter-clockwise in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.F, 1.F); }
/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.F : 1.F; }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
/// Wraps into [0, length), also from below zero.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 axis = DirectionOf(degrees);
  return axis * v.x + Perpendicular(axis) * v.y;
}

/// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : Vec2{};
}

/// Never overshoots, so a move over zero distance has arrived.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.F; }
  /// (0, 0) is `min` and (1, 1) is `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Maps one plane into another: where the axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  /// Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }

  /// The smallest axis-aligned rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
  }

  /// A map that flattens the plane has no inverse; everything then goes to the origin.
  Affine Inverse() const {
    const float area = Cross(x, y);
    if (std::abs(area) < 1e-12F) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / area, Vec2{-y.x, x.x} / area, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

}  // namespace zen
