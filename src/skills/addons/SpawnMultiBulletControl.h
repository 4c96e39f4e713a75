#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Fires a timed volley. Each bullet is made when it is first fired, and keeps its place in later casts.
class SpawnMultiBulletControl final : public AddOn {
 public:
  void Describe(Fields& fields) override;
  /// Each bullet is started as a skill.
  void Need(Needs& needs) override;
  void SetUpInfo(BaseCharacter* owner_, BaseSkill2* parentSKill_) override;
  void ReloadInformation() override;

  /// The template says what `position_` is relative to.
  void SpawnProjectiles(Vec2 position_ = {}, bool spawnAtCrossHair_ = true, bool endStep = false);
  /// A silent volley whose last arrow but one stuns. It never ends the step.
  void SpawnArrowVolley(Vec2 position_, bool spawnAtCrossHair = false);
  /// For the `Need` of a script that fires arrow volleys: true if its bullet is an `UltimateKiBlast`.
  bool FiresArrows() const;
  /// For the last bullet to call when it lands.
  void OnLastBulletHit() { lastBulletHit = waiTilThelastBulletFindsItsMark; }

  TimerSeries spawnTimers;
  /// In the world, one for each bullet. If there are any, they go before the caller's position.
  std::vector<Vec2> spawnPoints;

 private:
  Vec2 BulletPosition(Vec2 position, bool atCrossHair) const;
  Vec2 BulletDirection(float nearest) const;
  Object& NextBullet();
  void Link(Object& bullet);
  void Fire(Vec2 position, Vec2 direction, Vec2 flashDirection);

  Ref<Object> bulletTemplate;
  Maybe<Ref<Object>> muzzleFlashFxTemplate;
  bool lastBulletStunEm = false;
  bool lastBulletIsNormalHit = false;
  bool spawnFromSpecificLocation = false;
  bool waiTilThelastBulletFindsItsMark = false;
  bool calculatedFromUserSpawnPoint = false;
  Vec2 controlPoint{};
  /// Aims above or below the opponent, by a distance in the range below.
  bool randomAngle = false;
  float randomBulletSpawnAngleMax = 0;
  float randomBulletSpawnAngleMin = 0;
  float LastBulletScaleUpRatio = 1;

  bool lastBulletHit = false;
  std::vector<CastEffect> bullets;
  std::vector<CastEffect> muzzleFlashFxs;
};

}  // namespace zen
