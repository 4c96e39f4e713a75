#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Empties both rocket pods, rushes in to pummel the opponent, and chases it with a laser.
class ZazeZiv final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("laserBeamPrefab", laserBeam)("laserHitPrefab", laserHitPrefab);
    fields("spawnPoint", spawnPoint)("laserEndPoint", laserEndPoint);
  }

  void AssignInformation(bool autoAssign) override {
    UltimateScript::AssignInformation(autoAssign);
    LoadPods();
  }

 private:
  enum Step { kKnockBack, kRockets, kDash, kPummel, kLaser };
  enum Anim { kRocketsAnim, kDashAnim, kPummelAnim, kLaserAnim };
  enum Slot { kKnockBackSlot, kVolleySlot, kDashSlot, kHitsSlot, kLinesSlot };
  static constexpr Vec2 kLaserHitPosition{0, 5};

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
    volley.spawnPoints.clear();
    for (std::size_t i = 0; i < volley.spawnTimers.Count(); ++i) {
      volley.spawnPoints.push_back((i % 2 == 0 ? owner->rocketSpawnPoint1 : owner->rocketSpawnPoint2)->Position());
    }
  }

  void Rockets() {
    PlayAnimation(kRocketsAnim);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, false);
  }

  void Pummel() {
    PlayAnimation(kPummelAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0, {.MultiHitAndMove = true, .endStep = true});
  }

  void Laser() {
    const LineRenderderControl::Segment ray{owner->CalculatorSpawnPosition(spawnPoint), owner->CalculatorSpawnPosition(laserEndPoint)};
    if (Object* muzzle = laserBeam.ShowOnce(*owner, ray.start)) muzzle->SetRight(owner->GetAtkDirection());
    laserBeam.Instance()->SetPosition(ray.start);
    PlayAnimation(kLaserAnim);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(1, {.smallEffectPosition = kLaserHitPosition, .alternativeHitFxTemplate = laserHitPrefab, .endStep = true});
    AddOnAt<LineRenderderControl>(kLinesSlot).SetLineRenderer({ray, ray});
  }

  CastEffect laserBeam;
  Ref<Object> laserHitPrefab;
  /// The laser's ends, in the frame of the body.
  Vec2 spawnPoint{};
  Vec2 laserEndPoint{};
};

ZEN_REGISTER(ZazeZiv);

}  // namespace zen
