/*
 * Once in each physics phase, finds the overlapping pairs that include a trigger and tells the
 * behaviours on both sides. The pairs of the previous run are kept, and a pair missing from them
 * has just entered. All pairs are found before any hook runs, so what a hook moves counts only
 * from the next run.
 */
#include "engine/physics/PhysicsSystem.h"

namespace zen {
namespace {

void Notify(const Collider& collider, Collider& other, bool entered) {
  const auto& behaviours = collider.Self().Behaviours();
  // By index, because a hook may add a behaviour.
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Behaviour& behaviour = *behaviours[i];
    if (!behaviour.IsRunning()) continue;
    behaviour.GuardEachFrame(
        "a trigger", [&] { entered ? behaviour.OnTriggerEnter(other) : behaviour.OnTriggerStay(other); });
  }
}

}  // namespace

void PhysicsSystem::Run(Phase phase) {
  // While time stands still nothing moves, and nothing may be hit.
  if (phase != Phase::Physics || Time::Delta() == 0) return;
  FindContacts();
  for (const Contact& held : mContacts) {
    // A copy, because a hook of the first side may disable a collider and blank the entry before
    // the second side is told.
    const Contact contact = held;
    if (!contact.first) continue;
    const bool entered = std::ranges::find(mPrevious, contact) == mPrevious.end();
    Notify(*contact.first, *contact.second, entered);
    Notify(*contact.second, *contact.first, entered);
  }
}

void PhysicsSystem::FindContacts() {
  // The last run's contacts become the previous ones, and the older list is reused.
  std::swap(mContacts, mPrevious);
  mContacts.clear();
  mShapes.clear();
  const std::vector<Collider*>& all = colliders.Items();
  // Worked out once for each collider, in the same order, so one index serves both lists.
  for (const Collider* collider : all) mShapes.push_back(collider->WorldShape());
  for (std::size_t a = 0; a < all.size(); ++a) {
    for (std::size_t b = a + 1; b < all.size(); ++b) {
      if (!all[a]->isTrigger && !all[b]->isTrigger) continue;
      if (&all[a]->Self().Root() == &all[b]->Self().Root()) continue;
      if (mShapes[a].Touch(mShapes[b])) mContacts.emplace_back(all[a], all[b]);
    }
  }
}

void PhysicsSystem::Remove(Collider& collider) {
  colliders.Remove(collider);
  // Blanked, not erased: the list may be being walked.
  for (Contact& contact : mContacts) {
    // A blank matches no later pair, so a collider that is enabled again enters afresh.
    if (contact.first == &collider || contact.second == &collider) contact = {};
  }
}

}  // namespace zen
