#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Stays on the floor below its fighter, and shrinks as the fighter climbs.
class Shadow final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  /// After the fighter has moved, or the shadow would jitter behind it.
  void LateUpdate() override;

 private:
  bool playerShadow = false;
  float fixedYPosition = 0;
  float maxScaleSize = 1;
  /// When a beaten fighter's body is taken away, the shadow goes with it.
  Maybe<Ref<Object>> body;

  float originalRot = 0;
  Ref<Object> grandparent;
};

}  // namespace zen
