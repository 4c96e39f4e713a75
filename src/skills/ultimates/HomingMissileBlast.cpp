/*
 * Moves a projectile through waiting, straight flight and homing, and lands its series of hits.
 * Update picks the movement and speed for the frame, while contacts come in through Touch, which
 * starts MultiHit at the first one that counts. Two flags link them: with neither set it flies
 * freely, hitSth alone means slow drilling, and noLongerHasHit means the series is over and full
 * speed returns. Awake finds the arena's bounds and StartSkill the hit data, and Update does
 * nothing before initDone is set.
 */
#include "skills/ultimates/HomingMissileBlast.h"

#include "engine/physics/Collider.h"
#include "fight/MapInfo.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {
namespace {

constexpr float kArenaMargin = 75;
constexpr float kSwellRate = 10;
constexpr float kDrillingSlowdown = 10;
constexpr int kHits = 4;
constexpr float kHitInterval = 0.15F;

// Only the damage comes from the template; type, push and stun are the same for every finishing
// hit.
HitData BreakingHit(int damage) {
  HitData hit(HitType::Broken, damage);
  hit.pushVector = {700, 200};
  hit.stunTime = 2;
  hit.moveTime = 0.25F;
  return hit;
}

/// A timer that stands at exactly 0 never runs out.
bool RunsOut(Countdown& timer) {
  // A finished timer isn't ticked again, and the strict comparison below keeps one that was set to
  // 0 from counting as expired.
  if (!timer.Done()) timer.Tick();
  return timer.Remaining() < 0;
}

}  // namespace

ZEN_REGISTER(HomingMissileBlast);

void HomingMissileBlast::Describe(Fields& fields) {
  UltimateSkill::Describe(fields);
  fields("moveSpeed", moveSpeed)("RandomAngle", RandomAngle)("RotationSpeed", RotationSpeed);
  fields("useCollider", useCollider)("homingType", homingType)("isUltimateMove", isUltimateMove);
  fields("isHeavyShot", isHeavyShot)("isGenkiBall", isGenkiBall)("homeAtTarget", homeAtTarget);
  fields("homingTimer", homingTimer)("offHomingTimer", offHomingTimer);
  fields("immobile", immobile)("immobileTimer", immobileTimer);
  fields("genkiCollisionChild", genkiCollisionChild)("hitFx", hitFx)("dieWhenOutOfHit", dieWhenOutOfHit);
  fields("initDone", initDone)("zigzagMovement", zigzagMovement)("zigzagRate", zigzagRate);
}

void HomingMissileBlast::Need(Needs& needs) {
  UltimateSkill::Need(needs);
  needs.Component<CircleCollider>();
}

void HomingMissileBlast::Awake() {
  mapInfo = MapInfo::Find();
  curMoveSpeed = moveSpeed;
  if (!isGenkiBall) return;
  sphereColl = Self().Get<CircleCollider>();
  // The collider starts at no size, and Hover grows it back toward the size saved here.
  originalColliderSize = std::exchange(sphereColl->radius, 0);
}

void HomingMissileBlast::StartSkill(BaseCharacter* owner_) {
  using enum HitDataIndexName;
  UltimateSkill::StartSkill(owner_);
  // isHeavyShot matters only together with isUltimateMove. A normal move uses the same hit data
  // for the series and for the finish.
  hitData = RequireHit(!isUltimateMove ? NORMAL_MOVE : isHeavyShot ? ULTIMATE_MOVE_2 : ULTIMATE_MOVE_0);
  hitHard = isUltimateMove ? RequireHit(ULTIMATE_MOVE_1) : hitData;
  // At the default speed of 500, it drills at 50.
  oneTenthMoveSpeed = moveSpeed / kDrillingSlowdown;
  originalSpeed = moveSpeed;
  if (initDone && owner->Opponent()) Self().SetRight(Scattered(owner->GetOpDirection(), RandomAngle));
}

void HomingMissileBlast::Update() {
  if (!initDone || IsOnHold()) return;
  if (zigzagMovement && !std::exchange(zigzagMvmStarted, true)) StartRoutine(ZigZag());
  if (IsFarOutside()) return GetDisable();
  if (owner->stateID() == StateID::NullStateID) {
    moveSpeed = 0;
    // A winner and a fallen fighter have that id too, and for them it would hang in the air for good.
    const bool drilling = hitSth && !noLongerHasHit;
    // In nullState proper it hangs still and waits. In another state with the same id it is
    // removed, unless its series is still running and has hits to land.
    if (owner->currentState != owner->nullState && !drilling) GetDisable();
    return;
  }
  // noLongerHasHit is tested first because hitSth stays set after the series.
  moveSpeed = noLongerHasHit ? originalSpeed : hitSth ? oneTenthMoveSpeed : curMoveSpeed;
  if (immobile) return Hover();
  homeAtTarget ? Home() : FlyStraight();
}

bool HomingMissileBlast::IsFarOutside() const {
  const Vec2 at = Position();
  return at.x <= mapInfo->left - kArenaMargin || at.x >= mapInfo->right + kArenaMargin ||
         at.y <= mapInfo->ground - kArenaMargin || at.y >= mapInfo->sky + kArenaMargin;
}

