#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Grows a globe until it is told to stop. Each showing starts from the same size.
class DaviEnergyBall final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("ScaleSpeed", ScaleSpeed); }
  void OnDisable() override;
  void Update() override;

  void StopScaling() { stop = true; }

 private:
  /// Per second. A spawned effect starts at a scale of 20.
  float ScaleSpeed = 0;

  /// Counted rather than remembered as a scale, since the spawner enlarges the object after making it.
  float mGrowth = 0;
  bool stop = false;
};

}  // namespace zen
