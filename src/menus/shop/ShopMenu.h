#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class CurrencyStoreAdsItem;
class Label;
class ShopCharacterItem;

/// Every fighter on one tab, and free currency on the other. Parameters, both optional: the tab, and how far
/// to scroll it, from 0 to 1. Without them it opens as it was left.
class ShopMenu final : public BaseUIMenu {
 public:
  enum class eShopMenuType { Heroes, Money };

  /// Whether the shop can take the place of that page, and bring it back afterwards.
  static bool CanOpenFrom(const BaseUIMenu& page);
  /// Does so. The page may be the shop itself. False, with the notice, if the shop can't open.
  static bool OpenFrom(BaseUIMenu& page, const InitParams& params = {});

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  /// Where Back leads, once; otherwise it leads to the main menu.
  void SetBackMenu(std::string menuName) { mBackMenuName = std::move(menuName); }
  void GoToTab(eShopMenuType type, float scrollValue);
  void OnTabChange(eShopMenuType newTab);
  void UpdaetCollectionNumber();
  void UpdateTabHeroes();

 private:
  static constexpr std::size_t kTabCount = 2;

  void BuildCards();
  void GoBack();

  /// Copied into its parent, once for each fighter.
  Ref<ShopCharacterItem> CardTemplate;
  Ref<Label> CollectionNumber;
  std::vector<Ref<CurrencyStoreAdsItem>> MoneyAdsPack;
  Ref<Button> BackButton;
  Ref<Button> NextButton;
  std::array<Ref<Button>, kTabCount> TabButton;
  /// Marks a tab's button as the current one.
  std::array<Ref<Object>, kTabCount> TabMark;
  std::array<Ref<Object>, kTabCount> TabContent;

  eShopMenuType mCurrentMenu = eShopMenuType::Heroes;
  std::string mBackMenuName;
  std::vector<Ref<ShopCharacterItem>> mShopItem;
};

}  // namespace zen
