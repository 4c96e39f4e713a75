/*
 * Aims a fireball once, holds it for a countdown, then flies it straight until it strikes a
 * fighter or its life time ends.
 */
#include "skills/bullets/GiantFireBallChanged.h"

#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {

ZEN_REGISTER(GiantFireBallChanged);

void GiantFireBallChanged::Describe(Fields& fields) {
  StrikingSkill::Describe(fields);
  fields("lifeTime", lifeTime)("moveSpeed", moveSpeed)("hitFx", hitFx);
  fields("immobileTimer", immobileTimer)("immobile", immobile);
}

void GiantFireBallChanged::Need(Needs& needs) {
  StrikingSkill::Need(needs);
  needs.Component<Collider>();
}

void GiantFireBallChanged::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  hitCollider = Self().Get<Collider>();
  // Runs from the start, wait included: a life time of 3 s with a wait of 1 s leaves 2 s of
  // flight.
  Destroy(&Self(), lifeTime);
  hitData = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  Self().SetUp(BodyCentre(*owner->Opponent()) - Position());
}

void GiantFireBallChanged::Update() {
  if (!owner) return;
  if (!immobileTimer.Done()) {
    // The frame that ends the wait just clears the flag; flight begins in the next.
    immobile = !immobileTimer.Tick();
  } else if (!immobile) {
    Fly();
  }
}

void GiantFireBallChanged::Fly() const {
  Self().Translate(Self().Up() * moveSpeed * Time::Delta());
  BaseCharacter* const victim = Contact::VictimTouching(*this, *hitCollider);
  if (!victim) return;
  StrikeAloud(*victim, *hitData, Position());
  SpawnOneOff(hitFx.Get(), Position());
  // Destroyed rather than disabled, as it serves one cast.
  Destroy(&Self());
}

}  // namespace zen
