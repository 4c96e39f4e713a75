/*
 * Runs a cast through knock-back, stun bullet, pose and volley, one step at a time, and is over
 * once `currentStep` passes the last. The volley's spawn points are placed when the control
 * information is reloaded, not when the bullets leave, so the volley step has only to play its
 * animation and ask the add-on to fire.
 */
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Stuns the opponent, and sends a volley curving at it from points around the fighter.
class Voskaren final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime)("spawnPoints", spawnPoints);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, SpawnMultiBulletControl>(needs);
    NeedAnimations(needs, kAnims);
  }

  void ReloadSkillControlInformation() override {
    UltimateScript::ReloadSkillControlInformation();
    PlaceVolley(kVolleySlot, spawnPoints);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kPose, kVolley };
  // Index 0 belongs to the stun opening, which plays it itself, so the script's own start at 1.
  // `kAnims` comes to 3, and `Need` thus asks for entries 0 to 2.
  enum Anim { kPoseAnim = 1, kVolleyAnim, kAnims };
  enum Slot { kKnockBackSlot, kStunSlot, kVolleySlot };

  bool IsOver() const override { return currentStep > kVolley; }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime);
      case kPose: return PlayAnimationAndEndStep(kPoseAnim);
      case kVolley: return Volley();
    }
  }

  void Volley() {
    PlayAnimation(kVolleyAnim, true);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, false, true);
  }

  Countdown anim1SpawnTime;
  /// One for each bullet, relative to a fighter who faces right.
  std::vector<Vec2> spawnPoints;
};

ZEN_REGISTER(Voskaren);

}  // namespace zen
