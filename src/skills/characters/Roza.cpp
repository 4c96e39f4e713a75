/*
 * Goes from knock-back and stun bullet to a dash and one flurry of hits. RunStep turns the fighter
 * to the opponent in each frame before its step. The cast normally ends with the flurry's
 * animation, but a dead stun bullet ends it early.
 */
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Stuns the opponent, dashes in, and drives it back with a flurry of blows.
class Roza final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTimer", anim1SpawnTimer);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, DashingControl, MultiHitControl>(needs);
    // Three animations: number 0 for the stun bullet opening, then the two that Anim names.
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, 1);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kDash, kFlurry };
  enum Anim { kDashAnim = 1, kFlurryAnim, kAnims };
  enum Slot { kKnockBackSlot, kStunSlot, kDashSlot, kHitsSlot };

  bool IsOver() const override {
    // Update asks this before each step, so once the add-on reports didBulletDie no further step
    // is run, whichever one was due.
    return AddOnAt<StunningBulletControl>(kStunSlot).didBulletDie || AnimationDone(kFlurryAnim);
  }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTimer);
      case kDash: return DashStep(kDashSlot, kDashAnim);
      case kFlurry: return Flurry();
    }
  }

  void Flurry() {
    // The animation ends the step, and the series has no endStep of its own.
    PlayAnimationAndEndStep(kFlurryAnim, true);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.MultiHitAndMove = true});
  }

  Countdown anim1SpawnTimer;
};

ZEN_REGISTER(Roza);

}  // namespace zen
