#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

struct DashOptions {
  /// Until the cast ends.
  bool disableBodyCollier = false;
  /// The dash then stays stopped until it is restarted.
  bool doesNotEndStep = false;
  float bonusDashSpeed = 0;
  std::function<void()> eventAfterDash;
};

/// Dashes the owner at the opponent. The template says whether the first dash of a cast hits on arrival;
/// every later one does.
class DashingControl final : public AddonWithGhostEffect {
 public:
  void Describe(Fields& fields) override;
  void ReloadInformation() override;

  void DashTowardsEnemy(const DashOptions& options = {});
  void RestartDasing();

 private:
  float DashSpeed = 0;
  /// It has arrived when it is this close.
  float detectOffsetX = 0;
  float detectOffsetY = 0;
  bool showGhostFx = false;
  bool doesItHitWhenDashEnd = false;
  bool HitHardWhenDashEnd = false;

  bool stop = false;
  bool directionSet = false;
  bool hitWhenDashEnd = false;
};

}  // namespace zen
