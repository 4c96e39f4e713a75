#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Lands one timed hit, and ends the step by stunning the opponent.
class MeleeStunControl final : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("hitTimer", hitTimer)("hitHard", hitHard); }
  void ReloadInformation() override;

  /// The first call of a cast sets how long the step lasts.
  void HitAndStunEnemy(float animPlayTime, Vec2 hitPos_, bool hitRandomly = false);

 private:
  Countdown hitTimer;
  bool hitHard = false;

  std::optional<Countdown> currentPlayTime;
  bool hit = false;
};

}  // namespace zen
