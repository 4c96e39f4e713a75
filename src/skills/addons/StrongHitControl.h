#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Lands one hard hit a fixed time into the step.
class StrongHitControl final : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("hitTimer", hitTimer); }
  void ReloadInformation() override;

  /// Also counts `animPlayTime` down; ending the step is left to the script.
  void HitEnemyRealHard(Countdown& animPlayTime, Vec2 hitPos_);

 private:
  Countdown hitTimer;
  bool hit = false;
};

}  // namespace zen
