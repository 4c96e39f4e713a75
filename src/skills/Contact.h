#pragma once

// What a skill object asks about the colliders that it touches, and the few things that all of them do.

#include "engine/physics/Physics.h"

namespace zen {

class BaseCharacter;
class BaseSkill;
class Object;

namespace Contact {

/// The fighter whose hurtbox it is, or null.
BaseCharacter* FighterOf(const Collider& other);
/// The same, unless that is the owner of `skill`.
BaseCharacter* VictimOf(const BaseSkill& skill, const Collider& other);
/// The skill that it carries, or null.
BaseSkill* SkillOf(const Collider& other);
/// Its skill if it is tagged "KI_BLAST", or null.
BaseSkill* BlastOf(const Collider& other);
/// A skill that is tagged "KI_BEAM".
bool IsBeam(const Collider& other);
/// A skill of another fighter that `skill` is able to remove, or null.
BaseSkill* RivalOf(const BaseSkill& skill, const Collider& other);

/// What `skill` may hit in the box around its collider, not counting itself.
PhysicsHits Touching(const BaseSkill& skill, const Collider& own);
/// The fighter among those, or null.
BaseCharacter* VictimTouching(const BaseSkill& skill, const Collider& own);

}  // namespace Contact

/// Undoes all that an ultimate may have done to the camera.
void ReleaseCamera();
Vec2 BodyCentre(const BaseCharacter& fighter);
/// On the quadratic curve from `start` to `end`, for a `t` from 0 to 1.
Vec2 CalculateBezierPoint(float t, Vec2 start, Vec2 end, Vec2 control);
/// `direction`, turned either way by up to that many degrees.
Vec2 Scattered(Vec2 direction, float degrees);
/// Turns the object's right axis that fraction of the shorter way to `direction`.
void Steer(Object& object, Vec2 direction, float fraction);

}  // namespace zen
