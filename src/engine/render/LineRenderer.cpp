/*
 * Draws a ribbon through a list of points, straight or as a flickering zigzag. Draw takes the
 * world-space line from Path and passes it to DrawAlong, whole or cut into links; Bounds works
 * from the points alone and widens by the jitter. Path refills one scratch buffer at each call, so
 * its span holds only until the next call.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Random.h"

namespace zen {
namespace {

constexpr float kMaxZigs = 64;

}  // namespace

ZEN_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("points", points)("worldSpace", worldSpace);
  fields("jitter", jitter)("jitterStep", jitterStep)("jitterRate", jitterRate)("seed", seed);
  fields("linkLength", linkLength);
}

void LineRenderer::Draw(Painter& painter) const {
  const std::span<const Vec2> path = Path();
  if (linkLength <= 0) return DrawAlong(painter, path);
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Rounding up keeps the links whole by shrinking them: 25 units at a linkLength of 10 give 3
    // links of 8.33. Two equal points give none.
    const float links = std::ceil(Distance(path[i - 1], path[i]) / linkLength);
    const auto joint = [&](float link) { return Lerp(path[i - 1], path[i], link / links); };
    for (float link = 0; link < links; ++link) DrawAlong(painter, std::array{joint(link), joint(link + 1)});
  }
}

Rect LineRenderer::Bounds() const {
  const Rect around =
      points.empty() || worldSpace ? BoundsAlong(points) : Self().ToWorld().Bounds(BoundsAlong(points));
  return {around.min - jitter, around.max + jitter};
}

std::span<const Vec2> LineRenderer::Path() const {
  // A stream of its own, so that drawing a frame or not changes nothing else.
  const auto pattern = static_cast<std::uint64_t>(Time::Now() * jitterRate);
  // The pattern number is part of the seed, so at a jitterRate of 20 one zigzag holds for 0.05
  // seconds.
  RandomStream noise(pattern << 32 ^ static_cast<std::uint64_t>(std::abs(seed) * 1000) ^
                     CreationOrder() << 20);
  const Affine toWorld = worldSpace ? Affine{} : Self().ToWorld();
  mPath.clear();
  for (const Vec2 local : points) {
    const Vec2 to = toWorld.Point(local);
    if (jitter > 0 && jitterStep > 0 && !mPath.empty()) {
      const Vec2 from = mPath.back();
      const int zigs = RoundToInt(std::min(Distance(from, to) / jitterStep, kMaxZigs));
      const Vec2 side = Perpendicular(Normalized(to - from)) * jitter;
      for (int i = 1; i < zigs; ++i) {
        // Shifted by at most 0.3 of a zig, neighbours stay at least 0.4 apart, so the line never
        // doubles back.
        const float along = (static_cast<float>(i) + noise.Range(-0.3F, 0.3F)) / static_cast<float>(zigs);
        mPath.push_back(Lerp(from, to, along) + side * noise.Range(-1.F, 1.F));
      }
    }
    mPath.push_back(to);
  }
  return mPath;
}

}  // namespace zen
