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
  bool IsPressable() const override { return interactable; }

  virtual void Click() { onClick.Raise(); }
  bool LooksDisabled() const { return !interactable && greyWhenDisabled; }

  Event<> onClick;
  /// Off, it still catches presses, but does nothing.
  bool interactable = true;
  /// Whether it and all below it are then drawn grey.
  bool greyWhenDisabled = true;
};

}  // namespace zen
