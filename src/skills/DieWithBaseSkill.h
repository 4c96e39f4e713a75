#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseSkill;

/// Switches an ultimate's effect off, and gives the camera back, once the ultimate is over.
class DieWithBaseSkill final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  void SetParent(BaseSkill* skill_);

 private:
  Maybe<Ref<BaseSkill>> parent;
};

}  // namespace zen
