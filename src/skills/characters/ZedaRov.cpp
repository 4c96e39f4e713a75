/*
 * Opens with a knock-back and then fires arrows until the play time of the volley's animation has
 * run out. That countdown, and not the step number, ends the script.
 */
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Looses arrows for as long as her animation plays.
class ZedaRov final : public UltimateScript {
 public:
  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<SpawnMultiBulletControl, KnockBackControl>(needs);
    NeedAnimations(needs, kAnims);
    // A failed check must stop here, because `AddOnAt` throws when the slot holds something else.
    if (!needs.Failed() && !AddOnAt<SpawnMultiBulletControl>(kVolleySlot).FiresArrows())
      needs.Fail("its volley needs a bulletTemplate with an UltimateKiBlast");
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kVolley };
  enum Anim { kVolleyAnim, kAnims };
  enum Slot { kVolleySlot, kKnockBackSlot };

  bool IsOver() const override { return AnimationDone(kVolleyAnim); }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kVolley: return Volley();
    }
  }

  void Volley() {
    PlayAnimation(kVolleyAnim);
    // `IsOver` watches this countdown, so the volley has to run it down itself; without this the
    // script would not see its end.
    animPlayTimeArray.at(kVolleyAnim).Tick();
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnArrowVolley({}, true);
  }
};

ZEN_REGISTER(ZedaRov);

}  // namespace zen
