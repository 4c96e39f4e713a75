#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Charges across the arena with the opponent carried in front, and stops short of the edges.
class BayonetChargeControl final : public AddOn {
 public:
  void Describe(Fields& fields) override;
  void ReloadInformation() override;
  /// The edges are measured from the cross-hair.
  void NeedRig(RigNeeds& rig) const override;

  /// Never ends the step. Without the cross-hair, the opponent is held at `lockEnemySpot`.
  void BayonetChaaaaaarge(bool disableBodyCollier = false, bool useCrossHair = true);

 private:
  bool IsAtEdge() const;

  float DashSpeed = 0;
  float dashLimitRight = 0;
  float dashLimitLeft = 0;
  float dashLimitUp = 0;
  float dashLimitDown = 0;
  Vec2 lockEnemySpot{};

  /// 1 or -1 on each axis, fixed in the first frame of the charge.
  std::optional<Vec2> dashDir;
};

}  // namespace zen
