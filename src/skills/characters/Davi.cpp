/*
 * Plays an ultimate of four steps: knock-back, volley, stun and globe. The reload hands the spawn
 * points to the volley's add-on beforehand, which is why the volley itself passes an empty
 * position. Nothing in the globe step ends it directly: the globe's hit does, through the script
 * that ThrownGlobe::Start gives to the bullet, and that takes the step past kGlobe and finishes
 * the cast.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/bullets/ThrownWeapon.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Sends a volley of stars, stuns the opponent, and throws a globe that has grown in his hand.
class Davi final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("stunTimer", stunTimer)("spawnPoints", spawnPoints)("energyGlobePrefab", energyGlobe);
  }

  void ReloadSkillControlInformation() override {
    UltimateScript::ReloadSkillControlInformation();
    PlaceVolley(kVolleySlot, spawnPoints);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, SpawnMultiBulletControl>(needs);
    NeedAnimations(needs, kAnims);
    energyGlobe.Need(needs, "energyGlobePrefab");
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::leftHand);
  }

 private:
  enum Step { kKnockBack, kVolley, kStun, kGlobe };
  enum Anim { kVolleyAnim, kGlobeAnim, kAnims };
  enum Slot { kKnockBackSlot, kVolleySlot };

  bool IsOver() const override { return currentStep > kGlobe; }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kVolley: return Volley();
      case kStun: return Stun();
      case kGlobe: return Globe();
    }
  }

  void Volley() {
    PlayAnimation(kVolleyAnim);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, false, true);
  }

  void Stun() {
    // The step does nothing but count until the timer runs out, and the stun and EndStep then
    // share one frame, so the opponent is stunned once.
    if (!stunTimer.Tick()) return;
    StunOpponent();
    EndStep();
  }

  void Globe() {
    PlayAnimation(kGlobeAnim);
    // Start restarts the bullet, so the flag limits it to a single call. It also has to come
    // before Hold, which needs the globe to exist.
    if (First(energyGlobeSpawned)) energyGlobe.Start(*this);
    energyGlobe.Hold(owner->leftHand->Position());
  }

  Countdown stunTimer;
  std::vector<Vec2> spawnPoints;
  ThrownGlobe energyGlobe;

  OnceFlag energyGlobeSpawned;
};

ZEN_REGISTER(Davi);

}  // namespace zen
