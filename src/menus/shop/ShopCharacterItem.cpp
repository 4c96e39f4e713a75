/*
 * Shows one fighter as a shop card and starts whichever way of unlocking its price calls for.
 * SetData must supply the fighter and the parent menu, and then fills in the fixed parts.
 * UpdateUnlocked chooses between the owned mark and the one matching button, while UpdateProgress
 * rewrites the price text. Events repeat these two while the card is enabled, and OnClicked
 * branches on the kind of price.
 */
#include "menus/shop/ShopCharacterItem.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigFighter.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/MessagePopup.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/fighters/FighterPurchase.h"

namespace zen {
namespace {

/// Also for a card on another screen.
constexpr const char* kVideoLocation = "Shop_Heroes";

}  // namespace

ZEN_REGISTER(ShopCharacterItem);

void ShopCharacterItem::Describe(Fields& fields) {
  fields("ContentHolder", ContentHolder);
  fields("MaskImage", MaskImage)("BuyButton", BuyButton)("PriceText", PriceText);
  fields("UnlockedObject", UnlockedObject);
  fields("CharacterName", CharacterName)("CharacterImage", CharacterImage);
  fields("StateHpText", StateHpText)("StateDmgText", StateDmgText)("StateKiText", StateKiText);
}

// Any price may be asked for, since the remote configuration may change it.
void ShopCharacterItem::Need(Needs& needs) { needs.EveryKey("PriceText", PriceText); }

void ShopCharacterItem::Awake() {
  // The handler isn't told which button was pressed. It goes by the fighter's own price kind, the
  // one whose button is shown.
  for (const auto& [price, button] : BuyButton)
    button->onClick.Subscribe(this, &ShopCharacterItem::OnClicked);
}

void ShopCharacterItem::OnEnable() {
  // Catches up on whatever changed while the card was disabled and heard no events.
  Refresh();
  // The casino opens over the card, and can award fighters of any price kind.
  GameData::EventOnCharacterUnlocked.Subscribe(this, &ShopCharacterItem::UpdateUnlocked);
  // The price text may follow casino spins or either currency, so all three lead to the same
  // update.
  GameData::EventOnCasinoSpineUpdated.Subscribe(this, &ShopCharacterItem::UpdateProgress);
  GameData::EventOnSoftCurrencyChanged.Subscribe(this, &ShopCharacterItem::UpdateProgress);
  GameData::EventOnHardCurrencyChanged.Subscribe(this, &ShopCharacterItem::UpdateProgress);
}

void ShopCharacterItem::OnDisable() {
  GameData::EventOnCharacterUnlocked.Unsubscribe(this);
  GameData::EventOnCasinoSpineUpdated.Unsubscribe(this);
  GameData::EventOnSoftCurrencyChanged.Unsubscribe(this);
  GameData::EventOnHardCurrencyChanged.Unsubscribe(this);
}

void ShopCharacterItem::SetData(const ConfigFighterRecord& characterConfig, BaseUIMenu& parentMenu) {
  // Only the addresses are kept, so the record and the menu must both outlive the card's use of
  // them.
  mConfig = &characterConfig;
  mParentMenu = &parentMenu;
  // Refresh leaves the buttons alone while the card isn't interactive, so they are hidden here
  // first and none is left over from the template or from an earlier fighter.
  for (const auto& [price, button] : BuyButton) button->SetActive(false);
  CharacterName->SetText(mConfig->name);
  CharacterImage->SetSkin(mConfig->avatar_full);
  MaskImage->color = mConfig->BackgroundColor;
  StateHpText->SetNumber(mConfig->ConfigHp);
  StateDmgText->SetNumber(mConfig->ConfigDmg);
  StateKiText->SetNumber(mConfig->ConfigKi);
  Refresh();
}

// Reads mConfig without a check, which is why callers test IsInteractive first.
bool ShopCharacterItem::IsOwned() const { return GameData::I()->IsUnlockedFighter(mConfig->id); }

void ShopCharacterItem::Refresh() {
  UpdateUnlocked();
  UpdateProgress();
}

void ShopCharacterItem::UpdateUnlocked() {
  if (!IsInteractive()) return;
  const bool owned = IsOwned();
  UnlockedObject->SetActive(owned);
  // An owned fighter hides all the buttons; otherwise the one for its price kind stays. A fighter
  // priced in ADS shows the ADS button and no other.
  for (const auto& [price, button] : BuyButton) button->SetActive(!owned && price == mConfig->price_type);
}

void ShopCharacterItem::UpdateProgress() {
  if (!IsInteractive() || IsOwned()) return;
  const std::string text = FighterPurchase::PriceOf(*mConfig);
  // An empty text leaves the label as it was. The lookup throws if the price kind has no label,
  // which is why Need asks for one under every key.
  if (!text.empty()) PriceText.at(mConfig->price_type)->SetText(text);
}

void ShopCharacterItem::OnClicked() {
  // Asked again at the press, so that a fighter who is already owned can't be bought a second
  // time.
  if (!IsInteractive() || IsOwned()) return;
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  switch (mConfig->price_type) {
    case CurrencyType::ZENIE:
    // Both currencies share one purchase path, reported under the identifier of the menu that
    // holds the card.
    case CurrencyType::DIAMOND: FighterPurchase::Buy(*mConfig, mParentMenu->UIIdentifier); break;
    case CurrencyType::ADS: UnlockByVideo(); break;
    case CurrencyType::CASINO: CanvasManager::Open(GlobalInfo::UIMenuCasino); break;
    case CurrencyType::STORY_MAP: SuggestStory(); break;
    // Can't be bought from the card, so a press does no more than play the click.
    case CurrencyType::WIN: break;
  }
}

void ShopCharacterItem::UnlockByVideo() {
  // Stops here when there is no video to show, before anything is started for this fighter.
  if (!RewardedVideo::CheckAvailable(kVideoLocation)) return;
  // The card redraws both its button and its price afterwards, since one video may unlock the
  // fighter or just bring the price down.
  FighterPurchase::WatchVideo(*mConfig, kVideoLocation, mParentMenu->UIIdentifier, [this] { Refresh(); });
}

void ShopCharacterItem::SuggestStory() {
  const std::string text = FighterPurchase::StoryHint(*mConfig) + "\n\nLet's play!";
  MessagePopup::Ask(FighterPurchase::kStoryTitle, text, nullptr, [this] {
    // Set before moving on, so that the story screen opens with its own mode already current.
    GameData::I()->SetCurrentGameMode(GameMode::STORY);
    MoveOn(*mParentMenu, GlobalInfo::UIMenuStoryMode);
  });
}

}  // namespace zen
