#pragma once

#include "engine/ui/Button.h"

namespace zen {

/// A button that is on or off. In a template its state is the field `isOn`.
class Toggle final : public Button {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { ShowState(); }
  void Click() override;

  bool IsOn() const { return mOn; }
  /// Raises `onValueChanged` if that is a change.
  void SetOn(bool on);

  Event<bool> onValueChanged;
  /// Each is shown only in its state; either may be left out.
  Maybe<Ref<Object>> onFace;
  Maybe<Ref<Object>> offFace;

 private:
  void ShowState() const;

  bool mOn = false;
};

}  // namespace zen
