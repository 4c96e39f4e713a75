/*
 * Strikes what touches its collider at the moments listed in HitCheckTime. Update adds up the time
 * since it first had an owner, marks each due entry and passes its index to CheckHit, which sorts
 * the contacts into beams, blasts and fighters and leaves the damage to Hit. Awake sizes
 * hitChecked from the table and StartSkill fetches the hit data, so both must come before the
 * first Update that has an owner.
 */
#include "skills/ultimates/DelayMultiHitSkill.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {

ZEN_REGISTER(DelayMultiHitSkill);

void DelayMultiHitSkill::Describe(Fields& fields) {
  UltimateSkill::Describe(fields);
  fields("HitCheckTime", HitCheckTime)("PlaybackSpeed", PlaybackSpeed)("BigHitAtLast", BigHitAtLast);
  fields("HitOtherBlast", HitOtherBlast)("AutoDestroyIfEnemyDie", AutoDestroyIfEnemyDie);
}

void DelayMultiHitSkill::Need(Needs& needs) {
  UltimateSkill::Need(needs);
  needs.Component<Collider>();
}

void DelayMultiHitSkill::Awake() {
  hitCollider = Self().Get<Collider>();
  hitChecked.assign(HitCheckTime.size(), false);
  if (PlaybackSpeed == 1) return;
  for (ParticleSystem* particles : Self().GetAllInChildren<ParticleSystem>(Search::All)) {
    particles->simulationSpeed = PlaybackSpeed;
  }
}

void DelayMultiHitSkill::StartSkill(BaseCharacter* owner_) {
  UltimateSkill::StartSkill(owner_);
  hitData = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  hitNormal = RequireHit(HitDataIndexName::ULTIMATE_MOVE_1);
}

void DelayMultiHitSkill::Update() {
  if (!owner) return;
  currentTime += Time::Delta();
  // The table needn't be sorted, and a long frame can serve several entries: with 0.1 and 0.2 in
  // it, a step from 0.05 to 0.25 checks both.
  for (std::size_t id = 0; id < HitCheckTime.size(); ++id) {
    if (hitChecked[id] || HitCheckTime[id] > currentTime) continue;
    hitChecked[id] = true;
    CheckHit(id);
  }
  if (!OwnerIsInUltimate()) Destroy(&Self());
}

void DelayMultiHitSkill::CheckHit(std::size_t id) {
  for (const PhysicsHit& touch : Contact::Touching(*this, *hitCollider)) {
    const Collider& other = *touch.collider;
    // The entry is already marked, so the contacts left in this list aren't struck later either.
    if (HitOtherBlast && Contact::IsBeam(other)) return EndOwnersCast();
    if (BaseSkill* blast = Contact::BlastOf(other); blast && HitOtherBlast) blast->GetDisable();
    if (BaseCharacter* victim = Contact::FighterOf(other)) {
      // The last entry is the last by index, not by time: of five, only id 4 can be big.
      Hit(*victim, touch.point, BigHitAtLast && id + 1 == HitCheckTime.size());
    }
  }
}

void DelayMultiHitSkill::Hit(BaseCharacter& victim, Vec2 point, bool big) const {
  const HitData& hit = big ? *hitData : *hitNormal;
  Strike(victim, hit, point);
  (big ? Jolt{1.5F, 0.5F} : Jolt{1, 0.3F}).Start();
  SpawnOneOff(hit.hitFx.Get(), owner->Opponent()->Position());
  if (AutoDestroyIfEnemyDie && victim.isDead()) Destroy(&Self());
}

Routine DelayMultiHitSkill::FollowHitTarget(Ref<Object> target) {
  const Vec2 offset = Position() - target->Position();
  while (target) {
    SetPosition(target->Position() + offset);
    co_await NextFrame();
  }
}

}  // namespace zen
