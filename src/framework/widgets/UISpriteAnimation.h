#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class Image;
class Sprite;

/// Flips the image on its object through a list of sprites, by the clock.
class UISpriteAnimation final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  static constexpr float kDefaultDelay = 0.1F;

  std::vector<const Sprite*> SpriteList;
  /// Seconds for each sprite.
  float SwapDelay = kDefaultDelay;
  /// Random, so that copies don't run in step.
  int mOffsetIndex = 0;
  Ref<Image> mUIImage;
};

}  // namespace zen
