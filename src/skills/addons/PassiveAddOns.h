#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

// These hold template data for a script and do nothing themselves.

class BezierMoveObjectAddon final : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("moveSpeed", moveSpeed)("t", t); }

  float moveSpeed = 0;
  float t = 0;
};

class SpawnEffectAddOn final : public AddOn {
 public:
  void Describe(Fields& fields) override;
  void SpawnTemplatesWithoutTimer(std::uint8_t /*number*/) {}

  std::vector<Ref<Object>> effectTemplates;
  std::vector<Ref<Object>> effects;
  std::vector<float> effectSpawnTimers;
};

}  // namespace zen
