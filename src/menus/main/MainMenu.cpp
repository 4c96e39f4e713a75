/*
 * Runs the hub screen: it binds the tiles to the screens they open and keeps one free offer on its
 * promo button. ChoosePromo ranks the offers, UpdatePromoBonus shows the winner and stores it in
 * mCurrentBonusPromoType, and OnPromoBonusClicked acts on that stored value. The choice is made
 * again on Init, after a press, when the diamond offer is withdrawn, and on three game events that
 * are followed between OnEnable and OnDisable. The switches for the offers are static, so they
 * outlast any one instance of the menu.
 */
#include "menus/main/MainMenu.h"

#include "battle/tutorial/TutorialButton.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/popups/MessagePopup.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/fighters/OnScreenAnimation.h"
#include "menus/shop/ShopMenu.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"
#include "services/remote/GameRemoteConfig.h"

namespace zen {
namespace {

/// A fighter who costs fewer videos than this is worth offering.
constexpr int kCheapVideoPrice = 3;
/// How far along the shop's money tab the diamonds are.
constexpr float kDiamondShelf = 0.65F;

// Falls back to the first record when the table no longer knows the stored id. Both calls to at()
// throw on an empty list, so there must be a stored selection and at least one configured fighter.
const ConfigFighterRecord& LastFighter() {
  ConfigFighter& table = *ConfigDataManager::configFighter;
  const ConfigFighterRecord* const last = table.GetRecord(GameData::I()->LastSelectFighter().at(0));
  return last ? *last : table.records.at(0);
}

// The handler keeps the bare pointer, not a copy of the text, so the name must live as long as the
// binding does.
void BindToOpen(Button& button, const char* screen) {
  BindButton(button, MenuSoundIndex::CLICK, [screen] { CanvasManager::Open(screen); });
}

}  // namespace

ZEN_REGISTER(MainMenu);

void MainMenu::SetCurrentBonusPromoStatus(PromoBonusType promoType, bool status) {
  sCurrentBonusStatus.at(IndexOf(promoType)) = status;
}

bool MainMenu::IsOffered(PromoBonusType promoType) { return sCurrentBonusStatus.at(IndexOf(promoType)); }

// Takes the first match in table order, not the cheapest: with the limit at 3, a price of 2
// qualifies and a price of 3 doesn't. A search that finds nobody also switches the AdsCharacter
// offer off, so ChoosePromo stops searching the table until the offer is switched on again.
int MainMenu::HasPromoFreeChar() {
  for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
    const bool cheap = fighter.price_type == CurrencyType::ADS && fighter.unlock_price < kCheapVideoPrice;
    if (cheap && !GameData::I()->IsUnlockedFighter(fighter.id)) return fighter.id;
  }
  SetCurrentBonusPromoStatus(PromoBonusType::AdsCharacter, false);
  return -1;
}

void MainMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("StartButton", StartButton)("ShopButton", ShopButton)("CharacterButton", CharacterButton);
  fields("DailyTask", DailyTask)("CasinoButton", CasinoButton)("SettingButton", SettingButton);
  fields("PromoBonusArea", PromoBonusArea)("PromoBonusButton", PromoBonusButton);
  fields("PromoBonusText", PromoBonusText)("AdsPromoBonusText", AdsPromoBonusText);
  // An offer whose picture can't be built is left out, and that offer isn't shown.
  fields.Named()("PromoTypeImage", PromoTypeImage);
  fields("FightImage", FightImage)("Hero", Hero);
}

// The first launch's tutorials point at two of the tiles, and a row that doesn't place its tiles piles them
// one over another, where only the top one can be pressed.
void MainMenu::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  for (const auto& [field, button] :
       {std::pair{"CasinoButton", &CasinoButton}, {"PromoBonusButton", &PromoBonusButton}}) {
    // An unset reference is passed over here, because its object can't be asked for a component.
    if (*button && !(*button)->Self().Get<TutorialButton>())
      needs.FailAt(field, "'{}' needs a TutorialButton, which a tutorial points at", (*button)->Self().name);
  }
  needs.HolderCarries<Layout>("CasinoButton", CasinoButton ? &CasinoButton->Self() : nullptr, "row",
                              "its tiles");
}

void MainMenu::Awake() {
  BindButton(*StartButton, MenuSoundIndex::CLICK, [this] { MoveOn(*this, GlobalInfo::UIMenuGameMode); });
  BindButton(*ShopButton, MenuSoundIndex::CLICK, [this] { ShopMenu::OpenFrom(*this); });
  BindButton(*PromoBonusButton, MenuSoundIndex::CLICK, [this] { OnPromoBonusClicked(); });
  BindToOpen(*DailyTask, GlobalInfo::UIPopupDailyTask);
  BindToOpen(*CasinoButton, GlobalInfo::UIMenuCasino);
  BindToOpen(*CharacterButton, GlobalInfo::UIMenuCharacterUpgrade);
  BindToOpen(*SettingButton, GlobalInfo::UIPopupSetting);
}

void MainMenu::OnEnable() {
  // These three can change which offer ranks first while the menu is open. Whatever is subscribed
  // here has to be dropped in OnDisable too.
  DailyTaskManager::EventDailyRewardUpdated.Subscribe(this, &MainMenu::UpdatePromoBonus);
  GameData::EventOnAdsGiftClaimed.Subscribe(this, &MainMenu::UpdatePromoBonus);
  GameData::EventOnCharacterUnlocked.Subscribe(this, &MainMenu::UpdatePromoBonus);
  // The exchange returns the old value while setting the flag, so the session is tracked the first
  // time the menu is enabled in a run and not when the player comes back to it.
  if (!std::exchange(sHasVisitMainMenu, true)) GameTracking::TrackGameSession();
}

