/*
 * Flips its state on a click; SetOn changes the faces before it raises the event, so listeners
 * find them up to date.
 */
#include "engine/ui/Toggle.h"

namespace zen {

ZEN_REGISTER(Button, Toggle);

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("isOn", mOn)("onFace", onFace)("offFace", offFace);
}

void Toggle::Click() {
  // Comes first, so that Button::Click runs with the new state.
  SetOn(!mOn);
  Button::Click();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(mOn, on) == on) return;
  ShowState();
  onValueChanged.Raise(on);
}

void Toggle::ShowState() const {
  onFace.IfSet([this](Object& face) { face.SetActive(mOn); });
  offFace.IfSet([this](Object& face) { face.SetActive(!mOn); });
}

}  // namespace zen
