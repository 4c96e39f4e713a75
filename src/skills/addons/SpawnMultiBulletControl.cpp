/*
 * Fires one bullet whenever `spawnTimers` comes due. The bullet is fetched, or made and linked on
 * first use, then given its flags, placed, turned and started as a skill, with a muzzle flash
 * beside it. Plain and arrow volleys share this path but differ in sound, aim and which bullets
 * stun or hit hard. The timer's index picks the bullet and the flash alike, so it advances only
 * after both are shown. A last bullet that reports its landing lets `SpawnProjectiles` end the
 * step in a later frame.
 */
#include "skills/addons/SpawnMultiBulletControl.h"

#include "audio/AudioHandle.h"
#include "engine/core/Random.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/bullets/BezierMoveBullet.h"
#include "skills/bullets/UltimateKiBlast.h"

namespace zen {
namespace {

// Of twenty bullets, ten go above the opponent, two straight and eight below.
constexpr int kAimChoices = 20;
constexpr int kFirstStraightAim = 10;
constexpr int kFirstLowAim = 12;

// Sets only the source of each entry; the bullets themselves are made later, in `NextBullet`.
std::vector<CastEffect> CopiesOf(const Ref<Object>& source, std::size_t count) {
  CastEffect effect;
  effect.source = source;
  return {count, effect};
}

}  // namespace

ZEN_REGISTER(SpawnMultiBulletControl);

void SpawnMultiBulletControl::Describe(Fields& fields) {
  fields("spawnTimers", spawnTimers)("bulletTemplate", bulletTemplate);
  fields("muzzleFlashFxTemplate", muzzleFlashFxTemplate)("lastBulletStunEm", lastBulletStunEm);
  fields("lastBulletIsNormalHit", lastBulletIsNormalHit)("spawnFromSpecificLocation",
                                                         spawnFromSpecificLocation);
  fields("waiTilThelastBulletFindsItsMark", waiTilThelastBulletFindsItsMark)("spawnPoints", spawnPoints);
  fields("calculatedFromUserSpawnPoint", calculatedFromUserSpawnPoint)("controlPoint", controlPoint);
  fields("randomAngle", randomAngle)("randomBulletSpawnAngleMax", randomBulletSpawnAngleMax);
  fields("randomBulletSpawnAngleMin", randomBulletSpawnAngleMin)("LastBulletScaleUpRatio",
                                                                 LastBulletScaleUpRatio);
}

void SpawnMultiBulletControl::SetUpInfo(BaseCharacter* owner_, BaseSkill2* parentSKill_) {
  AddOn::SetUpInfo(owner_, parentSKill_);
  // One entry per timer keeps the timer's index valid in both lists, so the timers must be loaded
  // by now and keep their count.
  bullets = CopiesOf(bulletTemplate, spawnTimers.Count());
  muzzleFlashFxs = CopiesOf(muzzleFlashFxTemplate.Value(), spawnTimers.Count());
}

void SpawnMultiBulletControl::ReloadInformation() {
  AddOn::ReloadInformation();
  lastBulletHit = false;
}

void SpawnMultiBulletControl::Need(Needs& needs) {
  AddOn::Need(needs);
  needs.Carries<BaseSkill>("bulletTemplate", bulletTemplate.Get());
}

// `SpawnArrowVolley` uses the blast without a check, so its script needs a true answer here. A
// missing template gives false.
bool SpawnMultiBulletControl::FiresArrows() const {
  return bulletTemplate && bulletTemplate->Get<UltimateKiBlast>();
}

void SpawnMultiBulletControl::SpawnProjectiles(Vec2 position_, bool spawnAtCrossHair_, bool endStep) {
  parentSkill->UpdateDirection();
  if (spawnTimers.IsOver()) {
    // When the volley waits for its last bullet, this end is skipped and the check at the bottom
    // takes over.
    if (endStep && !waiTilThelastBulletFindsItsMark) parentSkill->EndStep();
  } else if (spawnTimers.Tick()) {
    owner->audioHandle->PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    // `NextBullet` has to run for every bullet, blast or not, since it makes the object that
    // `Fire` shows.
    if (auto blast = NextBullet().Get<UltimateKiBlast>(); blast && spawnTimers.IsLast()) {
      // Or-ing keeps a flag that the bullet already has. Bullets keep their places, so a later
      // cast marks the same one again.
      blast->useHitHard |= !lastBulletIsNormalHit;
      blast->stunTarget |= lastBulletStunEm;
    }
    Fire(BulletPosition(position_, spawnAtCrossHair_), BulletDirection(randomBulletSpawnAngleMin),
         owner->GetAtkDirection());
  }
  // Doesn't depend on `endStep`: the flag is set only if the template waits for the last bullet.
  if (lastBulletHit) parentSkill->EndStep();
}

void SpawnMultiBulletControl::SpawnArrowVolley(Vec2 position_, bool spawnAtCrossHair) {
  parentSkill->UpdateDirection();
  if (!spawnTimers.Tick()) return;
  // Read before `NextBullet`, which would make the instance and so turn the answer true in the
  // first cast too.
  const bool firedBefore = bullets.at(spawnTimers.Index()).Instance() != nullptr;
  const Ref<UltimateKiBlast> arrow = NextBullet().Get<UltimateKiBlast>();
  // Of five arrows this is the one at index 3, the fourth. A volley of one has no such arrow, so
  // nothing is added to its stun.
  arrow->stunTarget |= spawnTimers.Index() + 2 == spawnTimers.Count();
  arrow->useHitHard |= spawnTimers.IsLast();
  Fire(spawnAtCrossHair ? owner->crossHair->Position() : owner->Position() + position_,
       BulletDirection(randomBulletSpawnAngleMax),
       firedBefore ? parentSkill->ModifiedAttackDirection(randomBulletSpawnAngleMax)
                   : owner->GetAtkDirection());
}

// The first source that applies wins: cross-hair, spawn points, the position as given, then a
// position relative to the owner. `at` throws if there are spawn points but fewer than bullets.
Vec2 SpawnMultiBulletControl::BulletPosition(Vec2 position, bool atCrossHair) const {
  if (atCrossHair) return owner->crossHair->Position();
  if (!spawnPoints.empty()) return spawnPoints.at(spawnTimers.Index());
  if (spawnFromSpecificLocation) return position;
  return calculatedFromUserSpawnPoint ? owner->CalculatorSpawnPosition(position)
                                      : owner->Position() + position;
}

Vec2 SpawnMultiBulletControl::BulletDirection(float nearest) const {
  // Without `randomAngle`, the first straight value stands in for a draw, so the next line returns
  // the plain attack direction.
  const int aim = randomAngle ? Random::Range(0, kAimChoices) : kFirstStraightAim;
  if (aim >= kFirstStraightAim && aim < kFirstLowAim) return owner->GetAtkDirection();
  // Plain volleys pass the minimum and get a spread, while arrows pass the maximum, which narrows
  // the range to that one value. An aim of 4 then uses it as it is, and 15 negates it.
  const float offset = Random::Range(randomBulletSpawnAngleMax, nearest);
  return parentSkill->ModifiedAttackDirection(aim >= kFirstLowAim ? -offset : offset);
}

Object& SpawnMultiBulletControl::NextBullet() {
  CastEffect& bullet = bullets.at(spawnTimers.Index());
  // Linking happens only when the bullet is made, so later casts reuse its controller and don't
  // scale it up again.
  if (!bullet.Instance()) Link(*Ref(bullet.Prepare(*owner)));
  return *bullet.Instance();
}

void SpawnMultiBulletControl::Link(Object& bullet) {
  if (auto blast = bullet.Get<UltimateKiBlast>()) blast->controllerAddon = this;
  if (auto controlled = bullet.Get<ComplexBullet_General>()) {
    controlled->controllerSkillControl = parentSkill;
    controlled->controllerAddon = this;
    // Can be fixed once, as a bullet is fired from the same index in every cast.
    controlled->isTheLastBullet = spawnTimers.IsLast();
  }
  if (auto curved = bullet.Get<BezierMoveBullet>()) {
    // A control point of zero means none was given, and the bullet keeps its own.
    if (controlPoint != Vec2{}) curved->controlPoint = controlPoint;
    curved->useHitHard |= spawnTimers.IsLast();
  }
  if (spawnTimers.IsLast()) BaseSkill2::ScaleSomethingUp(bullet, LastBulletScaleUpRatio);
}

void SpawnMultiBulletControl::Fire(Vec2 position, Vec2 direction, Vec2 flashDirection) {
  // Both callers run `NextBullet` first, which has checked this index and made the bullet.
  Object& bullet = *bullets[spawnTimers.Index()].Show(*owner, position);
  bullet.SetRight(direction);
  // Started only after it is placed and turned, so the skill begins with its final position and
  // direction.
  Ref(bullet.Get<BaseSkill>())->StartSkill(owner);
  // No flash may come back, and the bullet then flies without one.
  if (Object* flash = muzzleFlashFxs[spawnTimers.Index()].Show(*owner, position))
    flash->SetRight(flashDirection);
  spawnTimers.Next();
}

}  // namespace zen
