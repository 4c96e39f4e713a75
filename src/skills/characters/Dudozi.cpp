#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/bullets/ThrownWeapon.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Dashes in slashing, throws a blade that comes back, and calls a volley down on the stunned opponent.
class Dudozi final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("otherHitFX", otherHitFX)("chargePrefab", chargeFx)("spawnPositions", spawnPositions);
    fields("dualBladePrefab", dualBlade)("dualBladeSpawnTimer", dualBladeSpawnTimer);
    fields("dualBladeSpawnPosition", dualBladeSpawnPosition);
  }

  void AboutToBeDisabled() override {
    // Left flying, it would stun an opponent whom no cast is going to release.
    dualBlade.Hide();
    UltimateScript::AboutToBeDisabled();
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, MultiHitControl, SpawnMultiBulletControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, 2);
    dualBlade.Need(needs, "dualBladePrefab");
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::leftHand);
  }

 private:
  enum Step { kDash, kSlashes, kThrow, kStun, kCharge, kVolley };
  enum Anim { kDashAnim, kSlashesAnim, kThrowAnim, kChargeAnim, kVolleyAnim, kAnims };
  enum Slot { kDashSlot, kHitsSlot, kVolleySlot };

  bool IsOver() const override { return currentStep > kVolley; }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kDash: return DashStep(kDashSlot, kDashAnim);
      case kSlashes: return Slashes();
      case kThrow: return Throw();
      case kStun: return Stun();
      case kCharge: return Charge();
      case kVolley: return Volley();
    }
  }

  void Cut(std::size_t series, bool endStep) const {
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(series, {.alternativeHitFxTemplate = otherHitFX.Get(),
                                                          .allNormalHit = true,
                                                          .MultiHitAndMove = true,
                                                          .endStep = endStep});
  }

  void Slashes() {
    PlayAnimation(kSlashesAnim);
    Cut(0, true);
  }

  /// The blade ends this step when it is caught.
  void Throw() {
    PlayAnimation(kThrowAnim);
    Cut(1, false);
    if (dualBladeSpawnTimer.Tick() && First(dualBladeSpawned)) {
      dualBlade.Throw(*this, owner->CalculatorSpawnPosition(dualBladeSpawnPosition));
    }
  }

  void Stun() {
    StunOpponent();
    EndStep();
  }

  void Charge() {
    PlayAnimationAndEndStep(kChargeAnim);
    chargeFx.Follow(*owner, owner->leftHand->Position());
  }

  void Volley() {
    chargeFx.Hide();
    // Not at the start of the cast: the dash may have left that spot far behind.
    if (First(mVolleyPlaced)) PlaceVolley(kVolleySlot, spawnPositions);
    PlayAnimation(kVolleyAnim);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, false, true);
  }

  Maybe<Ref<Object>> otherHitFX;
  ThrownWeapon dualBlade;
  Countdown dualBladeSpawnTimer;
  /// In the frame of the body.
  Vec2 dualBladeSpawnPosition{};
  OnceFlag dualBladeSpawned;
  CastEffect chargeFx;
  std::vector<Vec2> spawnPositions;
  OnceFlag mVolleyPlaced;
};

ZEN_REGISTER(Dudozi);

}  // namespace zen
