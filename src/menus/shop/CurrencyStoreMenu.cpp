/*
 * Shows a page of video items and leads back to the shop. Awake collects the items, and Init
 * labels them with this menu's identifier.
 */
#include "menus/shop/CurrencyStoreMenu.h"

#include "data/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "menus/MenuActions.h"
#include "menus/shop/CurrencyStoreAdsItem.h"

namespace zen {

ZEN_REGISTER(CurrencyStoreMenu);

void CurrencyStoreMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("BackButton", BackButton);
}

void CurrencyStoreMenu::Awake() {
  for (auto* item : Self().GetAllInChildren<CurrencyStoreAdsItem>()) mAdsItems.emplace_back(item);
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { MoveOn(*this, GlobalInfo::UIMenuShop); });
}

void CurrencyStoreMenu::Init(const InitParams& /*params*/) {
  // The items build the location they report for their videos from this, so it has to be set
  // before one is watched.
  for (const Ref<CurrencyStoreAdsItem>& item : mAdsItems) item->ParentLocation = UIIdentifier;
}

void CurrencyStoreMenu::HandleSafeChoice() { BackButton->Click(); }

}  // namespace zen
