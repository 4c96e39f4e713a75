/*
 * Runs a six-step cast in which the shield's flight, not an animation, decides how long the throw
 * lasts. RunStep turns the fighter to the opponent and then runs the current step. Throw releases
 * the shield once its delay is up and waits until it is no longer in flight, and the catch
 * animation then closes the cast.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/bullets/ThrownWeapon.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Stuns the opponent, dashes in to batter it, and throws a shield after it that comes back.
class DuvididAdaduru final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim0SpawnTimer", anim0SpawnTimer)("anim3SpawnTimer", anim3SpawnTimer);
    fields("shieldPrefab", shield)("bonusDashSpeed", bonusDashSpeed);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    // Listed in the order of Slot, which is not the order of the steps: the knock-back opens the
    // cast, yet its add-on comes last, at 3.
    NeedAddOns<StunningBulletControl, DashingControl, MultiHitControl, KnockBackControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, 1);
    shield.Need(needs, "shieldPrefab");
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kDash, kBatter, kThrow, kCatch };
  enum Anim { kDashAnim = 1, kBatterAnim, kThrowAnim, kCatchAnim, kAnims };
  enum Slot { kStunSlot, kDashSlot, kHitsSlot, kKnockBackSlot };

  // Judged by the animation, not by currentStep, so the cast lasts until the catch has been
  // played.
  bool IsOver() const override { return AnimationDone(kCatchAnim); }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim0SpawnTimer);
      case kDash: return DashStep(kDashSlot, kDashAnim, true, {.disableBodyCollier = true});
      case kBatter: return Batter();
      case kThrow: return Throw();
      case kCatch: return PlayAnimationAndEndStep(kCatchAnim);
    }
  }

  void Batter() {
    // The animation ends this step, so the series below is given no endStep.
    PlayAnimationAndEndStep(kBatterAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0,
                                                 {.MultiHitAndMove = true, .bonusDashSpeed = bonusDashSpeed});
  }

  void Throw() {
    PlayAnimation(kThrowAnim);
    // This runs in every frame of the step, and First keeps it to a single throw.
    if (anim3SpawnTimer.Tick() && First(anim3Spawned)) shield.Throw(*this, owner->crossHair->Position());
    if (shieldReturned()) EndStep();
  }

  // The flag is needed because a shield not yet thrown is not in flight either; without it the
  // step would end during the delay.
  bool shieldReturned() const { return IsSet(anim3Spawned) && !shield.IsInFlight(); }

  /// The delays of the stun bullet and of the throw.
  Countdown anim0SpawnTimer;
  Countdown anim3SpawnTimer;
  OnceFlag anim3Spawned;
  ThrownWeapon shield;
  float bonusDashSpeed = 0;
};

ZEN_REGISTER(DuvididAdaduru);

}  // namespace zen
