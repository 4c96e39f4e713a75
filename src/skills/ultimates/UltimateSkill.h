#pragma once

#include "fight/camera/Jolt.h"
#include "skills/StrikingSkill.h"

namespace zen {

/// An ultimate that is one object with a collider, rather than a script of steps.
class UltimateSkill : public StrikingSkill {
 public:
  void StartSkill(BaseCharacter* owner_) override;

 protected:
  /// A row of equal hits. `HitRepeatedly` returns with the last.
  struct HitSeries {
    int count = 0;
    float interval = 0;
    Jolt jolt;
  };

  /// Runs `hit` for each of the series, unless the victim is gone. Also gives up once `hit` says false.
  template <class Hit>
  static Routine HitRepeatedly(Ref<BaseCharacter> victim, HitSeries series, Hit hit) {
    for (int i = 0; i < series.count; ++i) {
      if (i > 0) co_await Wait(series.interval);
      if (!victim || !hit(*victim)) co_return;
      series.jolt.Start();
    }
  }

  /// The owner is still in the very cast that started this object.
  bool IsCasting() const;
  /// Asks the owner to end that cast. A later one isn't affected.
  void EndOwnersCast() const;
  /// Frames that fighter alone, until the camera is reset.
  static void ShowOnly(const BaseCharacter& fighter);
};

}  // namespace zen
