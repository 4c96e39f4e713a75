#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zen {

class SpriteRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  /// With none, `size` is filled with plain colour.
  Maybe<const Sprite*> sprite;
  /// Of the whole picture, in local units. A zero side follows the other, in the art's proportions.
  Vec2 size{};
  /// Local units per art unit, used when no size is given.
  float unit = 1;
  Color color;
  Blend blend = Blend::Normal;
  bool flipX = false;
  bool flipY = false;
  /// How many times the art repeats across and up; without a size, the picture grows to hold them.
  Vec2 tiles{1, 1};
  /// Scrolls the art to the left and down, in repeats; it wraps around.
  Vec2 offset{};

 private:
  Rect Area() const;
  Affine ToWorld() const;
  void DrawTiled(Painter& painter) const;
};

}  // namespace zen
