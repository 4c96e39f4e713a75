#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;

/// Sits beside a fighter's body collider, so that a skill can tell whom it has touched.
class HitboxArea final : public Behaviour {
 public:
  void Awake() override;

  Ref<BaseCharacter> parent;
};

}  // namespace zen
