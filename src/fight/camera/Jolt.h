#pragma once

#include "fight/camera/BattleCamera.h"

namespace zen {

/// A shake of the battle camera, as a value that can be named.
struct Jolt {
  float amplitude = 0;
  float seconds = 0;

  void Start() const { BattleCamera::I()->Shake(amplitude, seconds); }
};

}  // namespace zen
