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
  /// One that doesn't stretch with its parent has the area that its size gives, wherever it is put. The top
  /// object of a template is sized by whoever puts it somewhere.
  void Need(Needs& needs) override {
    if (!Self().Parent() || Self().HasOwnArea()) return;
    // Any file that it is made from may be the one that lost the size.
    if (needs.MadeFrom().empty()) {
      needs.Fail("'{}' has no size, so nothing could press it", Self().Path());
    } else {
      needs.Fail("'{}', made from {}, has no size, so nothing could press it", Self().Path(),
                 needs.MadeFrom());
    }
  }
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
