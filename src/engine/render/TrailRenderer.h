#pragma once

#include <vector>

#include "engine/render/Ribbon.h"

namespace zen {

/// A band that starts at its object and runs back along where that has been.
class TrailRenderer final : public Ribbon {
 public:
  TrailRenderer();

  void Describe(Fields& fields) override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) const override { DrawAlong(painter, mPath); }
  Rect Bounds() const override { return BoundsAlong(mPath); }

  void Clear();

  /// How long a point lasts.
  float time = 0.3F;
  bool emitting = true;

 private:
  std::vector<Vec2> mPath;  // newest first
  std::vector<double> mTimes;
};

}  // namespace zen
