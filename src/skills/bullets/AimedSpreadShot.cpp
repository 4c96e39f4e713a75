/*
 * Launches a shot at a random point around the opponent's body centre and flies it straight on
 * until its collider meets a fighter. StartSkill sets the heading once, so an opponent who moves
 * away can be missed.
 */
#include "skills/bullets/AimedSpreadShot.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {
namespace {

constexpr Vec2 kSpread{2.5F, 5};

}  // namespace

ZEN_REGISTER(AimedSpreadShot);

void AimedSpreadShot::Describe(Fields& fields) {
  StrikingSkill::Describe(fields);
  fields("moveSpeed", moveSpeed)("hitFx", hitFx)("initDone", initDone);
}

void AimedSpreadShot::Need(Needs& needs) {
  StrikingSkill::Need(needs);
  needs.Component<Collider>();
}

void AimedSpreadShot::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  hitCollider = Self().Get<Collider>();
  const Vec2 offset{Random::Range(-kSpread.x, kSpread.x), Random::Range(-kSpread.y, kSpread.y)};
  // Update returns on the same flag, so it doesn't reach hitData when this return has skipped
  // fetching it.
  if (!initDone) return;
  hitData = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  Self().SetUp(BodyCentre(*owner->Opponent()) + offset - Position());
}

void AimedSpreadShot::Update() {
  if (!initDone || IsOnHold()) return;
  Self().Translate(Self().Up() * moveSpeed * Time::Delta());
  BaseCharacter* const victim = Contact::VictimTouching(*this, *hitCollider);
  if (!victim) return;
  StrikeAloud(*victim, *hitData, Position());
  // Halfway between shot and body: 10 and 14 give 12.
  if (hitFx) SpawnHitEffect((Position() + BodyCentre(*victim)) / 2.F);
  GetDisable();
}

}  // namespace zen
