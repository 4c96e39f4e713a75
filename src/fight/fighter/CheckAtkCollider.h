#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
class BoxCollider;

/// A fighter's attack collider. Each activation looks for the opponent once, so it lands one blow at most.
class CheckAtkCollider final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("opMask", opMask); }
  /// It measures its hits with its own collider.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override { CheckHit(); }

 private:
  void CheckHit();

  Ref<BaseCharacter> parent;
  Ref<BoxCollider> collider;
  LayerMask opMask;
};

}  // namespace zen
