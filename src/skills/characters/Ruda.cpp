/*
 * Leads from a stun bullet through a spell to the laser, and then to a globe. The laser leaves its
 * flare and lines standing when its hits end the step, so the globe step begins by clearing them.
 * The globe must be started before it can be held; after that it is placed at the hand frame by
 * frame until it flies.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/bullets/ThrownWeapon.h"
#include "skills/characters/LaserScript.h"

namespace zen {

/// Stuns the opponent, casts a spell, burns it with a laser, and then throws a globe that has grown in her
/// hand.
class Ruda final : public LaserScript {
 public:
  void Describe(Fields& fields) override {
    LaserScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime)("spawnPos", spawnPos);
    fields("spellCastingFxPrefab", spellCastingFx)("spellCastingFxOffset", spellCastingFxOffset);
    fields("energyGlobePrefab", energyGlobe);
  }

  void Need(Needs& needs) override {
    LaserScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, MultiHitControl, LineRenderderControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, 1);
    NeedLines(needs, kLinesSlot, 2);
    energyGlobe.Need(needs, "energyGlobePrefab");
  }

  void NeedRig(RigNeeds& rig) const override {
    LaserScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kSpell, kLaser, kGlobe };
  enum Anim { kSpellAnim = 1, kLaserAnim, kGlobeAnim, kAnims };
  // Numbers the add-ons in the order Need lists them.
  enum Slot { kKnockBackSlot, kStunSlot, kHitsSlot, kLinesSlot };

  bool IsOver() const override { return currentStep > kGlobe; }

  void RunStep() override {
    // While the globe is held and thrown, the fighter keeps the direction she had at the end of
    // the laser.
    if (currentStep != kGlobe) UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      // With a position given, the bullet add-on gets spawnPos and false; the scripts that give
      // none send a zero vector and true.
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime, spawnPos);
      case kSpell: return Spell();
      case kLaser: return Laser();
      case kGlobe: return Globe();
    }
  }

  void Spell() {
    PlayAnimationAndEndStep(kSpellAnim);
    spellCastingFx.ShowOnce(*owner, owner->CalculatorSpawnPosition(spellCastingFxOffset));
  }

  void Laser() {
    PlayAnimation(kLaserAnim);
    FireLaser(kHitsSlot, 0, kLinesSlot);
  }

  /// The globe's hit ends the step.
  void Globe() {
    PlayAnimation(kGlobeAnim);
    // Repeated in each frame of the step, though the first call is the one that matters.
    StopLaser(kLinesSlot);
    // A second Start would hide the globe already in hand and bring out a new one.
    if (First(energyGlobeSpawned)) energyGlobe.Start(*this);
    // Also called in the starting frame, so the globe moves to the hand at once from the fighter's
    // position, where Start puts it.
    energyGlobe.Hold(owner->crossHair->Position());
  }

  Countdown anim1SpawnTime;
  Vec2 spawnPos{};
  CastEffect spellCastingFx;
  Vec2 spellCastingFxOffset{};
  ThrownGlobe energyGlobe;

  OnceFlag energyGlobeSpawned;
};

ZEN_REGISTER(Ruda);

}  // namespace zen
