#pragma once

#include <array>

#include "menus/casino/CasinoMenu.h"

namespace zen {

/// Deals out the prizes of ten spins, which are already paid, and offers ten more.
/// Parameters: the `CasinoMenu*` and its `CasinoMenu::Results`.
class Casino10XSpinPopup final : public BaseUIMenu {
 public:
  Casino10XSpinPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  void CloseBy(const Button& button);

  Ref<Button> ButtonNo;
  Ref<Button> ButtonYes;
  std::array<Ref<CasinoRewardItem>, CasinoMenu::kMultiSpins> RewardObject;

  Ref<CasinoMenu> mParentMenu;
};

}  // namespace zen
