#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace zen {

class Button;

/// Clicks the button on its object again and again while it is held.
class HoldToTriggerButton final : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;
  /// An inactive object never hears of the release.
  void OnDisable() override { mOnHold = false; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { mOnHold = false; }

 private:
  /// Seconds from one click to the next.
  float RateTime = 0.15F;
  Ref<Button> mButton;
  bool mOnHold = false;
  float mHoldingTime = 0;
};

}  // namespace zen
