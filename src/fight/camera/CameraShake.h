#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Jolts its object around its resting place.
class CameraShake final : public Behaviour {
 public:
  void OnEnable() override { originalPos = Self().LocalPosition(); }
  void Update() override;

  void Shake(float amount, float duration);

 private:
  float shakeDuration = 0;
  float shakeAmount = 0;
  Vec2 originalPos{};
};

}  // namespace zen
