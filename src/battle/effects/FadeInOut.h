#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class Image;
class SpriteRenderer;

/// Fades an image, a sprite or both out and in again, about a second each way, and keeps them white.
class FadeInOut final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { StartRoutine(CRFade()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine CRFade();

  Maybe<Ref<Image>> img;
  Maybe<Ref<SpriteRenderer>> srpiteRenderer;
  /// A sweep that doesn't reach its limit is repeated instead of reversed.
  float max = 0.99F;
  float min = 0.1F;
  bool fadeAway = true;
};

}  // namespace zen
