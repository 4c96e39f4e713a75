/*
 * Turns a path into a strip of textured triangles. DrawAlong draws the coloured band and then, if
 * wanted, a narrower white one over it; both go through DrawBand, which measures the path first so
 * that width, colour and texture can change evenly with distance.
 */
#include "engine/render/Ribbon.h"

namespace zen {
namespace {

constexpr std::string_view kSoftBand = "engine/band";
/// Keeps the corners of a sharp bend from shooting out.
constexpr float kMaxMitre = 1.5F;

/// Across the path at one of its points; longer at a bend, so that the band keeps its width.
Vec2 Across(std::span<const Vec2> path, std::size_t i) {
  const Vec2 before = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec2{};
  const Vec2 after = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec2{};
  const Vec2 along = Normalized(before + after);
  // The divisor is the cosine of half the turn. A right angle gives 0.71 and a side 1.41 times as
  // long; a turn of 120 degrees would double it, but is held to 1.5. At an end one of the
  // directions is zero, and the maximum picks the other.
  return Perpendicular(along) / std::max({Dot(along, before), Dot(along, after), 1 / kMaxMitre});
}

float LengthOf(std::span<const Vec2> path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("startWidth", startWidth)("endWidth", endWidth)("startColor", startColor)("endColor", endColor);
  fields("sprite", sprite)("blend", blend)("core", core);
}

void Ribbon::DrawAlong(Painter& painter, std::span<const Vec2> path) const {
  DrawBand(painter, path, 1, startColor, endColor);
  if (core > 0)
    DrawBand(painter, path, core, Color::White().WithAlpha(startColor.a),
             Color::White().WithAlpha(endColor.a));
}

void Ribbon::DrawBand(Painter& painter, std::span<const Vec2> path, float widthScale, Color from,
                      Color to) const {
  const float length = LengthOf(path);
  // A single point, or several in one place, would make the division for t below one by zero.
  if (length <= 0) return;
  static std::vector<Vertex> triangles;  // kept so that drawing allocates nothing
  triangles.clear();
  Vertex lastLow;
  Vertex lastHigh;
  float covered = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    covered += i > 0 ? Distance(path[i - 1], path[i]) : 0;
    // By distance, not by index: points at 0, 1 and 4 along a line get 0, 0.25 and 1.
    const float t = covered / length;
    const Vec2 side = Across(path, i) * (std::max(Lerp(startWidth, endWidth, t), 0.F) * widthScale / 2);
    const Vertex low{path[i] - side, {t, 0}, Lerp(from, to, t)};
    const Vertex high{path[i] + side, {t, 1}, low.color};
    // Two triangles join this pair of edge points to the last one.
    if (i > 0) triangles.insert(triangles.end(), {lastLow, low, lastHigh, lastHigh, low, high});
    lastLow = low;
    lastHigh = high;
  }
  painter.DrawTriangles(sprite ? sprite.Get() : Sprite::Find(kSoftBand), {}, triangles, {.blend = blend});
}

Rect Ribbon::BoundsAlong(std::span<const Vec2> path) const {
  if (path.empty()) return Rect::Around(Position(), {});
  const Vec2 width(std::max({startWidth, endWidth, 0.F}));
  Rect bounds = Rect::Around(path.front(), width);
  for (const Vec2 point : path) bounds = bounds.Union(Rect::Around(point, width));
  return bounds;
}

}  // namespace zen
