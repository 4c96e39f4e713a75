#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class ParticleSystem;

/// Switches a pooled effect off `lifeTime` after each showing, which frees it for the next.
class AutoDisableFx final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("lifeTime", lifeTime); }
  void Awake() override;
  void OnEnable() override;

  /// Also takes the effect off whatever it was attached to.
  void Sleep();

  float lifeTime = 0;

 private:
  Ref<ParticleSystem> particleSystem;
  TaskId mSleep{};
};

/// Destroys a one-off effect after `lifeTime`.
class AutoDestroyFX final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("lifeTime", lifeTime); }
  void Start() override { Destroy(&Self(), lifeTime); }

  float lifeTime = 1;
};

}  // namespace zen
