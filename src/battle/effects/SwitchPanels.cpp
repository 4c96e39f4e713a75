/*
 * Listens to its toggle from Awake on, and gives the two objects opposite states at each change,
 * so that one replaces the other.
 */
#include "battle/effects/SwitchPanels.h"

#include "engine/ui/Toggle.h"

namespace zen {

ZEN_REGISTER(SwitchPanels);

void SwitchPanels::Need(Needs& needs) { needs.Component<Toggle>(); }

void SwitchPanels::Awake() {
  const Ref<Toggle> toggle = Self().Get<Toggle>();
  toggle->onValueChanged.Subscribe(this, &SwitchPanels::OnToggleClick);
}

void SwitchPanels::OnToggleClick(bool isOn) {
  Menu->SetActive(isOn);
  Panel->SetActive(!isOn);
}

}  // namespace zen
