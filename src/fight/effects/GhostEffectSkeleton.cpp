/*
 * Passes the trail's switch and colour on to the rig's SkeletonGhost, with each channel held
 * within 0 to 1. Until SkeletonObject is set, calls do nothing.
 */
#include "fight/effects/GhostEffectSkeleton.h"

#include "engine/anim/SkeletonGhost.h"

namespace zen {

ZEN_REGISTER(GhostEffectSkeleton);

void GhostEffectSkeleton::RunGhostFx(Color color) {
  if (!SkeletonObject) return;
  SkeletonObject->ghostingEnabled = true;
  SkeletonObject->color = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

void GhostEffectSkeleton::StopGhostFx() {
  if (SkeletonObject) SkeletonObject->ghostingEnabled = false;
}

}  // namespace zen
