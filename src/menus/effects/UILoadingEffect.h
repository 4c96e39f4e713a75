#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Bobs an icon down and up.
class UILoadingEffect final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  float distanceToMove = 0;
  float durationToMove = 0;
  /// From one move to the next.
  float timeToReturn = 0;
  float timeToDelay = 0;

 private:
  void Moving();

  float timeRemain = 0;
  float timeRemainDelay = 0;
  bool isUp = true;
};

}  // namespace zen
