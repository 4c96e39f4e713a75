#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class Image;

/// Every so often, sweeps its child "UIFlashFX" across to the mirrored position, and swells with it.
class UIFlashFX final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Awake() override { mOriginScale = Self().Scale(); }
  void OnEnable() override;

  float Duration = 0;
  float Interval = 0;
  float ScaleSize = 1.1F;
  /// Below zero it is random, so that several elements don't flash together.
  float DelayTime = -1;

 private:
  Routine CRFX();
  void Flash();

  Ref<Image> mFlashFX;
  Vec2 mFXInitPos{};
  Vec2 mOriginScale{1, 1};
};

}  // namespace zen
