/*
 * Plays a chest animation, then lets a picture of the granted reward grow out of it. Show passes
 * type, amount and callback by position, so their order has to match Param. Init resets the reused
 * popup and starts CROpenChestEffect, which has one of the two Prepare methods fill in the widgets
 * before it shows their group. Pop announces the balances, leaves the stack and then runs the
 * callback.
 */
#include "framework/popups/RewardPopup.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/Portrait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/CanvasManager.h"
#include "menus/TopBar.h"

namespace zen {
namespace {

enum Param : std::size_t { kType, kAmount, kOnClosed };

constexpr float kChestTime = 5.F / 3;
constexpr float kGrowTime = 0.5F;
/// The sum of health, damage and KI from which a fighter counts as strong.
constexpr int kStrongFighter = 1200;
/// For each currency, the most that its three smaller piles stand for.
constexpr std::array<std::array<int, 3>, 2> kPileLimits{{{20, 80, 250}, {10, 30, 190}}};

}  // namespace

ZEN_REGISTER(RewardPopup);

// A popup that can't be opened is discarded without a Pop, so onClosed doesn't run and a caller
// that gets false has to carry on by itself.
bool RewardPopup::Show(RewardType type, int amount, Action onClosed) {
  return CanvasManager::Open(GlobalInfo::UIPopupReward, {type, amount, std::move(onClosed)}) != nullptr;
}

void RewardPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("CloseButton", CloseButton)("RewardTypeObject", RewardTypeObject);
  fields("RewardImage", RewardImage)("RewardAmount", RewardAmount);
  fields("FighterImage", FighterImage)("FighterName", FighterName);
  fields("ChestOpenEffect", ChestOpenEffect)("VFXHeroEffect", VFXHeroEffect);
  fields("GoldSprites", GoldSprites)("DiamondSprites", DiamondSprites);
}

void RewardPopup::Awake() { CloseButton->onClick.Subscribe(this, &RewardPopup::Pop); }

void RewardPopup::OnDisable() {
  // The popup is reused, so a tween left running would go on scaling a picture into the next
  // showing.
  for (const Ref<Image>& picture : RewardImage) Tweens::Kill(picture->Self());
  Tweens::Kill(FighterImage->Self());
}

void RewardPopup::Init(const InitParams& params) {
  if (params.Size() <= kOnClosed) Log::Error("[RewardPopup] Not enough params");
  for (const Ref<Object>& effect : VFXHeroEffect) effect->SetActive(false);
  for (const Ref<Object>& group : RewardTypeObject) group->SetActive(false);
  mRewardType = params.Get<RewardType>(kType);
  mRewardAmout = params.Get<int>(kAmount);
  mCallback = params.Callback(kOnClosed);
  ChestOpenEffect->SetActive(true);
  StartRoutine(CROpenChestEffect(GameData::I()->CurrentGameMode() == GameMode::STORY));
}

Routine RewardPopup::CROpenChestEffect(bool isStoryModeReward) {
  ChestOpenEffect->Restart("Chest");
  co_await Wait(kChestTime);
  if (IndexOf(mRewardType) >= RewardTypeObject.size()) co_return;

  const bool isFighter = mRewardType == RewardType::CHARACTER;
  Object& picture = isFighter ? PrepareFighter() : PrepareCurrency(isStoryModeReward);
  // Shrunk before its group is shown, or the picture could appear at full size first.
  picture.SetScale(0);
  Tweens::Scale(picture, 1, kGrowTime).SetEase(Ease::OutBack);
  RewardTypeObject[IndexOf(mRewardType)]->SetActive(true);
  if (!isFighter) co_return;

  co_await Wait(kGrowTime);
  ChestOpenEffect->SetActive(false);
}

Object& RewardPopup::PrepareCurrency(bool isStoryModeReward) {
  const std::size_t currency = IndexOf(mRewardType);
  // Counts the limits below the amount: in the row 20, 80, 250 an amount of 100 passes two and
  // picks the third sprite, while exactly 80 passes one and picks the second.
  auto pile =
      std::ranges::count_if(kPileLimits[currency], [this](int limit) { return mRewardAmout > limit; });
  // In story mode the flag alone picks one of the two smallest piles, whatever the amount. Reading
  // it clears it, so it counts for one reward.
  if (isStoryModeReward) pile = std::exchange(GameData::I()->storyModeAdReward, false) ? 1 : 0;
  RewardImage[currency]->sprite = (mRewardType == RewardType::ZENIE ? GoldSprites : DiamondSprites)[pile];
  RewardAmount[currency]->SetNumber(mRewardAmout);
  return RewardImage[currency]->Self();
}

Object& RewardPopup::PrepareFighter() {
  const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(mRewardAmout);
  FighterImage->SetSkin(fighter.avatar_full);
  FighterName->SetText(fighter.name);
  // A sum of exactly 1200, such as 500 + 400 + 300, already counts as strong.
  const bool isStrong = fighter.ConfigHp + fighter.ConfigDmg + fighter.ConfigKi >= kStrongFighter;
  VFXHeroEffect[isStrong ? 1 : 0]->SetActive(true);
  return FighterImage->Self();
}

void RewardPopup::Pop() {
  // The balances on show were held back until the reveal is over.
  GameData::EventOnSoftCurrencyChanged.Raise();
  GameData::EventOnHardCurrencyChanged.Raise();
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  if (TopBar* bar = World::Current().Find<TopBar>()) bar->SetPositionOnCanvas(CloseButton->Position());
  BaseUIMenu::Pop();
  // Emptied before the callback runs, so that if it shows another reward in this same popup, the
  // callback stored by that Init survives.
  RunIfSet(std::exchange(mCallback, nullptr));
}

void RewardPopup::HandleSafeChoice() { CloseButton->Click(); }

}  // namespace zen
