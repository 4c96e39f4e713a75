/*
 * Finds out what a touched collider belongs to, and holds small helpers for geometry and the
 * camera. The lookups build on one another: a hurtbox leads to its fighter, a fighter other than
 * the owner is a victim, and the victim search runs that test over a box query. They keep no
 * state.
 */
#include "skills/Contact.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/HitboxArea.h"
#include "skills/BaseSkill.h"

namespace zen {
namespace Contact {

BaseCharacter* FighterOf(const Collider& other) {
  const auto hurtbox = other.Self().Get<HitboxArea>();
  return hurtbox ? hurtbox->parent.Get() : nullptr;
}

BaseCharacter* VictimOf(const BaseSkill& skill, const Collider& other) {
  BaseCharacter* const fighter = FighterOf(other);
  return fighter == skill.owner ? nullptr : fighter;
}

BaseSkill* SkillOf(const Collider& other) { return other.Self().Get<BaseSkill>(); }

BaseSkill* BlastOf(const Collider& other) {
  return other.Self().tag == "KI_BLAST" ? SkillOf(other) : nullptr;
}

bool IsBeam(const Collider& other) { return other.Self().tag == "KI_BEAM" && SkillOf(other); }

BaseSkill* RivalOf(const BaseSkill& skill, const Collider& other) {
  BaseSkill* const rival = SkillOf(other);
  // Skills of the same owner don't cancel each other, and an indestructible one is passed over.
  return rival && rival->owner != skill.owner && !rival->indestructible ? rival : nullptr;
}

PhysicsHits Touching(const BaseSkill& skill, const Collider& own) {
  const Rect box = own.Bounds();
  PhysicsHits others;
  for (const PhysicsHit& hit :
       Physics::OverlapBox(box.Centre(), box.Size(), own.Self().Angle(), skill.targetMask)) {
    // Compares objects rather than colliders, so a second collider on the skill's own object is
    // left out too.
    if (&hit.collider->Self() != &skill.Self()) others.Add(hit);
  }
  return others;
}

BaseCharacter* VictimTouching(const BaseSkill& skill, const Collider& own) {
  for (const PhysicsHit& touch : Touching(skill, own)) {
    // A touch that leads to no victim doesn't end the search; the first victim in the query's
    // order is taken.
    if (BaseCharacter* victim = VictimOf(skill, *touch.collider)) return victim;
  }
  return nullptr;
}

}  // namespace Contact

void ReleaseCamera() {
  BattleCamera& camera = *BattleCamera::I();
  camera.ResetShow();
  camera.DeactiveFx();
  camera.DisableBlackFx();
}

Vec2 BodyCentre(const BaseCharacter& fighter) { return fighter.bodyCollider->Bounds().Centre(); }

Vec2 CalculateBezierPoint(float t, Vec2 start, Vec2 end, Vec2 control) {
  // With `t` 0.5, start (0, 0), control (10, 20) and end (20, 0), the inner points are (5, 10) and
  // (15, 10), and the result is (10, 10).
  return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

Vec2 Scattered(Vec2 direction, float degrees) { return Rotated(direction, Random::Range(-degrees, degrees)); }

void Steer(Object& object, Vec2 direction, float fraction) {
  const Vec2 heading = object.Right();
  // The signed angle between the two, from -180 to 180, which makes it the shorter way. From (1,
  // 0) to (0, 1) it is 90, so a fraction of 0.25 turns the object by 22.5. The length of
  // `direction` doesn't matter.
  const float turn = Degrees(std::atan2(Cross(heading, direction), Dot(heading, direction)));
  object.SetAngle(object.Angle() + turn * Clamp01(fraction));
}

}  // namespace zen
