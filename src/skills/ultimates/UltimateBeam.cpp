/*
 * Stretches a beam until it meets a fighter, then burns that fighter and ends the cast. Update
 * grows the box, and SetBox keeps the shaft and tip in line with it. The first victim in CheckHit2
 * sets skillEnded, which stops the growth, and starts hitMultipleTimes, which finishes with End.
 * End only deactivates the object, after restoring the box that Awake saved, so a later StartSkill
 * begins from the original size. CheckHit and Sweep are a polling way to hit, with a count for
 * each target in mTallies.
 */
#include "skills/ultimates/UltimateBeam.h"

#include "engine/anim/ClipAnimator.h"
#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {
namespace {

constexpr float kGrowthPerRate = 10;
constexpr int kNormalHits = 10;
constexpr int kNormalSweeps = 9;
constexpr float kShortestGap = 0.025F;

}  // namespace

ZEN_REGISTER(UltimateBeam);

void UltimateBeam::Describe(Fields& fields) {
  UltimateSkill::Describe(fields);
  fields("kameDelayHitTime", kameDelayHitTime)("animator", animator)("canChangeColor", canChangeColor);
  fields("aimAtTarget", aimAtTarget)("colliderExpandRate", colliderExpandRate)("boxColl", boxColl);
  fields("shaft", shaft)("tip", tip);
}

void UltimateBeam::Need(Needs& needs) {
  UltimateSkill::Need(needs);
  if (!canChangeColor || !animator) return;
  for (const std::string_view colour : kEnumNames<chargeColor>) {
    if (colour.empty()) continue;
    const std::string clip = fmt::format("bullet_skill_kame_{}", colour);
    // A length below 0 means that the clip is absent. After a first failure the other colours
    // aren't looked up.
    if (!needs.Failed() && animator->LengthOf(clip) < 0)
      needs.FailAt("animator", "it has no clip '{}'", clip);
  }
}

void UltimateBeam::Awake() {
  colliderOrgnSize = boxColl->size;
  colliderOrgnOffset = boxColl->offset;
}

void UltimateBeam::StartSkill(BaseCharacter* owner_) {
  UltimateSkill::StartSkill(owner_);
  if (canChangeColor) animator->Play(fmt::format("bullet_skill_kame_{}", EnumName(owner->colorOfCharge)));
  mTallies.clear();
  hitNormal = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  hitHard = RequireHit(HitDataIndexName::ULTIMATE_MOVE_1);
  if (!IsWarmUp()) Aim();
}

void UltimateBeam::Aim() {
  const Vec2 direction = owner->GetOpDirection();
  owner->ForceFacingEnemy();
  Self().SetRight(direction);
  // Turned to the left, it would be upside down.
  Self().SetScale(glm::abs(Self().Scale()) * Vec2(1, Sign(direction.x)));
}

void UltimateBeam::Update() {
  // Tested before skillEnded, so a caster knocked out of the cast also ends a beam that is already
  // burning its victim.
  if (!OwnerIsInUltimate()) return End();
  if (skillEnded) return;
  // The sizes are equal only until the box first grows, so the beam follows the opponent up to
  // then and afterwards keeps its direction.
  if (aimAtTarget && boxColl->size == colliderOrgnSize) Aim();
  const Vec2 growth(colliderExpandRate * kGrowthPerRate * Time::Delta(), 0);
  // Half the growth goes into the offset, which keeps the rear edge in place: size 100 at offset
  // 50, grown by 20, becomes 120 at 60, and still starts at 0.
  SetBox(boxColl->size + growth, boxColl->offset + growth / 2.F);
}

void UltimateBeam::SetBox(Vec2 size, Vec2 offset) const {
  boxColl->size = size;
  boxColl->offset = offset;
  // The far edge of the box, in the beam's own frame. The shaft is scaled to span from its own
  // position to there, and never below 0.
  const float reach = offset.x + size.x / 2;
  shaft.IfSet([reach](Object& line) {
    line.SetScale({std::max(reach - line.LocalPosition().x, 0.F), line.Scale().y});
  });
  tip.IfSet([reach](Object& end) { end.SetLocalPosition({reach, end.LocalPosition().y}); });
}

