/*
 * Runs a page with two tabs, one of fighter cards and one of currency offers. Awake builds a card
 * for each configured fighter. Every change of tab goes through OnTabChange, which stores the tab
 * in mCurrentMenu, switches the tab objects and then refreshes what depends on that value.
 * OpenFrom puts the shop in another page's place and remembers that page's identifier, which
 * GoBack uses up to return there.
 */
#include "menus/shop/ShopMenu.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/shop/CurrencyStoreAdsItem.h"
#include "menus/shop/CurrencyStoreMenu.h"
#include "menus/shop/ShopCharacterItem.h"

namespace zen {
namespace {

/// The cards lean, so the upper of the two rows starts further right.
constexpr Vec2 kUpperRowShift{25, 0};
// A stored name shorter than this counts as none, and Back then leads to the main menu.
constexpr std::size_t kShortestMenuName = 3;

}  // namespace

ZEN_REGISTER(ShopMenu);

bool ShopMenu::CanOpenFrom(const BaseUIMenu& page) {
  const std::string& id = page.UIIdentifier;
  return id == GlobalInfo::UIMenuMain || id == GlobalInfo::UIMenuChooseFighter ||
         id == GlobalInfo::UIMenuShop;
}

bool ShopMenu::OpenFrom(BaseUIMenu& page, const InitParams& params) {
  if (page.UIIdentifier == GlobalInfo::UIMenuShop) {
    // The shop is already open, so it only takes the new parameters. Its stored way back stays as
    // it was.
    page.Init(params);
    return true;
  }
  // The calling page is popped only after the shop has opened, so a failure leaves the player
  // where they were.
  auto* const shop = CanvasManager::Open<ShopMenu>(GlobalInfo::UIMenuShop, params);
  if (!shop) return false;
  shop->SetBackMenu(page.UIIdentifier);
  page.Pop();
  return true;
}

void ShopMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("CardTemplate", CardTemplate)("CollectionNumber", CollectionNumber);
  fields("MoneyAdsPack", MoneyAdsPack);
  fields("BackButton", BackButton)("NextButton", NextButton);
  fields("TabButton", TabButton)("TabMark", TabMark)("TabContent", TabContent);
}

void ShopMenu::Awake() {
  BuildCards();
  for (std::size_t tab = 0; tab < kTabCount; ++tab) {
    BindButton(*TabButton[tab], MenuSoundIndex::CLICK,
               [this, tab] { OnTabChange(static_cast<eShopMenuType>(tab)); });
  }
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { GoBack(); });
  BindButton(*NextButton, MenuSoundIndex::CLICK, [this] { MoveOn(*this, CurrencyStoreMenu::kId); });
}

void ShopMenu::BuildCards() {
  std::vector<const ConfigFighterRecord*> fighters;
  for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records)
    fighters.push_back(&fighter);
  // Sorts pointers, which leaves the configuration in its own order. Fighters of equal priority
  // keep their table order: priorities 2, 1, 1 give the second, third, then first record.
  std::ranges::stable_sort(fighters, {}, &ConfigFighterRecord::SortPriority);

  for (const ConfigFighterRecord* fighter : fighters) {
    ShopCharacterItem* const card = Instantiate(*CardTemplate, CardTemplate->Self().Parent());
    card->Self().name = fighter->name;
    card->SetData(*fighter, *this);
    Object& content = *card->ContentHolder;
    // The size is read before this card is added, so it is the card's index: 0, 2 and 4 are
    // shifted, 1 and 3 are not.
    if (mShopItem.size() % 2 == 0) content.SetAnchoredPosition(content.AnchoredPosition() + kUpperRowShift);
    mShopItem.emplace_back(card);
  }
  CardTemplate->SetActive(false);
}

void ShopMenu::OnEnable() {
  GameData::EventOnCharacterUnlocked.Subscribe(this, &ShopMenu::UpdaetCollectionNumber);
}

void ShopMenu::OnDisable() { GameData::EventOnCharacterUnlocked.Unsubscribe(this); }

void ShopMenu::Start() {
  for (const Ref<CurrencyStoreAdsItem>& item : MoneyAdsPack) item->ParentLocation = "Shop_Money";
}

void ShopMenu::Init(const InitParams& params) {
  const auto* const tab = params.Find<eShopMenuType>(0);
  const auto* const scroll = params.Find<float>(1);
  // A scroll value counts only together with a tab; alone it is ignored.
  if (tab && scroll) return GoToTab(*tab, *scroll);
  OnTabChange(tab ? *tab : mCurrentMenu);
}

void ShopMenu::HandleSafeChoice() { BackButton->Click(); }

void ShopMenu::GoToTab(eShopMenuType type, float scrollValue) {
  OnTabChange(type);
  if (auto view = TabContent.at(IndexOf(type))->GetInChildren<ScrollView>())
    view->SetNormalizedPosition(scrollValue);
}

void ShopMenu::OnTabChange(eShopMenuType newTab) {
  // An unknown tab is refused before anything changes, so the current one stays on show.
  if (IndexOf(newTab) >= kTabCount) return Log::Error("[ShopMenu] There is no tab {}", IndexOf(newTab));
  mCurrentMenu = newTab;
  for (std::size_t tab = 0; tab < kTabCount; ++tab) {
    const bool current = tab == IndexOf(newTab);
    TabButton[tab]->interactable = !current;
    TabMark[tab]->SetActive(current);
    TabContent[tab]->SetActive(current);
  }
  // Both calls read mCurrentMenu, so they must follow its assignment above.
  UpdateTabHeroes();
  UpdaetCollectionNumber();
}

void ShopMenu::UpdaetCollectionNumber() {
  CollectionNumber->SetActive(mCurrentMenu == eShopMenuType::Heroes);
  CollectionNumber->Format("COLLECTION: {}/{}", GameData::I()->GetUnlockedFighters().size(),
                           mShopItem.size());
}

void ShopMenu::UpdateTabHeroes() {
  // Cards on the hidden tab are left stale. OnTabChange calls this again when the tab is shown.
  if (mCurrentMenu != eShopMenuType::Heroes) return;
  for (const Ref<ShopCharacterItem>& card : mShopItem) {
    card->UpdateUnlocked();
    card->UpdateProgress();
  }
}

void ShopMenu::GoBack() {
  // Taking the name also clears it, so it serves for one return.
  const std::string name = std::exchange(mBackMenuName, {});
  MoveOn(*this, name.size() >= kShortestMenuName ? name : GlobalInfo::UIMenuMain);
}

}  // namespace zen
