/*
 * Each frame RunStep hands control to the step that currentStep names. The wind-up and the pose
 * end with their animations, while the charge and the laser end with their series of hits. The
 * dash and the charge share one wake effect, which the daze takes away. The laser itself comes
 * from the base class, and the cast is over once currentStep has moved past it.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/LaserScript.h"

namespace zen {

/// Stuns the opponent, rams it across the arena, dazes it with a blow, and finishes with a laser.
class DodirodEzavov final : public LaserScript {
 public:
  void Describe(Fields& fields) override {
    LaserScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime)("dashFxPrefab", dashFx)("dashFxOffset", dashFxOffset);
  }

  void Need(Needs& needs) override {
    LaserScript::Need(needs);
    // The order has to match Slot, since AddOnAt looks an add-on up by that number:
    // MultiHitControl is fifth here, and kHitsSlot is 4.
    NeedAddOns<KnockBackControl, StunningBulletControl, DashingControl, BayonetChargeControl, MultiHitControl,
               MeleeStunControl, LineRenderderControl>(needs);
    // kAnims comes to 5, as animation 0 belongs to the stun bullet opening and has no name in
    // Anim.
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, kSeries);
    // FireLaser hands over two segments, so two lines must be there.
    NeedLines(needs, kLinesSlot, 2);
  }

  void NeedRig(RigNeeds& rig) const override {
    LaserScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kWindUp, kDash, kCharge, kDaze, kPose, kLaser };
  /// The wind-up's animation runs on through the dash and the charge.
  enum Anim { kWindUpAnim = 1, kDazeAnim, kPoseAnim, kLaserAnim, kAnims };
  enum Slot { kKnockBackSlot, kStunSlot, kDashSlot, kChargeSlot, kHitsSlot, kDazeSlot, kLinesSlot };
  enum Series { kChargeHits, kLaserHits, kSeries };

  bool IsOver() const override { return currentStep > kLaser; }

  void RunStep() override {
    // The dash and the charge keep the direction set in the last frame of the wind-up.
    if (currentStep != kDash && currentStep != kCharge) UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime);
      case kWindUp: return PlayAnimationAndEndStep(kWindUpAnim);
      case kDash: return Dash();
      case kCharge: return Charge();
      case kDaze: return Daze();
      case kPose: return PlayAnimationAndEndStep(kPoseAnim);
      case kLaser: return Laser();
    }
  }

  void Dash() {
    ShowDashFx();
    AddOnAt<DashingControl>(kDashSlot).DashTowardsEnemy();
  }

  void Charge() {
    ShowDashFx();
    AddOnAt<BayonetChargeControl>(kChargeSlot).BayonetChaaaaaarge(false, false);
    // This series ends the step; the charge above is not what the script waits for.
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(kChargeHits, {.allNormalHit = true, .endStep = true});
  }

  void Daze() {
    dashFx.Hide();
    MeleeStunStep(kDazeSlot, kDazeAnim);
  }

  void Laser() {
    PlayAnimation(kLaserAnim);
    FireLaser(kHitsSlot, kLaserHits, kLinesSlot);
  }

  void ShowDashFx() {
    // Show may give no object, and then there is nothing to turn.
    if (Object* wake = dashFx.Show(*owner, owner->CalculatorSpawnPosition(dashFxOffset))) {
      wake->SetRight(owner->GetAtkDirection());
    }
  }

  Countdown anim1SpawnTime;
  CastEffect dashFx;
  Vec2 dashFxOffset{};
};

ZEN_REGISTER(DodirodEzavov);

}  // namespace zen
