#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace zen {

class TrailRenderer;

/// Keeps a reused effect from starting with the trail of its last flight.
class TrailRendererClearer final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

 private:
  Maybe<Ref<TrailRenderer>> trail;
};

/// Gives its object's line a zigzag of its own.
class LightningBolt final : public Behaviour {
 public:
  void Start() override;
};

/// Names an effect's animation, and leaves the playing to others.
class ResetFXAnimation final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("animator", animator)("animationName", animationName); }

 private:
  Maybe<Ref<Object>> animator;
  std::string animationName;
};

struct CommonParticleEffect {
  void Describe(Fields& fields) { fields("prefab", prefab)("offset", offset); }

  Ref<Object> prefab;
  Vec2 offset{};
};

}  // namespace zen
