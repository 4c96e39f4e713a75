#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace zen {

/// A convex shape in the world: a point, a segment or a box, widened by a radius.
class Shape {
 public:
  static Shape Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
  static Shape Capsule(Vec2 from, Vec2 to, float radius);
  static Shape Box(const Affine& toWorld, const Rect& rect);

  Rect Bounds() const;
  /// A point at which the two touch.
  std::optional<Vec2> Touch(const Shape& other) const;
  /// How far along the segment, from 0 to 1, it first meets the shape; 0 if it starts inside.
  std::optional<float> Enter(Vec2 from, Vec2 to) const;

 private:
  class Solid;

  Shape(const std::array<Vec2, 4>& points, int count, float radius)
      : mPoints(points), mCount(count), mRadius(radius) {}

  std::array<Vec2, 4> mPoints;  // counter-clockwise
  int mCount;
  float mRadius;
};

}  // namespace zen
