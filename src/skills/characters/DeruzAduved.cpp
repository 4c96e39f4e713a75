/*
 * Runs an ultimate of three steps: a dash, a whirl of blades that hits while it charges, and a
 * finishing blow. The blades appear in the whirl and are hidden by the step after it. The cast
 * ends with the finishing animation, not with a step number.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Dashes in, saws the opponent across the arena in a whirl of blades, and cuts it down.
class DeruzAduved final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("rotateSlashPrefab", rotateSlash);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, MultiHitControl, BayonetChargeControl, StrongHitControl>(needs);
    NeedAnimations(needs, kFinish + 1);
    NeedSeries(needs, kHitsSlot, 1);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  // These values are also passed as animation indices, so a change of order here needs the same
  // change in the template's animations.
  enum Step { kDash, kWhirl, kFinish };
  enum Slot { kDashSlot, kHitsSlot, kChargeSlot, kFinishSlot };

  bool IsOver() const override { return AnimationDone(kFinish); }

  void RunStep() override {
    switch (currentStep) {
      case kDash: return DashStep(kDashSlot, kDash);
      case kWhirl: return Whirl();
      case kFinish: return Finish();
    }
  }

  void Whirl() {
    if (Object* slash = rotateSlash.ShowOnce(*owner, owner->crossHair->Position()))
      slash->SetParent(&owner->Self());
    PlayAnimation(kWhirl, true);
    // The series of hits is asked to end the step, while the charge below runs beside it.
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.allNormalHit = true, .endStep = true});
    AddOnAt<BayonetChargeControl>(kChargeSlot).BayonetChaaaaaarge(false, false);
  }

  void Finish() {
    rotateSlash.Hide();
    // This step runs over many frames, so the flag keeps the stun from being applied anew on each.
    if (First(stunEnemy)) StunOpponent();
    FinishingBlow(kFinishSlot, kFinish);
  }

  CastEffect rotateSlash;
  OnceFlag stunEnemy;
};

ZEN_REGISTER(DeruzAduved);

}  // namespace zen
