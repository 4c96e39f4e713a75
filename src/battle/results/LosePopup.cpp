/*
 * Offers a revive for a five-second countdown after a defeat, and settles the fight if it isn't
 * taken. Init starts the countdown, or goes straight to Exit when no revive is possible. ShowAds
 * stops it, and a completed video revives the player and closes the popup. The menu button and the
 * end of the countdown both lead to Exit, which either hands over to the win screen or books the
 * defeat and leaves. Open takes the same two ways out when the screen can't be opened.
 */
#include "battle/results/LosePopup.h"

#include "audio/BGMusic.h"
#include "battle/hud/BattleMenu.h"
#include "battle/results/SuggestCharacterPopup.h"
#include "battle/results/WinPopup.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

constexpr float kReviveWindow = 5;
/// With less than this left, the exit appears and the revive button trembles.
constexpr float kLastCall = 2;
constexpr Tweens::ShakeOptions kTremble{.strength = 8, .vibrato = 80, .randomness = 90};
constexpr float kBannerTime = 2.5F;
/// Over the fight, the tip keeps to a bottom corner: below the winner's feet and beside the fallen fighter.
constexpr Vec2 kTipSize{440, 130};
constexpr float kTipMargin = 24;

/// Cheapest first.
std::vector<const ConfigFighterRecord*> LockedFighters(CurrencyType priceType) {
  // Works on a copy, so erasing the unlocked fighters leaves the config's list whole. The order
  // survives, and callers rely on it when they take the front as the cheapest.
  std::vector<const ConfigFighterRecord*> fighters = ConfigDataManager::fightertypeList[priceType];
  std::erase_if(fighters, [](const auto* fighter) { return GameData::I()->IsUnlockedFighter(fighter->id); });
  return fighters;
}

void Dress(SkeletonAnimation& puppet, const BattleInformation& side) {
  puppet.SetSkin(ConfigDataManager::Fighter(side.CurrentCharacter()->CharacterId()).skinName);
  puppet.ResetPose();
}

}  // namespace

ZEN_REGISTER(LosePopup);

void LosePopup::ShowSuggestCharacter() {
  const GameData& profile = *GameData::I();
  // Each kind of price is paired with what the player has to meet it; for the casino that is a
  // number of spins.
  const std::array means{std::pair(CurrencyType::ZENIE, profile.GetSoftCurrency()),
                         std::pair(CurrencyType::DIAMOND, profile.GetHardCurrency()),
                         std::pair(CurrencyType::CASINO, profile.CasinoSpinTime())};
  InitParams suggestions;
  for (const auto& [priceType, available] : means) {
    const auto locked = LockedFighters(priceType);
    // One suggestion at most for each kind of price: with 500 to spend and locked fighters at 400
    // and 450, only the first is added.
    if (!locked.empty() && available >= locked.front()->unlock_price) suggestions.Add(locked.front());
  }
  // These have no price to compare, so they just fill the slots that are still free.
  for (const ConfigFighterRecord* fighter : LockedFighters(CurrencyType::ADS)) {
    if (suggestions.Size() < SuggestCharacterPopup::kSlots) suggestions.Add(fighter);
  }
  if (!suggestions.Empty()) CanvasManager::Open(GlobalInfo::UIPopupSuggestCharacter, suggestions);
}

void LosePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("Offer", Offer)("Message", Message);
  fields("Loser", Loser)("Rival", Rival)("ContentText", ContentText);
  fields("AdsWaitTimeText", AdsWaitTimeText)("AdsWaitTimeImage", AdsWaitTimeImage);
  fields("ButtonMenu", ButtonMenu);
  fields("ButtonReborn", ButtonReborn);
  fields("ButtonButtonFastForward", ButtonButtonFastForward);
  fields("MaxAdsWaitTime", MaxAdsWaitTime)("MaxExitWaitTime", MaxExitWaitTime);
}

void LosePopup::Awake() {
  // Taken before a tremble can displace the button, so that each countdown can start from the true
  // position.
  mRebornHome = ButtonReborn->Self().AnchoredPosition();
  if (const Object* const tip = Message.Get()) mMessageHome = tip->Offsets();
  ButtonMenu->onClick.Subscribe(this, &LosePopup::Exit);
  BindButton(*ButtonReborn, MenuSoundIndex::CLICK, [this] { ShowAds(); });
  if (Button* const fastForward = ButtonButtonFastForward.Get()) {
    BindButton(*fastForward, MenuSoundIndex::CLICK, [this] { mRemainTime -= 1; });
  }
}

void LosePopup::Init(const InitParams& /*params*/) {
  // The popup is kept between fights, and the last defeat left its tip beside that fight.
  if (Object* const tip = Message.Get()) tip->SetOffsets(mMessageHome);
  const BattleManager& battle = *BattleManager::I();
  // Leaves before the countdown starts; Exit then hides the offer itself.
  if (!battle.CanReborn()) return Exit();
  UpdateAdsStatus(true);
  RefreshUI(true);
  Dress(*Loser, battle.PlayerInfo);
  Dress(*Rival, battle.NPCInfo);
  // The handle is kept so that ShowAds and Exit can stop the countdown.
  mRebornCheckThread = StartRoutine(CRRebornCheckThread());
}

