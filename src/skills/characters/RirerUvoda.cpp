/*
 * Runs six steps, turning to the opponent before each frame's step. Kicks and shock draw on one
 * hits add-on, as series 0 and 1, and both end with their animations. The shock effect is hung on
 * the opponent, the stun comes as the shock's animation finishes, and the last step hides the
 * effect before its blow.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Stuns the opponent, dashes in kicking, shocks it, and kicks it away.
class RirerUvoda final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim0SpawnTimer", anim0SpawnTimer)("shockFxPrefab", shockFx);
    fields("electricShockEffectSpawntimer", electricShockEffectSpawntimer);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<StunningBulletControl, DashingControl, MultiHitControl, StrongHitControl, KnockBackControl>(
        needs);
    // This is 5: the names cover 1 to 4, and the stun bullet opening plays animation 0.
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, 2);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kDash, kKicks, kShock, kFinish };
  enum Anim { kDashAnim = 1, kKicksAnim, kShockAnim, kFinishAnim, kAnims };
  // Follows the add-on list in Need, where the knock-back stands last although it is the first
  // step.
  enum Slot { kStunSlot, kDashSlot, kHitsSlot, kFinishSlot, kKnockBackSlot };
  static constexpr Vec2 kShockHitPosition{0, -5};

  // The finishing blow leaves its step open, so its animation tells when the cast is done.
  bool IsOver() const override { return AnimationDone(kFinishAnim); }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim0SpawnTimer);
      case kDash: return DashStep(kDashSlot, kDashAnim, true, {.disableBodyCollier = true});
      case kKicks: return Kicks();
      case kShock: return Shock();
      case kFinish: return Finish();
    }
  }

  void Kicks() {
    PlayAnimationAndEndStep(kKicksAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.allNormalHit = true});
  }

  void Shock() {
    PlayAnimationAndEndStep(kShockAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(
        1, {.smallEffectPosition = kShockHitPosition, .allNormalHit = true});
    if (electricShockEffectSpawntimer.Tick()) {
      // The opponent's body is the parent, so the effect goes along with it wherever the hits push
      // it.
      Object& victim = *opponent->bodyTrans;
      if (Object* shock = shockFx.ShowOnce(*owner, victim.Position())) shock->SetParent(&victim);
    }
    // The check comes after the animation call, so the stun is given in the frame that completes
    // the shock and not before.
    if (AnimationDone(kShockAnim)) StunOpponent();
  }

  void Finish() {
    // Runs in each frame of the finish, and has to come from here because Shock never hides its
    // own effect.
    shockFx.Hide();
    FinishingBlow(kFinishSlot, kFinishAnim);
  }

  /// The delay of the stun bullet.
  Countdown anim0SpawnTimer;
  Countdown electricShockEffectSpawntimer;
  CastEffect shockFx;
};

ZEN_REGISTER(RirerUvoda);

}  // namespace zen
