/*
 * Takes a cast through a dash, a stunning blow and a gaze, turning to the opponent in every frame.
 * The steps double as animation indices, so their order must match that of the template's
 * animations. The gaze runs its cover effect, ray and hits side by side, and the hits are what it
 * asks to end the step.
 */
#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Dashes in, stuns the opponent with a blow, and burns it with a ray from the head to the high laser mount.
class Zavire final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("CoverFxPrefab", coverFx)("coverFxSpawnTimer", coverFxSpawnTimer);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<DashingControl, MeleeStunControl, AddOn, LineRenderderControl, MultiHitControl>(needs);
    NeedAnimations(needs, kGaze + 1);
    NeedSeries(needs, kHitsSlot, 1);
    NeedLines(needs, kLinesSlot, 2);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::head).Part(RigPart::highLaser);
  }

 private:
  enum Step { kDash, kStun, kGaze };
  // Slot 2 is the plain `AddOn` in `Need`, which no step uses, so the lines are at 3 and the hits
  // at 4.
  enum Slot { kDashSlot, kStunSlot, kLinesSlot = 3, kHitsSlot };
  static constexpr int kGhostOrder = 2;

  bool IsOver() const override { return currentStep > kGaze; }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kDash: return DashStep(kDashSlot, kDash);
      case kStun: return MeleeStunStep(kStunSlot, kStun);
      case kGaze: return Gaze();
    }
  }

  void Gaze() {
    // The cover waits for its timer, while the ray and hits below do not. `ShowOnce` gives a
    // result just when it shows the effect, so the ghost is stopped and its order set once.
    if (coverFxSpawnTimer.Tick() && coverFx.ShowOnce(*owner, owner->head->Position())) {
      owner->ghostEffect->StopGhostFx();
      owner->ghostEffect->SetSprSortingOrder(kGhostOrder);
    }
    PlayAnimation(kGaze, true);
    const LineRenderderControl::Segment ray{owner->head->Position(), owner->laserPoint->Position()};
    AddOnAt<LineRenderderControl>(kLinesSlot).SetLineRenderer({ray, ray});
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.endStep = true});
  }

  CastEffect coverFx;
  Countdown coverFxSpawnTimer;
};

ZEN_REGISTER(Zavire);

}  // namespace zen
