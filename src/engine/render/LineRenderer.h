#pragma once

#include <vector>

#include "engine/render/Ribbon.h"

namespace zen {

/// A beam, a chain or a bolt of lightning through given points.
class LineRenderer final : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  void SetEnds(Vec2 from, Vec2 to) { points.assign({from, to}); }

  std::vector<Vec2> points;
  /// Otherwise the points are in the object's space.
  bool worldSpace = true;
  /// Above zero, the line zigzags up to this far to each side, in world units; its points stay put.
  float jitter = 0;
  float jitterStep = 8;   // the length of one zig
  float jitterRate = 20;  // new patterns per second
  float seed = 0;
  /// Above zero, the sprite repeats at about this interval, as the links of a chain do. In world units.
  float linkLength = 0;

 private:
  std::span<const Vec2> Path() const;

  mutable std::vector<Vec2> mPath;  // kept only so that drawing allocates nothing
};

}  // namespace zen
