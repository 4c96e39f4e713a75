#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Keeps a decoration gently moving, also when the game is paused.
class UISway final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;

  /// Degrees a second.
  float spin = 0;
  /// How far it drifts and tilts to each side, once every `period` seconds.
  Vec2 drift{};
  float tilt = 0;
  float period = 3;

 private:
  Vec2 mRestPosition{};
  float mRestAngle = 0;
  float mTime = 0;
};

}  // namespace zen
