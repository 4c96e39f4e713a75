#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
class CanvasGroup;

/// Fades a control while a fighter is behind it. At a wall the camera stops, and the fight goes on under
/// the buttons.
class SeeThrough final : public Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool Covers(const BaseCharacter* fighter) const;

  Ref<CanvasGroup> mGroup;
};

}  // namespace zen
