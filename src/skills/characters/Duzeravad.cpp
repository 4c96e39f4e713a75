/*
 * Runs five steps with three animations and three add-ons. The dash and the chase are the same
 * step code, used once before the ram and once after it. The ram and the pounding take their hits
 * from one add-on, as series 0 and 1, and each moves on when its series ends.
 */
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Rouses itself, rams the opponent across the arena, catches up with it, and pounds it.
class Duzeravad final : public UltimateScript {
 public:
  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, BayonetChargeControl, MultiHitControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, 2);
  }

 private:
  enum Step { kIntro, kDash, kRam, kChase, kPound };
  // The ram has no entry, because it starts no animation of its own.
  enum Anim { kIntroAnim, kDashAnim, kPoundAnim, kAnims };
  enum Slot { kDashSlot, kChargeSlot, kHitsSlot };

  // Pound's series pushes currentStep from 4 to 5, and that ends the cast.
  bool IsOver() const override { return currentStep > kPound; }

  void RunStep() override {
    switch (currentStep) {
      case kIntro: return PlayAnimationAndEndStep(kIntroAnim);
      case kDash:
      case kChase: return DashStep(kDashSlot, kDashAnim);
      case kRam: return Ram();
      case kPound: return Pound();
    }
  }

  void Ram() const {
    AddOnAt<BayonetChargeControl>(kChargeSlot).BayonetChaaaaaarge(false, false);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.endStep = true});
  }

  void Pound() {
    // DashStep does this for itself; the ram leaves the direction as the first dash set it.
    UpdateDirection();
    PlayAnimation(kPoundAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(1, {.MultiHitAndMove = true, .endStep = true});
  }
};

ZEN_REGISTER(Duzeravad);

}  // namespace zen
