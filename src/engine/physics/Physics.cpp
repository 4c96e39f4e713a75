/*
 * Answers ray and overlap queries by walking all the listed colliders, skipping those outside the
 * layer mask. Each kind of query brings a function that finds the meeting point, and the results
 * are kept sorted by their distance from the query's origin.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace zen {
namespace {

/// `find` gives the point at which the query meets a shape, if it does.
template <class Find>
PhysicsHits Query(Vec2 origin, LayerMask mask, const Find& find) {
  PhysicsHits hits;
  for (Collider* collider : World::Get<PhysicsSystem>().colliders.Items()) {
    if (!mask.Contains(collider->Self().layer)) continue;
    if (const std::optional<Vec2> point = find(collider->WorldShape())) {
      hits.Add({collider, *point, Distance(origin, *point)});
    }
  }
  return hits;
}

}  // namespace

void PhysicsHits::Add(const PhysicsHit& hit) {
  // Equal distances keep the order in which they were found: a hit at 3 added to 1, 3 and 5 gets
  // place 2.
  const auto place = std::ranges::upper_bound(*this, hit.distance, {}, &PhysicsHit::distance) - begin();
  // Here the list is full and the new hit is no nearer than the last one.
  if (place == kCapacity) return;
  mCount = std::min(mCount + 1, kCapacity);
  // Makes room by moving the farther hits up one place; in a full list the farthest drops out.
  std::shift_right(mHits.begin() + place, mHits.begin() + mCount, 1);
  mHits[place] = hit;
}

PhysicsHits Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  const Vec2 end = origin + Normalized(direction) * length;
  return Query(origin, mask, [&](const Shape& shape) {
    // `Enter` gives a fraction of the way to `end`, not a distance, so it is turned into a point
    // here.
    const std::optional<float> along = shape.Enter(origin, end);
    return along ? std::optional(Lerp(origin, end, *along)) : std::nullopt;
  });
}

PhysicsHits Physics::Overlap(const Shape& shape, LayerMask mask) {
  return Query(shape.Bounds().Centre(), mask, [&shape](const Shape& other) { return shape.Touch(other); });
}

PhysicsHits Physics::OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask) {
  return Overlap(Shape::Box(Affine::From(centre, degrees), Rect::Around({}, size)), mask);
}

PhysicsHits Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
  return Overlap(Shape::Circle(centre, radius), mask);
}

}  // namespace zen
