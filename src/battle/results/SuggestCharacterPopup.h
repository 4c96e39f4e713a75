#pragma once

#include <array>

#include "framework/popups/ClosablePopup.h"

namespace zen {

class ShopCharacterItem;

/// Shows a few fighters' shop cards after a defeat. Each parameter is a `const ConfigFighterRecord*`.
class SuggestCharacterPopup final : public ClosablePopup {
 public:
  static constexpr std::size_t kSlots = 3;

  void Describe(Fields& fields) override;
  void Init(const InitParams& params) override;

 private:
  std::array<Ref<ShopCharacterItem>, kSlots> PromoItem;
};

}  // namespace zen