void UltimateBeam::End() {
  AboutToBeDestroyed();
  SetActive(false);
}

void UltimateBeam::AboutToBeDestroyed() {
  // Only the cast is over: a caster who was knocked out of it keeps reeling from the blow.
  if (OwnerIsInUltimate()) owner->ChangeState(owner->idleState);
  isEndSkill = hitTarget = skillEnded = false;
  SetBox(colliderOrgnSize, colliderOrgnOffset);
}

bool UltimateBeam::RemoveBlast(const Collider& other) {
  BaseSkill* const blast = Contact::BlastOf(other);
  // An indestructible blast stays and counts as not removed, so the callers show no effect for it.
  if (!blast || blast->indestructible) return false;
  blast->GetDisable();
  return true;
}

void UltimateBeam::OnTriggerEnter(Collider& other) {
  RemoveBlast(other);
  if (!hitTarget) CheckHit2(other);
}

void UltimateBeam::OnTriggerStay(Collider& other) {
  if (RemoveBlast(other)) SpawnOneOff(hitNormal->hitFx.Get(), other.Position());
  if (!hitTarget) CheckHit2(other);
}

void UltimateBeam::CheckHit2(const Collider& other) {
  if (RemoveBlast(other)) SpawnHitEffect(other.Position());
  if (Contact::IsBeam(other)) EndOwnersCast();
  BaseCharacter* const victim = Contact::VictimOf(*this, other);
  if (!victim) return;
  if (!std::exchange(hitTarget, true)) StartRoutine(hitMultipleTimes(victim));
  // From here the box keeps the length at which it met the victim.
  skillEnded = true;
}

Routine UltimateBeam::hitMultipleTimes(Ref<BaseCharacter> victim) {
  const HitSeries series{kNormalHits, kameDelayHitTime, {2.5F, 0.5F}};
  const auto burn = [this](BaseCharacter& target) {
    Strike(target, *hitNormal, target.Position());
    target.PlaySound(SoundIndex::HIT_1);
    SpawnHitEffect(BodyCentre(target));
    return true;
  };
  co_await Wait(kameDelayHitTime);
  co_await HitRepeatedly(victim, series, burn);
  co_await Wait(kShortestGap);
  // The victim may have gone during the waits. End is called either way, or the beam would stay
  // with its growth stopped.
  if (victim) {
    Strike(*victim, *hitHard, victim->Position());
    series.jolt.Start();
    SpawnHitEffect(BodyCentre(*victim));
  }
  End();
}

void UltimateBeam::CheckHit() {
  for (const PhysicsHit& touch : Contact::Touching(*this, *boxColl)) {
    if (Contact::IsBeam(*touch.collider)) return EndOwnersCast();
    if (BaseSkill* blast = Contact::BlastOf(*touch.collider)) blast->GetDisable();
    if (BaseCharacter* victim = Contact::FighterOf(*touch.collider)) Sweep(*victim, touch.point);
  }
}

void UltimateBeam::Sweep(BaseCharacter& victim, Vec2 point) {
  const auto known =
      std::ranges::find_if(mTallies, [&](const Tally& tally) { return tally.target == &victim; });
  // A new entry can move the whole vector, so this reference must not be kept beyond the call.
  Tally& tally = known != mTallies.end() ? *known : mTallies.emplace_back(Tally{&victim});
  // Nine normal strikes raise the count from 0 to 9. The next sweep finds 9 and strikes hard,
  // without regard to the gap.
  if (tally.hitTime >= kNormalSweeps) {
    Strike(victim, *hitHard, point);
    Jolt{1.5F, 0.5F}.Start();
    // Sweeps 0.016 seconds apart strike every second time: 0.016 is too soon after the last hit,
    // 0.032 is enough.
    isEndSkill = true;
  } else if (Time::Now() - tally.lastHitTime > kShortestGap) {
    Strike(victim, *hitNormal, point);
    Jolt{1, 0.3F}.Start();
    tally.lastHitTime = Time::Now();
    ++tally.hitTime;
  }
}

}  // namespace zen
