#pragma once

#include <array>
#include <optional>

#include "engine/physics/Collider.h"

namespace zen {

struct PhysicsHit {
  /// Stays valid until the end of the frame.
  Collider* collider = nullptr;
  Vec2 point{};
  /// From the ray's origin, or from the centre of the shape asked about.
  float distance = 0;
};

/// The nearest hits of a query, nearest first. A value, so that asking allocates nothing.
class PhysicsHits {
 public:
  static constexpr std::size_t kCapacity = 16;

  void Add(const PhysicsHit& hit);

  const PhysicsHit* begin() const { return mHits.data(); }
  const PhysicsHit* end() const { return mHits.data() + mCount; }
  std::size_t size() const { return mCount; }
  bool empty() const { return mCount == 0; }
  std::optional<PhysicsHit> Nearest() const { return empty() ? std::nullopt : std::optional(mHits[0]); }

 private:
  std::array<PhysicsHit, kCapacity> mHits;
  std::size_t mCount = 0;
};

/// Queries see the running colliders where they are now, including one that they start inside.
namespace Physics {

/// `direction` needn't be of unit length.
PhysicsHits Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);
PhysicsHits Overlap(const Shape& shape, LayerMask mask);
PhysicsHits OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask);
PhysicsHits OverlapCircle(Vec2 centre, float radius, LayerMask mask);

}  // namespace Physics
}  // namespace zen
