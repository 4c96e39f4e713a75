/*
 * Draws a sprite or plain colour over a rectangle, which is first fitted to the sprite's
 * proportions if asked, then leaned, then cut down to the filled part. Radial fills are built from
 * triangles, sliced sprites are drawn into the smaller rectangle, and the rest is one quad with a
 * colour gradient.
 */
#include "engine/ui/Image.h"

namespace zen {

ZEN_REGISTER(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("preserveAspect", preserveAspect)("blend", blend)("borderScale", borderScale);
  fields("slant", slant)("bottomColor", bottomColor);
  fields("fillAmount", fillAmount)("fill", fill)("fillReversed", fillReversed);
}

void Image::Draw(const Surface& surface) const {
  // A transparent main colour alone isn't enough to skip drawing, as the bottom colour may still
  // show.
  if (fillAmount <= 0 || (color.a <= 0 && !bottomColor)) return;
  const Rect area = FittedArea(surface.area);
  const Affine toWorld = Slanted(surface.toWorld, area, slant);
  Painter& painter = surface.painter;
  if (!painter.CanSee(toWorld.Bounds(area))) return;

  Paint paint{color, blend, grey || surface.grey};
  if (fill == Fill::Radial && fillAmount < 1) return DrawRadial(painter, toWorld, area, paint);
  const Rect part = FilledPart();
  const Rect shown{area.At(part.min), area.At(part.max)};
  const Sprite* const shape = sprite.Get();
  if (shape && shape->IsSliced()) return painter.DrawSliced(*shape, toWorld, shown, paint, borderScale);
  // The quad's corners already carry the colours, so the paint is made white to keep them from
  // being applied twice.
  paint.color = Color::White();
  painter.DrawQuad(shape, toWorld, QuadOf(shown, part, bottomColor.value_or(color), color), paint);
}

Rect Image::FittedArea(const Rect& area) const {
  const Sprite* const shape = sprite.Get();
  if (!preserveAspect || !shape) return area;
  // A 50x50 sprite in a 200x100 area has room for 4 times its width and 2 times its height; the
  // smaller wins, giving 100x100 about the centre.
  const Vec2 room = area.Size() / shape->Size();
  return Rect::Around(area.Centre(), shape->Size() * std::min(room.x, room.y));
}

Rect Image::FilledPart() const {
  Rect part{{0, 0}, {1, 1}};
  const int axis = fill == Fill::Vertical ? 1 : 0;
  if (fillReversed) {
    // A fill of 0.25 keeps 0 to 0.25 of the axis, or 0.75 to 1 when reversed.
    part.min[axis] = 1 - Clamp01(fillAmount);
  } else {
    part.max[axis] = Clamp01(fillAmount);
  }
  return part;
}

void Image::DrawRadial(Painter& painter, const Affine& toWorld, const Rect& area, const Paint& paint) const {
  constexpr float kWedge = 45;  // so that no wedge cuts off a corner
  const auto vertex = [&area](Vec2 uv) { return Vertex{area.At(uv), uv, {}}; };
  const auto onEdge = [this](float swept) {
    const Vec2 direction = DirectionOf(90 + (fillReversed ? swept : -swept));
    // Dividing by the larger component stretches the direction to the edge of the unit square: 45
    // degrees gives the corner (1, 1), and straight up gives (0.5, 1).
    return 0.5F + direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const float sweep = 360 * fillAmount;
  // A fill of 0.3 sweeps 108 degrees, in wedges of 0 to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < sweep; from += kWedge) {
    const std::array wedge{vertex(Vec2(0.5F)), vertex(onEdge(from)),
                           vertex(onEdge(std::min(from + kWedge, sweep)))};
    painter.DrawTriangles(sprite.Get(), toWorld, wedge, paint);
  }
}

}  // namespace zen