void HomingMissileBlast::Hover() {
  immobile = !immobileTimer.Tick();
  // Only a genki ball has sphereColl here. In a frame of 0.02 seconds it closes a fifth of the gap
  // that is left, so it swells fast at first and then ever more slowly.
  if (sphereColl)
    sphereColl->radius = Lerp(sphereColl->radius, originalColliderSize, Time::Delta() * kSwellRate);
  mShieldsOwner = immobile;
  // The owner can't be touched during the wait. mShieldsOwner remembers this for OnDisable, in
  // case the wait is cut short.
  owner->bodyCollider->SetEnabled(!immobile && !owner->isDead());
  if (immobile) return;
  if (Self().Parent()) Self().SetParent(nullptr);
  enemyLastKnownLocation = BodyCentre(*owner->Opponent());
}

void HomingMissileBlast::OnDisable() {
  // Removed while it waited, it must not leave its owner beyond reach.
  if (std::exchange(mShieldsOwner, false) && owner && owner->bodyCollider && !owner->isDead()) {
    owner->bodyCollider->SetEnabled(true);
  }
}

void HomingMissileBlast::FlyStraight() {
  Advance();
  // The timer is read after the move, so homing begins with the next frame.
  homeAtTarget = RunsOut(homingTimer);
}

void HomingMissileBlast::Home() {
  currentZigZagState = false;
  homeAtTarget = !RunsOut(offHomingTimer);
  const Vec2 target = isGenkiBall ? enemyLastKnownLocation : BodyCentre(*owner->Opponent());
  if (homeAtTarget) Steer(Self(), target - Position(), Time::Delta() * RotationSpeed);
  Advance();
}

void HomingMissileBlast::Advance() const { Self().Translate(Self().Right() * moveSpeed * Time::Delta()); }

Routine HomingMissileBlast::ZigZag() {
  for (;;) {
    co_await Wait(zigzagRate);
    currentZigZagState = !currentZigZagState;
  }
}

void HomingMissileBlast::Touch(const Collider& other, bool moveChild) {
  if (!hitData || !owner) return;
  // This comes before the test for being armed, so a sphere that still waits already swallows what
  // it touches.
  if (isGenkiBall && Contact::RivalOf(*this, other)) {
    other.SetActive(false);
    SpawnOneOff(hitData->hitFx.Get(), other.Position());
  }
  const bool armed = immobileTimer.Done() && (useCollider || homingType == homingMissleType::fireBall);
  BaseCharacter* const victim = Contact::VictimOf(*this, other);
  if (!armed || hitSth || noLongerHasHit || !victim) return;

  homeAtTarget = false;
  // Set before the routine starts, so that the contacts of later frames can't begin a second
  // series.
  hitSth = true;
  moveSpeed = oneTenthMoveSpeed;
  if (Object* const child = genkiCollisionChild.Get(); moveChild && child)
    child->SetPosition(victim->Position());
  StartRoutine(MultiHit(victim));
}

Routine HomingMissileBlast::MultiHit(Ref<BaseCharacter> victim) {
  const HitSeries series{kHits, kHitInterval, {3, 1}};
  int landed = 0;
  const auto drill = [this, &landed](BaseCharacter& target) {
    if (target.isDead()) return false;
    Hit(target, *hitData);
    ++landed;
    return true;
  };
  co_await HitRepeatedly(victim, series, drill);
  // After four landed hits the finish comes 0.15 seconds later. If the victim died after two,
  // landed is 2 and nothing is added.
  co_await Wait(landed == kHits ? kHitInterval : 0);
  // Both are tested again because either may have gone during the waits.
  if (victim && owner) {
    Hit(*victim, BreakingHit(hitHard->dame));
    Jolt{4, 1}.Start();
  }
  noLongerHasHit = true;
  if (dieWhenOutOfHit) GetDisable();
}

void HomingMissileBlast::Hit(BaseCharacter& victim, const HitData& hit) const {
  Strike(victim, hit, Position());
  // The breaking hit is built without a sound, so hitData supplies it for that one too.
  owner->PlaySound(hitData->hitSound);
  if (hitFx) SpawnHitEffect(victim.Position());
}

void HomingMissileBlast::MultiHitSmall() {
  BaseCharacter& victim = *owner->Opponent();
  StrikeAloud(victim, *hitData, Position());
  Jolt{3, 1}.Start();
  SpawnHitEffect(BodyCentre(victim));
  homeAtTarget = false;
}

// Puts the ball back to the start of its wait, to swell and home again. It needs sphereColl, which
// Awake sets only for a genki ball.
void HomingMissileBlast::ReloadGenki() {
  noLongerHasHit = hitSth = false;
  sphereColl->radius = 0;
  immobile = homeAtTarget = true;
  moveSpeed = originalSpeed;
  offHomingTimer.Rearm();
  immobileTimer.Rearm();
}

void HomingMissileBlast::OnBecameInvisible() {
  // Must stay ahead of ReloadGenki, which turns homing on again for a genki ball.
  homeAtTarget = false;
  GetDisable();
  if (isGenkiBall) ReloadGenki();
  noLongerHasHit = hitSth = zigzagMvmStarted = false;
  moveSpeed = originalSpeed;
}

}  // namespace zen
