#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class SkeletonGhost;

/// Switches a fighter's after-image trail on and off.
class GhostEffectSkeleton final : public Behaviour {
 public:
  // The orders that callers ask for while the fighter is hit or trailing, and otherwise.
  static constexpr int kBackOrder = 0;
  static constexpr int kRestOrder = 2;

  void RunGhostFx(Color color);
  void StopGhostFx();
  /// The after-images keep their skeleton's order.
  void SetSprSortingOrder(int /*order*/) {}

  /// Set when the fighter's rig is built.
  Ref<SkeletonGhost> SkeletonObject;
};

}  // namespace zen
