/*
 * Runs four steps whose numbers are also their animations' numbers. The glow lit on the right hand
 * while gathering lasts into the charge, where the spear takes its place. The hits of the charge
 * end the last step and with it the cast.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Dashes in, stuns the opponent, gathers strength, and carries it across the arena on the point of a spear.
class Tarrovan final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("chargeEnergyFxPrefab", chargeFx)("spearEffectPrefab", spearFx);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, MeleeStunControl, MultiHitControl, BayonetChargeControl>(needs);
    // kCharge is 3, so animations 0 to 3 are asked for.
    NeedAnimations(needs, kCharge + 1);
    NeedSeries(needs, kHitsSlot, 1);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::rightHand);
  }

 private:
  enum Step { kDash, kStun, kGather, kCharge };
  // Matches the add-on list in Need, not the steps: the charge is step 3 and uses slots 2 and 3.
  enum Slot { kDashSlot, kStunSlot, kHitsSlot, kChargeSlot };

  bool IsOver() const override { return currentStep > kCharge; }

  void RunStep() override {
    switch (currentStep) {
      case kDash: return DashStep(kDashSlot, kDash, true);
      case kStun: return MeleeStunStep(kStunSlot, kStun);
      case kGather: return Gather();
      case kCharge: return Charge();
    }
  }

  void Gather() {
    UpdateDirection();
    PlayAnimationAndEndStep(kGather);
    // The parent is set only when an object comes back, and keeps the glow on the hand as it
    // moves.
    if (Object* glow = chargeFx.ShowOnce(*owner, owner->rightHand->Position()))
      glow->SetParent(owner->rightHand);
  }

  void Charge() {
    PlayAnimation(kCharge, true);
    if (Object* spear = spearFx.Follow(*owner, owner->bodyTrans->Position())) {
      // Inside the check, so the glow stays until there is a spear to replace it.
      chargeFx.Hide();
      spear->SetRight(owner->GetAtkDirection());
    }
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.endStep = true});
    AddOnAt<BayonetChargeControl>(kChargeSlot).BayonetChaaaaaarge();
  }

  CastEffect chargeFx;
  CastEffect spearFx;
};

ZEN_REGISTER(Tarrovan);

}  // namespace zen
