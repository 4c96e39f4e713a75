#pragma once

#include <array>
#include <bitset>

#include "engine/core/Math.h"

namespace zen {

/// Fixed, so that posing never allocates.
inline constexpr std::size_t kMaxBones = 32;
inline constexpr std::size_t kMaxSlots = 32;

/// Relative to the parent bone.
struct BonePose {
  Vec2 at{};
  float angle = 0;
  Vec2 scale{1, 1};
};

/// Where each bone is, in the space of the whole skeleton.
using Placements = std::array<Affine, kMaxBones>;

struct Pose {
  /// Angles go all the way, so that keys can spin a bone. What can't be blended switches halfway.
  static Pose Between(const Pose& from, const Pose& to, float progress);
  /// Takes whole turns off this pose's angles until each is as near as it can be to the other's.
  void UnwindToward(const Pose& other);

  std::array<BonePose, kMaxBones> bones;
  std::bitset<kMaxSlots> hidden;
  float opacity = 1;
  /// Turned to face the other way, about the skeleton's centre bone.
  bool mirrored = false;
};

}  // namespace zen
