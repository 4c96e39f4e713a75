/*
 * Opens with a knock-back and then stays in one step, where a volley and a steering add-on run
 * side by side each frame. The script plays no animation itself; it asks the steering add-on how
 * many it uses.
 */
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/MovingDuringUltiPhaseAddon.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Strafes the opponent with a volley, and can be steered while it does.
class Ravuda final : public UltimateScript {
 public:
  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, SpawnMultiBulletControl, MovingDuringUltiPhaseAddon>(needs);
    // The count comes from the add-on in kSteeringSlot, so it can be asked for only if the add-ons
    // were found; after a failure the lookup is skipped.
    if (!needs.Failed())
      NeedAnimations(needs, AddOnAt<MovingDuringUltiPhaseAddon>(kSteeringSlot).AnimationsUsed());
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStrafe };
  enum Slot { kKnockBackSlot, kVolleySlot, kSteeringSlot };

  bool IsOver() const override { return currentStep > kStrafe; }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStrafe: return Strafe();
    }
  }

  void Strafe() {
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, true, true);
    AddOnAt<MovingDuringUltiPhaseAddon>(kSteeringSlot).UpdateRunning();
  }
};

ZEN_REGISTER(Ravuda);

}  // namespace zen