void MainMenu::OnDisable() {
  DailyTaskManager::EventDailyRewardUpdated.Unsubscribe(this);
  GameData::EventOnAdsGiftClaimed.Unsubscribe(this);
  GameData::EventOnCharacterUnlocked.Unsubscribe(this);
}

void MainMenu::Update() {
  // Tried on each update, but held back while another menu is the current one, so that a tutorial
  // doesn't start underneath it.
  if (CanvasManager::GetCurrentMenu(eUILayer::Popup) == this) TutorialManager::I()->StartDueUITutorial();
}

void MainMenu::Init(const InitParams& /*params*/) {
  AdsManager::I()->HideBanner();
  UpdatePromoBonus();
  FightImage->SetActive(GameRemoteConfig::I()->ShowCharacterInMainMenu());
  Hero->SetSkin(LastFighter().skinName);
}

void MainMenu::HandleSafeChoice() {
  MessagePopup::Ask("Quit Game", "Do you want to exit game?", nullptr,
                    [] { World::Current().RequestQuit(); });
}

// The order of the tests is the priority: the daily reward, then the two timed gifts, then the
// offers that depend on videos, fighters or the ads gift. Nothing is returned when none of them
// applies, and the promo area is then hidden.
std::optional<MainMenu::PromoBonusType> MainMenu::ChoosePromo() {
  using enum PromoBonusType;
  const GameData& data = *GameData::I();
  const DateTime now = Utility::GetCurrentTime();
  if (DailyTaskManager::I()->HasDailyReward()) return DailyReward;
  // A gift whose time is exactly now already counts as due.
  if (data.NextFreeZenieTime() <= now) return FreeCoin;
  if (data.NextFreeDiamondTime() <= now) return FreeDiamond;
  const bool hasVideo = AdsManager::I()->IsRewardAvailable();
  // Diamonds for a video come up twice. While switched on they outrank the fighter and the gift;
  // once withdrawn they are only the last resort. With a video ready, the offer withdrawn, no
  // cheap fighter left and no gift to claim, the result is still AdsDiamond.
  if (hasVideo && IsOffered(AdsDiamond)) return AdsDiamond;
  // The switch is tested first, which spares the search through the fighters once it has failed.
  if (IsOffered(AdsCharacter) && HasPromoFreeChar() >= 0) return AdsCharacter;
  if (data.CanClaimAdsGift()) return AdsGift;
  if (hasVideo) return AdsDiamond;
  return std::nullopt;
}

void MainMenu::UpdatePromoBonus() {
  const std::optional<PromoBonusType> promo = ChoosePromo();
  // An offer whose picture was left out isn't shown.
  const bool shown = promo && IndexOf(*promo) < PromoTypeImage.size() && PromoTypeImage[IndexOf(*promo)];
  PromoBonusArea->SetActive(shown);
  // Leaves mCurrentBonusPromoType at the offer shown before, since there is no new one to store.
  if (!shown) return;
  mCurrentBonusPromoType = *promo;
  // Goes through all the pictures, so that the one from the previous offer is hidden as well. For
  // FreeDiamond, whose index is 2, only the picture at 2 stays active.
  for (std::size_t i = 0; i < PromoTypeImage.size(); ++i) {
    if (Object* const picture = PromoTypeImage[i]) picture->SetActive(i == IndexOf(*promo));
  }
  for (const Maybe<Ref<Label>>& caption : {PromoBonusText, AdsPromoBonusText}) {
    caption.IfSet([](Label& text) { text.SetActive(false); });
  }
}

void MainMenu::OnPromoBonusClicked() {
  // Acts on the offer on display instead of choosing again, so the player gets what the picture
  // promised even if another offer has become due since.
  switch (mCurrentBonusPromoType) {
    case PromoBonusType::DailyReward: CanvasManager::Open(GlobalInfo::UIPopupDailyGift); break;
    case PromoBonusType::FreeCoin: ShopMenu::OpenFrom(*this, {ShopMenu::eShopMenuType::Money, 0.F}); break;
    case PromoBonusType::FreeDiamond:
      ShopMenu::OpenFrom(*this, {ShopMenu::eShopMenuType::Money, kDiamondShelf});
      break;
    case PromoBonusType::AdsDiamond: CanvasManager::Open(GlobalInfo::UIPopupAdsDiamond); break;
    case PromoBonusType::AdsCharacter:
      // The id isn't kept with the offer, so the fighter is looked up again and may be gone by
      // now. In that case nothing opens, and the search has switched the offer off for the update
      // below.
      if (const int id = HasPromoFreeChar(); id >= 0)
        CanvasManager::Open(GlobalInfo::UIPopupBuyFighter, {id});
      break;
    case PromoBonusType::AdsGift: CanvasManager::Open(GlobalInfo::UIPopupAdsGift); break;
    case PromoBonusType::NUM: break;
  }
  UpdatePromoBonus();
}

void MainMenu::WithdrawDiamondOffer() {
  // Has to come before the update, which reads this switch when it ranks the offers.
  SetCurrentBonusPromoStatus(PromoBonusType::AdsDiamond, false);
  // The cast gives null when the menu isn't shown, and then the switch alone is enough, because
  // Init chooses afresh.
  if (auto* menu = dynamic_cast<MainMenu*>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain))) {
    menu->UpdatePromoBonus();
  }
}

}  // namespace zen
