#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/Action.h"

namespace zen {

class Graphic;
class SoundEffect;

/// The wheel's motion, lights and ticking. Its slots run clockwise from the top, and the pointer is at the
/// top. It knows nothing of prizes.
class CasinoWheel final : public Behaviour {
 public:
  static constexpr int kSlots = 8;
  static constexpr float kSpinSeconds = 5.5F;

  void Describe(Fields& fields) override;
  void Update() override;

  /// Turns many times and stops on that slot. A turn under way is abandoned, along with its callback.
  void SpinTo(int slot, Action onStopped);

 private:
  void Tick();
  void FlashWinner();
  void ChaseLights();

  Ref<Object> RotateObject;
  Ref<Object> Pointer;
  /// Lies over the slot under the pointer, and turns with the wheel.
  Ref<Graphic> Highlight;
  /// Around the rim, in order.
  std::vector<Ref<Graphic>> Lights;
  Ref<SoundEffect> TickSound;

  Tween mSpinTween;
  int mLastPeg = 0;
  float mLightPhase = 0;
};

}  // namespace zen
