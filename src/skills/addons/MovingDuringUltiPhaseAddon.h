#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Lets the owner be steered with the pad during a step.
class MovingDuringUltiPhaseAddon final : public AddonWithGhostEffect {
 public:
  void Describe(Fields& fields) override;

  void UpdateRunning();
  /// How many of the script's animations it needs.
  std::size_t AnimationsUsed() const { return std::max(anim1, anim2) + std::size_t{1}; }

 private:
  float smoothedMovementFactor = 20;
  Vec2 moveSpeed{};
  /// Which of the script's animations show flying forward or up, and back or down.
  std::uint8_t anim1 = 0;
  std::uint8_t anim2 = 0;

  Vec2 _velocity{};
};

}  // namespace zen
