#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace zen {

/// Knows the running colliders and reports their trigger contacts. A fight has a few dozen at most, so
/// every pair is tried.
class PhysicsSystem final : public System {
 public:
  void Run(Phase phase) override;
  /// Also forgets its contacts, so that it enters afresh when it comes back.
  void Remove(Collider& collider);

  BehaviourList<Collider> colliders;

 private:
  using Contact = std::pair<Collider*, Collider*>;

  void FindContacts();

  std::vector<Shape> mShapes;
  std::vector<Contact> mContacts;
  std::vector<Contact> mPrevious;
};

}  // namespace zen
