#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace zen {

/// A sprite stretched over its rectangle, sliced if it has borders. With no sprite it is plain colour.
class Image final : public Graphic {
 public:
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  void Describe(Fields& fields) override;
  void Draw(const Surface& surface) const override;

  Maybe<const Sprite*> sprite;
  /// As large as fits, in the sprite's own proportions.
  bool preserveAspect = false;
  Blend blend = Blend::Normal;
  /// Multiplies the borders of a sliced sprite.
  float borderScale = 1;
  /// Leans it to the right by this fraction of its height.
  float slant = 0;
  /// With one, the colour runs from `color` at the top to this. Not for sliced sprites.
  std::optional<Color> bottomColor;

  /// How much of it shows. A sliced sprite shrinks instead of being cut, so both its ends keep their shape.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  /// From the right, from the top, or counter-clockwise.
  bool fillReversed = false;

 private:
  Rect FittedArea(const Rect& area) const;
  /// As fractions of the whole.
  Rect FilledPart() const;
  void DrawRadial(Painter& painter, const Affine& toWorld, const Rect& area, const Paint& paint) const;
};

}  // namespace zen
