#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace zen {

class Button;

/// Makes the button on its object grow while a finger is on it.
class HoldToScaleButton final : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnDisable() override { Release(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }

 private:
  void Release();

  /// The scale itself, not a factor.
  Vec2 ScaleValue{1.2F};
  Vec2 mBaseScale{1};
  bool mOnHold = false;
  Ref<Button> mButton;
};

}  // namespace zen
