#pragma once

#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class CurrencyStoreAdsItem;

/// A page of currency for videos, reached from the shop.
class CurrencyStoreMenu final : public BaseUIMenu {
 public:
  static constexpr const char* kId = "CurrencyStoreMenu";

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  Ref<Button> BackButton;

  std::vector<Ref<CurrencyStoreAdsItem>> mAdsItems;
};

}  // namespace zen
