#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class Label;

/// Shows the smoothed frame time in the screen's top left corner, on a canvas of its own.
class FPSDisplay final : public Behaviour {
 public:
  void Awake() override;
  void Update() override;

 private:
  float deltaTime = 0;
  Ref<Label> mLabel;
};

}  // namespace zen
