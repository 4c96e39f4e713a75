/*
 * Blends poses bone by bone, and strips whole turns from angles so that a blend can take the short
 * way round.
 */
#include "engine/anim/Pose.h"

namespace zen {

Pose Pose::Between(const Pose& from, const Pose& to, float progress) {
  Pose pose = progress < 0.5F ? from : to;
  for (std::size_t i = 0; i < kMaxBones; ++i) {
    const BonePose& a = from.bones[i];
    const BonePose& b = to.bones[i];
    pose.bones[i] = {LerpUnclamped(a.at, b.at, progress), LerpUnclamped(a.angle, b.angle, progress),
                     LerpUnclamped(a.scale, b.scale, progress)};
  }
  pose.opacity = Lerp(from.opacity, to.opacity, progress);
  return pose;
}

void Pose::UnwindToward(const Pose& other) {
  for (std::size_t i = 0; i < kMaxBones; ++i) {
    // With 350 here and 10 there, the difference of 340 has a remainder of -20, so the angle
    // becomes -10.
    bones[i].angle = other.bones[i].angle + std::remainder(bones[i].angle - other.bones[i].angle, 360.F);
  }
}

}  // namespace zen
