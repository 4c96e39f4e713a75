#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Makes its element spring to full size each time it is shown, also when the game is paused.
class UIPopIn final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("from", from)("duration", duration)("delay", delay); }
  void Awake() override { mFullScale = Self().Scale(); }
  void OnEnable() override;

  /// The fraction of its size at which it starts.
  float from = 0.82F;
  float duration = 0.24F;
  float delay = 0;

 private:
  Vec2 mFullScale{1, 1};
};

}  // namespace zen
