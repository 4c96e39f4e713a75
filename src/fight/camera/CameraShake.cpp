#include "fight/camera/CameraShake.h"

#include "engine/core/Random.h"

namespace zen {

ZEN_REGISTER(CameraShake);

void CameraShake::Shake(float amount, float duration) {
  shakeAmount = amount;
  shakeDuration = duration;
}

void CameraShake::Update() {
  constexpr float kDecayPerSecond = 2;
  if (Time::Scale() == 0) return;
  if (shakeDuration <= 0) {
    Self().SetLocalPosition(originalPos);
    Self().SetLocalAngle(0);
    return;
  }
  // From the game's stream, because some skills end when they leave the view.
  Self().SetLocalPosition(originalPos + Random::Game().InsideUnitCircle() * shakeAmount);
  Self().SetLocalAngle(Random::Value() * shakeAmount);
  shakeDuration -= Time::Delta();
  shakeAmount -= kDecayPerSecond * Time::Delta();
}

}  // namespace zen
