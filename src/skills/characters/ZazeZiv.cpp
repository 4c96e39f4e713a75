/*
 * Fires rockets from alternating pods, dashes in, pummels, and ends with a laser, turning to the
 * opponent in every frame. The pods' positions are written into the volley add-on when the script
 * is assigned its information, so the rocket step only has to fire. Pummel and laser share one
 * `MultiHitControl` and keep apart by their series.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/characters/LaserScript.h"

namespace zen {

/// Empties both rocket pods, rushes in to pummel the opponent, and chases it with a laser.
class ZazeZiv final : public LaserScript {
 public:
  void Need(Needs& needs) override {
    LaserScript::Need(needs);
    NeedAddOns<KnockBackControl, SpawnMultiBulletControl, DashingControl, MultiHitControl,
               LineRenderderControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, kSeries);
    NeedLines(needs, kLinesSlot, 2);
  }
  void AssignInformation(bool autoAssign) override {
    LaserScript::AssignInformation(autoAssign);
    // Comes after the base's own assignment, as it reads the rocket mounts of `owner`.
    LoadPods();
  }

  void NeedRig(RigNeeds& rig) const override {
    LaserScript::NeedRig(rig);
    rig.Part(RigPart::leftRocket).Part(RigPart::rightRocket);
  }

 private:
  enum Step { kKnockBack, kRockets, kDash, kPummel, kLaser };
  enum Anim { kRocketsAnim, kDashAnim, kPummelAnim, kLaserAnim, kAnims };
  enum Slot { kKnockBackSlot, kVolleySlot, kDashSlot, kHitsSlot, kLinesSlot };
  enum Series { kPummelHits, kLaserHits, kSeries };

  bool IsOver() const override { return currentStep > kLaser; }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kRockets: return Rockets();
      case kDash: return DashStep(kDashSlot, kDashAnim);
      case kPummel: return Pummel();
      case kLaser: return Laser();
    }
  }

  void LoadPods() const {
    auto& volley = AddOnAt<SpawnMultiBulletControl>(kVolleySlot);
    // Emptied first, so that another assignment replaces the points and does not add to them.
    volley.spawnPoints.clear();
    // Makes one point for each timer, so that every bullet has its own. Even indices take the
    // first mount and odd ones the second: five timers give 1, 2, 1, 2, 1. The positions are those
    // of this moment and do not follow the mounts later.
    for (std::size_t i = 0; i < volley.spawnTimers.Count(); ++i) {
      volley.spawnPoints.push_back(
          (i % 2 == 0 ? owner->rocketSpawnPoint1 : owner->rocketSpawnPoint2)->Position());
    }
  }

  void Rockets() {
    PlayAnimation(kRocketsAnim);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, false);
  }

  void Pummel() {
    PlayAnimation(kPummelAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(kPummelHits, {.MultiHitAndMove = true, .endStep = true});
  }

  void Laser() {
    PlayAnimation(kLaserAnim);
    FireLaser(kHitsSlot, kLaserHits, kLinesSlot);
  }
};

ZEN_REGISTER(ZazeZiv);

}  // namespace zen
