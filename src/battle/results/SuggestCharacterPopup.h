#pragma once

#include <array>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class ShopCharacterItem;

/// Shows a few fighters' shop cards after a defeat. Each parameter is a `const ConfigFighterRecord*`.
class SuggestCharacterPopup final : public BaseUIMenu {
 public:
  static constexpr std::size_t kSlots = 3;

  SuggestCharacterPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  std::array<Ref<ShopCharacterItem>, kSlots> PromoItem;
  Ref<Button> BackButton;
};

}  // namespace zen