void LosePopup::HandleSafeChoice() { ButtonMenu->Click(); }

void LosePopup::UpdateAdsStatus(bool available) { ButtonReborn->interactable = available; }

void LosePopup::RefreshUI(bool canReborn) const {
  Offer->SetActive(canReborn);
  ContentText->SetText(canReborn ? "You can watch video to reborn\nwith 50% HP!"
                                 : "Don't be afraid of losing.\nTry again next time.");
}

Routine LosePopup::CRRebornCheckThread() {
  ButtonMenu->SetActive(false);
  // A tremble left from the last countdown would go on moving the button after it was put back.
  Tweens::Kill(ButtonReborn->Self());
  ButtonReborn->Self().SetAnchoredPosition(mRebornHome);
  for (mRemainTime = kReviveWindow; mRemainTime > 0;) {
    mRemainTime -= Time::Delta();
    // The check for an inactive button lets this run once per countdown, when about three of the
    // five seconds have gone.
    if (mRemainTime < kLastCall && !ButtonMenu->Self().IsActive()) {
      ButtonMenu->SetActive(true);
      Tweens::ShakePosition(ButtonReborn->Self(), kReviveWindow, kTremble).SetEase(Ease::Linear);
    }
    // The last step, or a fast-forward click, can take the time below zero.
    const float shown = std::max(mRemainTime, 0.F);
    AdsWaitTimeImage->fillAmount = shown / kReviveWindow;
    // The fraction is cut off, so 4.9 reads as 4 and the final second reads as 0.
    AdsWaitTimeText->SetNumber(static_cast<int>(shown));
    co_await NextFrame();
  }
  Exit();
}

void LosePopup::ShowAds() {
  // Without a video the countdown simply keeps running.
  if (!RewardedVideo::CheckAvailable(UIIdentifier)) return;
  // Otherwise the time could run out during the video and end the fight.
  StopTask(mRebornCheckThread);
  RewardedVideo::Show(UIIdentifier, GameTracking::kItemReborn, [this](bool completed) {
    // The answer comes a moment after the video, and the player may have given up by then.
    if (!Offer->IsActive()) return;
    // The countdown stays stopped, so it can no longer bring the exit up.
    if (!completed) return ButtonMenu->SetActive(true);
    BattleManager::I()->Reborn();
    Pop();
  });
}

void LosePopup::Exit() {
  // Keeps a second call from booking the same defeat again once the departure is under way.
  if (IsLeaving()) return;
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  if (const auto& music = BGMusic::I()) music->PlayMenuMusic();
  StopTask(mRebornCheckThread);
  // Hiding the offer also tells a late video answer that the revive is off.
  RefreshUI(false);

  if (PaysAsWin()) {
    Pop();
    return WinPopup::Open();
  }
  PlaceTipBesideTheFight();
  Settle();
}

// May be called without a popup instance, which is why the settling below is static.
void LosePopup::Open() {
  if (CanvasManager::Open(GlobalInfo::UIPopupLose)) return;
  // There is no revive to offer without the screen.
  if (PaysAsWin()) return WinPopup::Open();
  Settle();
}

// A survival run with a defeat number above zero goes to the win screen instead of being booked as
// lost. The first match is excluded whatever its mode.
bool LosePopup::PaysAsWin() {
  const bool isSurvival = GameData::I()->CurrentGameMode() == GameMode::SURVIVAL;
  return !IsFirstMatch() && isSurvival && BattleManager::I()->GetDefeatNumber() > 0;
}

void LosePopup::Settle() {
  BattleMenu::I()->PlayLoseEffect();
  // SettleDefeat runs while this argument is being built, so the defeat is booked before Leave is
  // entered. The delay gives the lose banner its 2.5 seconds.
  Leave({.menu = SettleDefeat("lose"),
         .report = GameTracking::TrackLoseMode,
         .interstitial = GameAds::INTERSTITIAL_LOCATION_END,
         .delay = kBannerTime,
         .onArrived = ShowSuggestCharacter});
}

void LosePopup::PlaceTipBesideTheFight() const {
  Object* const tip = Message.Get();
  if (!tip) return;
  const BattleManager& battle = *BattleManager::I();
  // The camera holds the winner in the middle, so the corner away from the loser is clear of both.
  const bool loserOnTheLeft =
      battle.PlayerInfo.CurrentCharacter()->Position().x <= battle.NPCInfo.CurrentCharacter()->Position().x;
  // Half the screen less the margin and half the tip: 1280 by 720 gives 396 and 271. The signs
  // below then choose the corner, and fighters at equal x count as the loser being on the left.
  const Vec2 room = Self().Size() / 2.F - kTipMargin - kTipSize / 2.F;
  tip->SetSize(kTipSize);
  tip->SetAnchoredPosition({loserOnTheLeft ? room.x : -room.x, -room.y});
}

}  // namespace zen
