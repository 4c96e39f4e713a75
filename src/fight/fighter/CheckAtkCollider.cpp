/*
 * Tests the attack box against opMask and hands the nearest contact point to the fighter above it.
 */
#include "fight/fighter/CheckAtkCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(CheckAtkCollider);

void CheckAtkCollider::Need(Needs& needs) { needs.Component<BoxCollider>(); }

void CheckAtkCollider::Awake() {
  parent = Self().GetInParent<BaseCharacter>();
  collider = Self().Get<BoxCollider>();
}

void CheckAtkCollider::CheckHit() {
  const std::optional<PhysicsHit> contact = Physics::Overlap(collider->WorldShape(), opMask).Nearest();
  // Switched off on a miss too, and before the report, so that nothing the report starts is undone
  // here.
  SetActive(false);
  if (contact) parent->hitOpponent(contact->point);
}

}  // namespace zen
