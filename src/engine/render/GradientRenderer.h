#pragma once

#include "engine/render/Curve.h"
#include "engine/render/Renderer.h"

namespace zen {

/// A rectangle of graded colour, centred on its object: much the cheapest way to draw a sky or a floor.
class GradientRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override { return Self().ToWorld().Bounds(Rect::Around({}, size)); }

  Vec2 size{1, 1};
  /// From the top down, or from left to right.
  Curve<Color> colors{Color::White()};
  bool horizontal = false;
  Blend blend = Blend::Normal;
};

}  // namespace zen
