#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace zen {

/// Makes its object's rectangle clickable. It draws nothing itself.
class Button : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override {
    fields("interactable", interactable)("greyWhenDisabled", greyWhenDisabled);
  }
  void OnPointerClick(const PointerEvent& /*event*/) override {
    if (interactable) Click();
  }
  /// A button with no area counts as no button: nothing could press it.
  bool IsPressable() const override { return interactable && HasArea(); }
  bool HasArea() const {
    const Vec2 size = Self().Size();
    return size.x > 0 && size.y > 0;
  }

  virtual void Click() { onClick.Raise(); }
  bool LooksDisabled() const { return !interactable && greyWhenDisabled; }

  Event<> onClick;
  /// Off, it still catches presses, but does nothing.
  bool interactable = true;
  /// Whether it and all below it are then drawn grey.
  bool greyWhenDisabled = true;
};

}  // namespace zen
