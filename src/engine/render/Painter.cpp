/*
 * Turns shapes given in their own spaces into tinted polygons on the screen and hands them to the
 * batcher. Project maps the vertices through the view into the shared mShape and mShapeBounds and
 * tells whether anything would show; only then is the atlas asked for a sprite's picture, at the
 * scale it is shown at. As mShape is one scratch buffer, a shape must reach the batcher before the
 * next Project. BeginFrame resets the view and the tint, so both must be set after it.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace zen {
namespace {

// Half a step of an 8-bit channel; anything fainter rounds to nothing.
constexpr float kInvisibleAlpha = 0.5F / 255;
/// From this share of the screen on, plain colour is quicker in a draw call of its own, with no texture.
constexpr float kLargeFill = 0.15F;

/// Light is a colour with no alpha, so both blends share one state.
Color Premultiplied(Color color, Blend blend) {
  // Colour (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 if
  // additive, so that what lies beneath isn't dimmed.
  const float alpha = Clamp01(color.a);
  return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha,
          blend == Blend::Additive ? 0 : alpha};
}

Color Greyed(Color color) {
  const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
  return {luma, luma, luma, color.a};
}

/// One scale must serve both axes: the larger, unless the art is stretched so far that the other would
/// shimmer.
float ScaleOf(const Affine& artToScreen) {
  const auto [least, most] = std::minmax({Length(artToScreen.x), Length(artToScreen.y)});
  // Up to a stretch of 2:1 the larger wins: lengths 1 and 2 give 2. Beyond that the root holds it
  // down: 1 and 8 give 4, not 8.
  return std::min(most, std::sqrt(2 * least * most));
}

/// Screen pixels per art unit, going by the polygon that shows the most of the sprite.
float ShownScale(const Sprite& sprite, std::span<const Vertex> vertices, std::size_t corners) {
  Affine art{{}, {}};
  Affine screen{{}, {}};
  for (std::size_t i = 0; i + corners <= vertices.size(); i += corners) {
    const Vertex& origin = vertices[i];
    const Affine sides{(vertices[i + 1].uv - origin.uv) * sprite.Size(),
                       (vertices[i + 2].uv - origin.uv) * sprite.Size()};
    // The cross product measures the area in the art. Among equals, such as the tiles of a grid,
    // the first one stays.
    if (std::abs(Cross(sides.x, sides.y)) <= std::abs(Cross(art.x, art.y))) continue;
    art = sides;
    screen = {vertices[i + 1].position - origin.position, vertices[i + 2].position - origin.position};
  }
  // The inverse goes from art units to the polygon's two sides, and `screen` from those to pixels,
  // so the result holds for any slant of the polygon.
  return ScaleOf(screen * art.Inverse());
}

/// The four cuts along one axis of a sliced picture.
std::array<float, 4> Cuts(float from, float to, float first, float last) {
  return {from, from + first, to - last, to};
}

}  // namespace

Quad QuadOf(const Rect& area, const Rect& uv, Color bottom, Color top) {
  return {{{area.min, uv.min, bottom},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom},
           {area.max, uv.max, top},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top}}};
}

Painter::Painter(Graphics& graphics)
    : mBatcher(std::make_unique<Batcher>(graphics)), mAtlas(std::make_unique<Atlas>(graphics)) {}

// Defined here because the header only declares Batcher and Atlas, and a unique_ptr needs the
// whole type to delete it.
Painter::~Painter() = default;

void Painter::BeginFrame(Color background, Art art) {
  mView = {};
  mTint = {};
  mAtlas->BeginFrame(art == Art::Sharp);
  mBatcher->BeginFrame(background);
}

int Painter::EndFrame() { return mBatcher->EndFrame(); }

void Painter::SetView(const Rect& area) {
  // An area from 100 to 300 on a screen 800 wide gives a scale of 4 and an offset of -400, so 100
  // lands on 0 and 300 on 800.
  const Vec2 scale = Screen::Size() / area.Size();
  mView = Affine::From(-area.min * scale, 0, scale);
}

void Painter::PushClip(const Affine& toWorld, const Rect& area) { mBatcher->PushClip(mView * toWorld, area); }

void Painter::PopClip() { mBatcher->PopClip(); }

bool Painter::CanSee(const Rect& bounds) const { return mBatcher->CanSee(mView.Bounds(bounds)); }

void Painter::Draw(const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
  Draw(sprite, toWorld, sprite.Extent(), paint);
}

void Painter::Draw(const Sprite& sprite, const Affine& toWorld, const Rect& area, const Paint& paint) {
  DrawQuad(&sprite, toWorld, QuadOf(area), paint);
}

void Painter::Draw(const Bitmap& bitmap, const Affine& toWorld, const Rect& area, const Paint& paint) {
  if (!bitmap.pixels.empty() && Project(toWorld, QuadOf(area), paint)) mBatcher->AddOnce(bitmap, mShape);
}

void Painter::Fill(const Affine& toWorld, const Rect& area, const Paint& paint) {
  DrawQuad(nullptr, toWorld, QuadOf(area), paint);
}

void Painter::DrawQuad(const Sprite* sprite, const Affine& toWorld, const Quad& quad, const Paint& paint) {
  DrawPolygons(sprite, toWorld, quad, quad.size(), paint);
}

void Painter::DrawQuads(const Sprite* sprite, const Affine& toWorld, std::span<const Vertex> vertices,
                        const Paint& paint) {
  DrawPolygons(sprite, toWorld, vertices, 4, paint);
}

void Painter::DrawTriangles(const Sprite* sprite, const Affine& toWorld, std::span<const Vertex> vertices,
                            const Paint& paint) {
  DrawPolygons(sprite, toWorld, vertices, 3, paint);
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, const Paint& paint,
                         float borderScale) {
  if (!sprite.IsSliced()) return Draw(sprite, toWorld, area, paint);
  if (area.Size().x <= 0 || area.Size().y <= 0) return;
  const Sprite::Border& border = sprite.Borders();
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  // An axis without borders is simply stretched, and one too short for them squeezes them.
  const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / (low + high));
  // Only the positions take the scale; the uv cuts keep the full borders, so squeezed ones show
  // all their art, smaller. Borders of 20 and 20 in a width of 30 scale by 0.75 and show as 15 and
  // 15, with no middle.
  const auto xs = Cuts(area.min.x, area.max.x, low.x * scale.x, high.x * scale.x);
  const auto ys = Cuts(area.min.y, area.max.y, low.y * scale.y, high.y * scale.y);
  const auto us = Cuts(0, 1, low.x / sprite.Size().x, high.x / sprite.Size().x);
  const auto vs = Cuts(0, 1, low.y / sprite.Size().y, high.y / sprite.Size().y);

  std::array<Vertex, 9 * 4> slices;
  auto next = slices.begin();
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      // Leaves out slices with no extent, from a missing border or a middle squeezed away. `next`
      // marks the end of those written, and nothing past it may be read.
      if (xs[x] >= xs[x + 1] || ys[y] >= ys[y + 1]) continue;
      const Rect part{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
      next = std::ranges::copy(QuadOf(part, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}), next).out;
    }
  }
  if (!Project(toWorld, {slices.begin(), next}, paint)) return;
  // The picture is chosen for the size at which the borders show, not for the stretched middle.
  const float shownScale = ScaleOf(mView * toWorld) * std::max(scale.x, scale.y);
  if (const Picture* picture = mAtlas->Get(sprite, shownScale, paint.grey)) mBatcher->Add(picture, mShape, 4);
}

void Painter::DrawGlyph(const Font& font, char32_t character, const Affine& toWorld, Vec2 pen,
                        const GlyphPaint& paint) {
  // Spaces and control characters have nothing to draw, and a size of zero must not reach the
  // divisions below.
  if (character <= U' ' || paint.size <= 0) return;
  // A rough box, tested before the glyph is fetched, so that text off the screen costs the atlas
  // nothing.
  if (!CanSee(toWorld.Bounds(Rect::Around(pen, Vec2(3 * paint.size + 2 * paint.outline))))) return;
  // The atlas takes the letter's size in pixels but the outline as a share of that size: an
  // outline of 2 at size 20 is 0.1. The glyph's box is in the same unit, hence the products with
  // paint.size.
  const Picture& picture = *mAtlas->GetGlyph(font.Face(), character, paint.size * ScaleOf(mView * toWorld),
                                             paint.outline / paint.size);
  const Rect& box = picture.glyphBox;
  const auto colorAt = [&](float y) { return Lerp(paint.bottom, paint.top, y / font.CapHeight()); };
  const Quad quad = QuadOf({pen + box.min * paint.size, pen + box.max * paint.size}, {{0, 0}, {1, 1}},
                           colorAt(box.min.y), colorAt(box.max.y));
  // The gradient is already in the vertices, so the paint stays at its defaults; Project still
  // applies the tint.
  if (Project(toWorld, quad, {})) mBatcher->Add(&picture, mShape, quad.size());
}

void Painter::DrawPolygons(const Sprite* sprite, const Affine& toWorld, std::span<const Vertex> vertices,
                           std::size_t corners, const Paint& paint) {
  if (!Project(toWorld, vertices, paint)) return;
  if (!sprite) {
    // Goes by the part of the bounding box that is on the screen. Half the width by half the
    // height is 0.25 and goes without a texture; 0.3 by 0.3 is 0.09 and uses the atlas's white, so
    // that it can share a draw call.
    const Vec2 share = mShapeBounds.Intersection({{}, Screen::Size()}).Size() / Screen::Size();
    mBatcher->Add(share.x * share.y >= kLargeFill ? nullptr : &mAtlas->White(), mShape, corners);
  } else if (const Picture* picture =
                 mAtlas->Get(*sprite, ShownScale(*sprite, mShape, corners), paint.grey)) {
    mBatcher->Add(picture, mShape, corners);
  }
}

bool Painter::Project(const Affine& toWorld, std::span<const Vertex> vertices, const Paint& paint) {
  const Affine toScreen = mView * toWorld;
  const Color tint = paint.color * mTint;
  bool shows = false;
  mShape.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 position = toScreen.Point(vertex.position);
    // A single bad point drops the shape. mShape is then only partly filled, so callers must not
    // use it after a false.
    if (!IsFinite(position)) return false;
    const Color color = vertex.color * tint;
    // One visible corner is enough, or a gradient that fades out would be lost.
    shows |= color.a > kInvisibleAlpha;
    // The empty mShape marks the first vertex, which starts the box anew, so this has to come
    // before the push.
    mShapeBounds = mShape.empty() ? Rect{position, position} : mShapeBounds.Union({position, position});
    mShape.push_back({position, vertex.uv, Premultiplied(paint.grey ? Greyed(color) : color, paint.blend)});
  }
  return shows && mBatcher->CanSee(mShapeBounds);
}

}  // namespace zen
