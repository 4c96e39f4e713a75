/*
 * Chains four steps whose numbers double as animation numbers, so Step must stay in the order of
 * the template's animations. The thrusts end with their animation and the charge with its series
 * of hits. The lunge is left to FinishingBlow, and its animation closes the cast.
 */
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Dashes in, riddles the opponent with thrusts, drives it across the arena, and ends with a lunge.
class Gelvira final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("alternativeHitFxPrefab", alternativeHitFxPrefab);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, MultiHitControl, BayonetChargeControl, StrongHitControl>(needs);
    // The last animation is number 3, so four are needed.
    NeedAnimations(needs, kFinish + 1);
    NeedSeries(needs, kHitsSlot, 2);
  }

 private:
  enum Step { kDash, kThrusts, kCharge, kFinish };
  // Must follow the order of the add-ons in Need; the hits add-on serves two steps, with series 0
  // for the thrusts and 1 for the charge.
  enum Slot { kDashSlot, kHitsSlot, kChargeSlot, kFinishSlot };
  static constexpr Vec2 kAtTheFeet{0, -20};

  // FinishingBlow does not end its step itself, so the end is read from the animation.
  bool IsOver() const override { return AnimationDone(kFinish); }

  void RunStep() override {
    switch (currentStep) {
      case kDash: return DashStep(kDashSlot, kDash);
      case kThrusts: return Thrusts();
      case kCharge: return Charge();
      case kFinish: return FinishingBlow(kFinishSlot, kFinish);
    }
  }

  void Thrusts() {
    UpdateDirection();
    PlayAnimationAndEndStep(kThrusts);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(
        0, {.alternativeHitFxTemplate = alternativeHitFxPrefab.Get(), .allNormalHit = true});
  }

  void Charge() {
    PlayAnimation(kCharge);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(
        1, {.smallEffectPosition = kAtTheFeet, .allNormalHit = true, .endStep = true});
    AddOnAt<BayonetChargeControl>(kChargeSlot).BayonetChaaaaaarge(false, false);
  }

  Maybe<Ref<Object>> alternativeHitFxPrefab;
};

ZEN_REGISTER(Gelvira);

}  // namespace zen
