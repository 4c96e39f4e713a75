#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
class LineRenderer;

/// For working on a rig: shows where its fighter aims, as a red line.
class DebugRay final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  Ref<BaseCharacter> parent;
  Ref<LineRenderer> mLine;
};

}  // namespace zen
