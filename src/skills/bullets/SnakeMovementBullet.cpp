/*
 * Moves a bullet along the x axis in a sine wave and strikes the opponent by timer alone, with no
 * test of distance.
 */
#include "skills/bullets/SnakeMovementBullet.h"

#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {

ZEN_REGISTER(SnakeMovementBullet);

void SnakeMovementBullet::Describe(Fields& fields) {
  StrikingSkill::Describe(fields);
  fields("moveSpeed", moveSpeed)("hitTimers", hitTimers);
}

void SnakeMovementBullet::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  normalHit = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  strongHit = RequireHit(HitDataIndexName::ULTIMATE_MOVE_1);
  opponent = owner->Opponent();
}

void SnakeMovementBullet::Reload() {
  hitTimers.Rearm();
  // Until StartSkill sets it again, the bullet moves but can't hit.
  opponent = nullptr;
}

void SnakeMovementBullet::Update() {
  const float x = Position().x + moveSpeed * Time::Delta();
  // Height depends on world x alone: it stays between -1 and 1, and a wave is about 6.28 units
  // long.
  SetPosition({x, std::sin(x)});
  if (!owner || !opponent || !hitTimers.Tick()) return;
  Strike(*opponent, hitTimers.IsLast() ? *strongHit : *normalHit, opponent->Position());
  SpawnHitEffect(BodyCentre(*opponent));
  hitTimers.Next();
}

}  // namespace zen
