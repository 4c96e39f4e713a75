#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace zen {
namespace Quillon::GameNotice {

/// Pulses a badge for as long as it shows.
class NotificationEffect final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { mEffect.Kill(); }

 private:
  Vec2 ScaleFrom{1};
  Vec2 ScaleTo{1.2F};
  /// Seconds each way.
  float ScaleTime = 0.8F;
  Tween mEffect;
};

}  // namespace Quillon::GameNotice

using Quillon::GameNotice::NotificationEffect;

}  // namespace zen
