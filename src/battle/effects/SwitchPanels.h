#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Shows `Menu` while its object's toggle is on, and `Panel` while it is off.
class SwitchPanels final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("Menu", Menu)("Panel", Panel); }
  void Need(Needs& needs) override;
  void Awake() override;

  void OnToggleClick(bool isOn);

 private:
  Ref<Object> Menu;
  Ref<Object> Panel;
};

}  // namespace zen
