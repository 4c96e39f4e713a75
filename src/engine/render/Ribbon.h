#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zen {

/// A band along a path: what lines and trails have in common. Widths are in world units, whatever the
/// object's scale, and nothing is drawn where they are zero or less.
class Ribbon : public Renderer {
 public:
  void Describe(Fields& fields) override;

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;
  /// Stretched along the path, its left side at the start. With none, the band has soft edges.
  Maybe<const Sprite*> sprite;
  Blend blend = Blend::Additive;
  /// The fraction of the width over which a white core is drawn, as beams and bolts have.
  float core = 0;

 protected:
  /// These take points in the world.
  void DrawAlong(Painter& painter, std::span<const Vec2> path) const;
  Rect BoundsAlong(std::span<const Vec2> path) const;

 private:
  void DrawBand(Painter& painter, std::span<const Vec2> path, float widthScale, Color from, Color to) const;
};

}  // namespace zen
