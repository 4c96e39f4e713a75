#include "engine/scene/Behaviour.h"

namespace zen {

/// Grows a magic circle from nothing, or shrinks it away, once in the life of its object.
class DeruraDizevevMagicCircle final : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields("currentStep", currentStep)("verySmallWait", verySmallWait)("originalScale", originalScale);
    fields("scaleTime", scaleTime)("scaleTime2", scaleTime2);
  }

  void Update() override {
    if (currentStep == kGrow) Grow();
    if (currentStep == kShrink) Self().SetScale(originalScale * (1 - Advance(scaleTime2)));
  }

 private:
  enum Mode { kGrow, kShrink };

  void Grow() {
    if (verySmallWait.Done()) return Self().SetScale(originalScale * Advance(scaleTime));
    verySmallWait.Tick();
    originalScale = Self().Scale();
  }

  /// The fraction of `duration` that has passed, this frame included.
  float Advance(float duration) {
    t += Time::Delta();
    return t < duration ? t / duration : 1;
  }

  int currentStep = kGrow;
  /// Leaves the spawner time to set the size to which it grows.
  Countdown verySmallWait = 0.05F;
  Vec2 originalScale{};
  float scaleTime = 0.33F;
  float scaleTime2 = 0.5F;

  float t = 0;
};

ZEN_REGISTER(DeruraDizevevMagicCircle);

}  // namespace zen
