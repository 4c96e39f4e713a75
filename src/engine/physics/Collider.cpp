/*
 * Lists colliders with the physics system while they are enabled, and works out their shapes in
 * world space. A shape is derived from the transform at each call, so nothing needs refreshing
 * when an object moves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

namespace zen {

ZEN_REGISTER(BoxCollider, CircleCollider, CapsuleCollider);

void Collider::Describe(Fields& fields) { fields("offset", offset)("isTrigger", isTrigger); }

void Collider::OnEnable() { World::Get<PhysicsSystem>().colliders.Add(*this); }

void Collider::OnDisable() { World::Get<PhysicsSystem>().Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Shape BoxCollider::WorldShape() const { return Shape::Box(Self().ToWorld(), Rect::Around(offset, size)); }

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

Shape CircleCollider::WorldShape() const {
  const Affine toWorld = Self().ToWorld();
  // A circle stays round under uneven scale by taking the larger one: radius 0.5 scaled by 2 and 3
  // gives 1.5.
  return Shape::Circle(toWorld.Point(offset),
                       std::abs(radius) * std::max(Length(toWorld.x), Length(toWorld.y)));
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Shape CapsuleCollider::WorldShape() const {
  const Affine toWorld = Self().ToWorld();
  Vec2 along = toWorld.y * (size.y / 2);
  Vec2 across = toWorld.x * (size.x / 2);
  // Compared after scaling, so a stretched object may change which side is the long one.
  if (Length(across) > Length(along)) std::swap(along, across);
  const float radius = Length(across);
  // The round ends add the radius again: an unscaled 1 × 2 capsule has a half of 0.5 and a radius
  // of 0.5, so it is 2 long.
  const Vec2 half = along - Normalized(along) * radius;
  const Vec2 centre = toWorld.Point(offset);
  return Shape::Capsule(centre - half, centre + half, radius);
}

}  // namespace zen
