#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/bullets/ThrownWeapon.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Dashes in, stuns the opponent, and strikes a series of blows with a polearm. The template decides whether
/// the opponent is lifted on the weapon meanwhile, and whether the weapon is thrown after it.
class Bee final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("multiHitNeedDashing", multiHitNeedDashing)("bonusDashSpeed", bonusDashSpeed);
    fields("isBeeSKill", isBeeSKill)("enemyLockIntoWeaponTimer", enemyLockIntoWeaponTimer);
    fields("enemyReleaseTimer", enemyReleaseTimer);
    fields("isStaffSkill", isStaffSkill)("stickPrefab", stick)("throwStickTimer", throwStickTimer);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, MeleeStunControl, MultiHitControl>(needs);
    NeedAnimations(needs, kSeries + 1);
    NeedSeries(needs, kHitsSlot, 1);
    // Only a staff is thrown.
    if (isStaffSkill) stick.Need(needs, "stickPrefab");
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    if (isBeeSKill) rig.Part(RigPart::weaponTip);
    if (isStaffSkill) rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kDash, kStun, kSeries, kThrow };
  enum Slot { kDashSlot, kStunSlot, kHitsSlot };

  bool IsOver() const override { return AnimationDone(kSeries) || stickOutOfHit(); }

  void RunStep() override {
    // A lancer who kept turning would chase the opponent on its own lance.
    if (!isBeeSKill) UpdateDirection();
    switch (currentStep) {
      case kDash: return DashStep(kDashSlot, kDash, true, {.disableBodyCollier = true});
      case kStun: return MeleeStunStep(kStunSlot, kStun);
      case kSeries: return Series();
      case kThrow: return Throw();
    }
  }

  void Series() {
    owner->bodyCollider->SetEnabled(false);
    PlayAnimation(kSeries);
    animPlayTimeArray.at(kSeries).Tick();
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.MultiHitAndMove = multiHitNeedDashing,
                                                     .endStep = multiHitNeedDashing && isStaffSkill,
                                                     .bonusDashSpeed = bonusDashSpeed});
    if (isBeeSKill) Pin();
  }

  void Pin() {
    if (!enemyLockIntoWeaponTimer.Tick() || enemyReleaseTimer.Remaining() < 0) return;
    CarryOpponent(owner->beeWeapon->Position());
    enemyReleaseTimer.Tick();
  }

  /// The throw is the end of the series' animation.
  void Throw() {
    animPlayTimeArray.at(kSeries).Tick();
    if (throwStickTimer.Tick() && First(stickSpawned)) stick.Throw(*this, owner->crossHair->Position());
  }

  bool stickOutOfHit() const { return IsSet(stickSpawned) && !stick.IsInFlight(); }

  bool multiHitNeedDashing = false;
  float bonusDashSpeed = 0;

  bool isBeeSKill = false;
  Countdown enemyLockIntoWeaponTimer;
  /// Counted from the lock.
  Countdown enemyReleaseTimer;

  bool isStaffSkill = false;
  ThrownWeapon stick;
  Countdown throwStickTimer;
  OnceFlag stickSpawned;
};

ZEN_REGISTER(Bee);

}  // namespace zen
