/*
 * Plays a knock-back and then three animated steps, the middle one firing the volley. The muzzle
 * and cartridge effects appear at the cross hair while he fires and are hidden when he closes. No
 * step here turns the fighter, so the effects take whatever attack direction he has at the time.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Draws his pistols, empties them at the opponent, and puts them away.
class Raduz final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("gunFxPrefab", gunFx)("bulletCaseFxPrefab", bulletCase);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, SpawnMultiBulletControl>(needs);
    NeedAnimations(needs, kAnims);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kDraw, kFire, kClose };
  // The knock-back plays no animation, so drawing starts at 0 and each number is one less than its
  // step's.
  enum Anim { kDrawAnim, kFireAnim, kCloseAnim, kAnims };
  enum Slot { kKnockBackSlot, kVolleySlot };

  // The last animation closes the cast, whatever currentStep has become by then.
  bool IsOver() const override { return AnimationDone(kCloseAnim); }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kDraw: return PlayAnimationAndEndStep(kDrawAnim);
      case kFire: return Fire();
      case kClose: return Close();
    }
  }

  void Fire() {
    for (CastEffect* effect : {&gunFx, &bulletCase}) {
      // Fire runs in each frame of its step, and an effect is turned only when ShowOnce hands back
      // an object.
      if (Object* shown = effect->ShowOnce(*owner, owner->crossHair->Position())) {
        shown->SetRight(owner->GetAtkDirection());
      }
    }
    PlayAnimationAndEndStep(kFireAnim, true);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, true, false);
  }

  void Close() {
    HideEffects(*this);
    PlayAnimationAndEndStep(kCloseAnim);
  }

  CastEffect gunFx;
  CastEffect bulletCase;
};

ZEN_REGISTER(Raduz);

}  // namespace zen
