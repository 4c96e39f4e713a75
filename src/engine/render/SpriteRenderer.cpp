/*
 * Draws a sprite, or a plain rectangle without one, fitted to a size and repeated if asked. Area
 * settles the rectangle in local units and ToWorld adds the flips to the object's transform;
 * Bounds, Draw and DrawTiled all build on these two. Draw hands over to DrawTiled when the art
 * repeats or is scrolled.
 */
#include "engine/render/SpriteRenderer.h"

namespace zen {
namespace {

/// Calls `visit(from, to, uvFrom, uvTo)` for each repeat along one axis; `from` and `to` are fractions of
/// the whole.
template <class Visit>
void ForEachRepeat(float tiles, float offset, const Visit& visit) {
  // With 2 tiles and an offset of 0.25 the walk runs from 0.25 to 2.25: the parts 0 to 0.375,
  // 0.375 to 0.875 and 0.875 to 1 show the art from 0.25 to 1, 0 to 1 and 0 to 0.25.
  const float start = Repeat(offset, 1);
  for (int index = 0; static_cast<float>(index) < start + tiles; ++index) {
    const auto tile = static_cast<float>(index);
    const float from = std::max(tile, start);
    const float to = std::min(tile + 1, start + tiles);
    visit((from - start) / tiles, (to - start) / tiles, from - tile, to - tile);
  }
}

}  // namespace

ZEN_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite)("size", size)("unit", unit)("color", color)("blend", blend);
  fields("flipX", flipX)("flipY", flipY)("tiles", tiles)("offset", offset);
}

Rect SpriteRenderer::Area() const {
  const Sprite* const shape = sprite.Get();
  if (!shape) return Rect::Around({}, size);
  Vec2 scale = size / (shape->Size() * tiles);
  // x is settled first, so that with no size at all y takes `unit` from it. Untiled art of 100 by
  // 50 with a size of 200 by 0 gets a scale of 2 and fills 200 by 100.
  if (size.x == 0) scale.x = size.y == 0 ? unit : scale.y;
  if (size.y == 0) scale.y = scale.x;
  return {shape->Extent().min * scale * tiles, shape->Extent().max * scale * tiles};
}

Affine SpriteRenderer::ToWorld() const {
  // The flip applies first, about the local origin, so art lying off-centre moves to the other
  // side.
  return Self().ToWorld() * Affine::From({}, 0, {flipX ? -1 : 1, flipY ? -1 : 1});
}

Rect SpriteRenderer::Bounds() const { return ToWorld().Bounds(Area()); }

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite && (tiles != Vec2(1) || offset != Vec2(0))) return DrawTiled(painter);
  painter.DrawQuad(sprite.Get(), ToWorld(), QuadOf(Area()), {color, blend});
}

void SpriteRenderer::DrawTiled(Painter& painter) const {
  static std::vector<Vertex> quads;  // kept so that drawing allocates nothing
  quads.clear();
  const Rect area = Area();
  ForEachRepeat(tiles.y, offset.y, [&](float bottom, float top, float vBottom, float vTop) {
    ForEachRepeat(tiles.x, offset.x, [&](float left, float right, float uLeft, float uRight) {
      const Rect part{area.At({left, bottom}), area.At({right, top})};
      std::ranges::copy(QuadOf(part, {{uLeft, vBottom}, {uRight, vTop}}), std::back_inserter(quads));
    });
  });
  painter.DrawQuads(sprite.Get(), ToWorld(), quads, {color, blend});
}

}  // namespace zen
