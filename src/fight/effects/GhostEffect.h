#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class SpriteRenderer;

/// Leaves fading copies of a sprite behind it.
class GhostEffect final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  /// Each after-image is a copy of the template's sprite.
  void Need(Needs& needs) override;
  void Awake() override { alpha = color.a; }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RunGhostFx(Color tint);
  /// The copies already made still run out their time.
  void StopGhostFx() { isActive = false; }
  void SetSprSortingOrder(int order);

 private:
  static constexpr int kFramesBetweenParts = 2;

  void MakePart();
  void ColorParts();
  Routine CRPartLife();
  void RetireOldestPart();

  Ref<Object> ghostTemplate;
  Ref<SpriteRenderer> spriteRenderer;
  Color color;
  bool isActive = false;
  int destroyFrame = 10;

  float alpha = 1;
  int frameSpawm = kFramesBetweenParts;
  /// Oldest first.
  std::vector<Ref<SpriteRenderer>> ghostList;
  std::vector<Ref<SpriteRenderer>> mSpareParts;
};

}  // namespace zen
