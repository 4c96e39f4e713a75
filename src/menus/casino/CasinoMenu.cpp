/*
 * Runs the casino page: a button pays for a spin, a slot is drawn by weight, the wheel turns onto
 * it and the prize is claimed. Single spins pass through SpinOnce, RequestSpin and CRGetReward,
 * where a currency may be doubled by a video; ten spins pass through SpinTenTimes and PayTenSpins
 * and end in a popup. mIsSpinning locks the page from the start of a spin until its prize is paid
 * or offered. Drawing, display and payment share one static table, so UpdateReward must run before
 * a prize is read from it.
 */
#include "menus/casino/CasinoMenu.h"

#include <algorithm>

#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/casino/CasinoMilestones.h"
#include "menus/casino/CasinoRewardItem.h"
#include "menus/shop/ShopMenu.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

constexpr int kFreeSpinCooldown = 4 * 60 * 60;
constexpr int kZeniePrice = 30;
constexpr int kDiamondPrice = 60;
constexpr const char* kSpendReason = "casino_spin";

constexpr float kVideoDelay = 0.1F;
constexpr float kPayoutDelay = 0.2F;
// A fake spin reports no end, so the payout of ten waits this fixed time instead.
constexpr float kTenSpinPayoutDelay = 3;

/// What each slot turns into once its fighter is owned.
constexpr std::array<RewardData, CasinoWheel::kSlots> sCurrencyCasino{{{RewardType::DIAMOND, 15},
                                                                       {RewardType::ZENIE, 10},
                                                                       {RewardType::CUSTOM, 1},
                                                                       {RewardType::ZENIE, 20},
                                                                       {RewardType::DIAMOND, 125},
                                                                       {RewardType::DIAMOND, 5},
                                                                       {RewardType::ZENIE, 100},
                                                                       {RewardType::ZENIE, 50}}};

BaseUIMenu* PageBeneath(const BaseUIMenu& page) {
  const std::vector<BaseUIMenu*> screens = CanvasManager::OpenScreens();
  // If the page isn't listed, find gives the end and the last listed screen is returned. An empty
  // list gives null.
  const auto place = std::ranges::find(screens, &page);
  return place == screens.begin() ? nullptr : *std::prev(place);
}

}  // namespace

ZEN_REGISTER(CasinoMenu);

// These weights add up to kTotalWeight, so 100 is a chance of 0.1%. With a weight of 0, the CUSTOM
// slot isn't drawn.
CasinoMenu::Slots CasinoMenu::sCharacterCasino{{{RewardType::DIAMOND, 15, 2'000},
                                                {RewardType::ZENIE, 10, 46'000},
                                                {RewardType::CUSTOM, 1, 0},
                                                {RewardType::ZENIE, 20, 33'000},
                                                {RewardType::CHARACTER, 12, 100},
                                                {RewardType::DIAMOND, 5, 15'000},
                                                {RewardType::ZENIE, 100, 1'000},
                                                {RewardType::ZENIE, 50, 2'900}}};

void CasinoMenu::UpdatePercentage(std::span<const int> newRates) {
  // Rates go in slot order. Fewer than eight leave the later slots as they are, and a ninth makes
  // at() throw.
  for (std::size_t i = 0; i < newRates.size(); ++i) sCharacterCasino.at(i).chance = newRates[i];
}

int CasinoMenu::SlotFor(int roll) {
  for (int slot = 0; const CasinoRewardConfig& prize : sCharacterCasino) {
    // Each weight that the roll doesn't fit under is taken off it. For 50,000: less 2,000 is
    // 48,000, less 46,000 is 2,000, less 0 is 2,000, which is below 33,000, so the answer is slot
    // 3.
    if (roll < prize.chance) return slot;
    roll -= prize.chance;
    ++slot;
  }
  return CasinoWheel::kSlots - 1;
}

int CasinoMenu::RandomReward() { return SlotFor(Random::Range(0, kTotalWeight)); }

CasinoMenu::Draws CasinoMenu::Spin10X() {
  Draws draws{};
  std::ranges::generate(draws, RandomReward);
  return draws;
}

const char* CasinoMenu::SpinTypeToTrackingType(SpinType spinType) {
  switch (spinType) {
    case SpinType::FreeSpin: return "casino_free";
    case SpinType::DiamondSpin: return "casino_diamond";
    case SpinType::VideoSpin: return "casino_ads";
    case SpinType::ZenniSpin: return "casino_coin";
  }
  return "casino_unknown";
}

void CasinoMenu::TrackSpin(SpinType spinType, const CasinoRewardConfig& prize) {
  DailyTaskManager& daily = *DailyTaskManager::I();
  // Raised before tracking, so that the number sent includes this spin.
  daily.SetCasinoSpinPerDay(daily.CasinoSpinPerDay() + 1);
  GameTracking::TrackCasino(EnumName(spinType), daily.CasinoSpinPerDay(), EnumName(prize.type),
                            prize.amount());
}

void CasinoMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("Wheel", Wheel)("RewardItem", RewardItem)("Milestones", Milestones);
  fields("FreeButton", FreeButton)("SoftCurrencyButton", SoftCurrencyButton);
  fields("HardCurrencyButton", HardCurrencyButton)("AdsButton", AdsButton);
  fields("BackButton", BackButton);
  fields("buyCoinButton", buyCoinButton)("buyDiamondButton", buyDiamondButton);
  fields("SoftCurrencyPrice", SoftCurrencyPrice)("HardCurrencyPrice", HardCurrencyPrice);
  fields("FreeCountdown", FreeCountdown);
}

// The spin buttons stand in a column under the milestones, which without a layout would lie over them.
void CasinoMenu::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  needs.HolderCarries<Layout>("FreeButton", FreeButton ? &FreeButton->Self() : nullptr, "column",
                              "its buttons");
}

void CasinoMenu::Awake() {
  // Runs before the table is put to use, because a fighter missing from the roster is changed in
  // the table itself.
  for (std::size_t i = 0; i < sCharacterCasino.size(); ++i)
    sCharacterCasino[i].CheckFighter(fmt::format("The casino's wheel, slot {}", i + 1));
  sCurrentRewards = &sCharacterCasino;
  SoftCurrencyPrice->SetNumber(kZeniePrice);
  HardCurrencyPrice->SetNumber(kDiamondPrice);
  // Not bound by BindIdle, since Pop checks mIsSpinning itself and plays its own sound.
  BackButton->onClick.Subscribe(this, &CasinoMenu::Pop);
  BindIdle(*FreeButton, [this] {
    // Comes before the spin, since SpinOnce refreshes the buttons from the next free time.
    GameData::I()->UseFreeCasino(kFreeSpinCooldown);
    SpinOnce(SpinType::FreeSpin);
  });
  BindIdle(*SoftCurrencyButton, [this] {
    if (GameData::I()->UseSoftCurrency(kZeniePrice, kSpendReason)) SpinOnce(SpinType::ZenniSpin);
  });
  BindIdle(*HardCurrencyButton, [this] {
    if (GameData::I()->UseHardCurrency(kDiamondPrice, kSpendReason)) SpinTenTimes();
  });
  BindIdle(*AdsButton, [this] {
    // A spin paid for before the video has answered would be cut short by the video's, and never pay.
    mIsSpinning = true;
    Invoke(kVideoDelay, [this] { ShowAds(); });
  });
  BindIdle(*Milestones->SpecialRewardClaimButton, [this] { Milestones->ClaimNext(); });
  BindIdle(*buyCoinButton, [this] { OpenMoneyShop(); });
  BindIdle(*buyDiamondButton, [this] { OpenMoneyShop(); });
}

void CasinoMenu::BindIdle(Button& button, Action action) {
  button.onClick.Subscribe(this, [this, action = std::move(action)] {
    if (mIsSpinning) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    action();
  });
}

void CasinoMenu::OnEnable() {
  AdsManager::EventOnRewardAdsChanged.Subscribe(this, &CasinoMenu::UpdateButtons);
}

void CasinoMenu::OnDisable() { AdsManager::EventOnRewardAdsChanged.Unsubscribe(this); }

void CasinoMenu::Update() {
  buyCoinButton->interactable = buyDiamondButton->interactable = !mIsSpinning;
  if (FreeButton->Self().IsActive()) return;
  const double secondsLeft = Utility::SecondsUntil(GameData::I()->NextCasinoTime());
  FreeCountdown->Format("Free on {}", Utility::TimeFormat(secondsLeft));
  // The cooldown has run out with the page open, so the free button is brought back, and the
  // countdown then stops updating.
  if (secondsLeft < 0) UpdateButtons();
}

void CasinoMenu::Init(const InitParams& /*params*/) {
  mOpener = PageBeneath(*this);
  for (Button* buy : {buyCoinButton.Get(), buyDiamondButton.Get()}) {
    // Without a page beneath that can open the shop, the buy buttons stay hidden, so OpenMoneyShop
    // can rely on mOpener.
    buy->SetActive(mOpener && ShopMenu::CanOpenFrom(*mOpener));
  }
  UpdateReward();
  UpdateButtons();
  UpdateNewSpecialReward();
}

void CasinoMenu::Pop() {
  if (mIsSpinning) return;
  UpdateReward();
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
  BaseUIMenu::Pop();
}

void CasinoMenu::HandleSafeChoice() { BackButton->Click(); }

void CasinoMenu::UpdateReward() {
  for (std::size_t i = 0; i < RewardItem.size(); ++i) {
    CasinoRewardConfig& slot = (*sCurrentRewards)[i];
    const RewardData reward = GameData::I()->UnlessOwned(slot.Reward(), sCurrencyCasino[i]);
    // The swap is written into the shared table and keeps the weight: once its fighter is owned,
    // slot 4 holds 125 diamonds, paid as 250, still at 100 in 100,000.
    slot.ChangeReward(reward._Type, reward.OriginAmount());
    RewardItem[i]->SetReward(slot.type, slot.amount());
  }
}

void CasinoMenu::UpdateNewSpecialReward() { Milestones->UpdateSpecialRewardProgress(); }

void CasinoMenu::UpdateButtons(bool /*videoAvailable*/) {
  const bool free = GameData::I()->NextCasinoTime() <= Utility::GetCurrentTime();
  FreeButton->SetActive(free);
  SoftCurrencyButton->SetActive(!free);
  FreeCountdown->SetActive(!free);
}

void CasinoMenu::OpenMoneyShop() {
  // The casino closes only once the shop has opened over it, so that a shop which can't open leaves the
  // player here.
  if (ShopMenu::OpenFrom(*mOpener, {ShopMenu::eShopMenuType::Money})) BaseUIMenu::Pop();
}

void CasinoMenu::ShowAds() {
  const auto onEnded = [this](bool completed) {
    // Unlocked first, because SpinOnce locks the page again for its own spin. The other way round,
    // the wheel would turn unlocked.
    mIsSpinning = false;
    if (completed) SpinOnce(SpinType::VideoSpin);
  };
  // A false Request hasn't called onEnded. Without this call mIsSpinning would stay set, and the
  // player could neither spin nor leave.
  if (!RewardedVideo::Request(UIIdentifier, std::string(EnumName(SpinType::VideoSpin)), onEnded))
    onEnded(false);
}

void CasinoMenu::SpinOnce(SpinType spinType) {
  // The last spin may have won the fighter, whose slot must not be won again for nothing.
  UpdateReward();
  RequestSpin(spinType, -1, /*fakeSpin=*/false);
  UpdateButtons();
  CountSpins(1);
}

void CasinoMenu::SpinTenTimes() {
  UpdateReward();
  const Draws draws = Spin10X();
  RequestSpin(SpinType::DiamondSpin, draws.front(), /*fakeSpin=*/true);
  // The prizes are owed from the moment that the wheel starts. The routine forgets the debt just
  // before it pays, so that they aren't paid twice.
  const OwedRewards::Id debt = OwedRewards::Add([this, draws] { PayTenSpins(draws); });
  StartRoutine(Utility::CRDelayFunction(kTenSpinPayoutDelay, [this, draws, debt] {
    OwedRewards::Forget(debt);
    CanvasManager::Open(GlobalInfo::UIPopupCasino10XSpin, {this, PayTenSpins(draws)});
    mIsSpinning = false;
  }));
  CountSpins(kMultiSpins);
}

void CasinoMenu::CountSpins(int spins) {
  // Spins are counted when they start, so a milestone can become claimable while the wheel still
  // turns, though its button ignores clicks until the spin is over.
  DailyTaskManager::I()->UpdateMissionProgress(DailyMission::kSpinCasino, spins);
  GameData::I()->AddCasinoSpinTime(spins);
  UpdateNewSpecialReward();
}

void CasinoMenu::RequestSpin(SpinType spinType, int forceReward, bool fakeSpin) {
  mIsSpinning = true;
  mLastSpinType = spinType;
  const int slot = forceReward >= 0 ? forceReward : RandomReward();
  if (fakeSpin) return Wheel->SpinTo(slot, nullptr);

  // Copied, because UpdateReward may rewrite the slot before the prize is paid.
  const CasinoRewardConfig prize = sCurrentRewards->at(static_cast<std::size_t>(slot));
  const OwedRewards::Id debt = OwedRewards::Add([this, prize, spinType] { Pay(prize, spinType, 1); });
  Wheel->SpinTo(slot, [this, prize, debt] { StartRoutine(CRGetReward(prize, debt)); });
  TrackSpin(spinType, prize);
}

// Settles a single spin once the wheel has reported back. The prize is taken by value, so that it
// lasts across the wait. mLastSpinType still belongs to this spin when it is read, since the lock
// is released only at the end.
Routine CasinoMenu::CRGetReward(CasinoRewardConfig prize, OwedRewards::Id debt) {
  co_await Wait(kPayoutDelay);
  // The next spin may have begun by the time that a video answers.
  const auto pay = [this, prize, debt, spinType = mLastSpinType](int multiplier) {
    OwedRewards::Forget(debt);
    Pay(prize, spinType, multiplier);
  };
  // Only a currency can be doubled: a fighter's amount is its id, and twice 12 would name another
  // fighter.
  if (prize.Reward().IsCurrency() && AdsManager::I()->IsRewardAvailable()) {
    RewardedVideo::OfferDouble(UIIdentifier, prize.type, prize.amount(), pay,
                               /*onNoVideo=*/[pay] { pay(1); });
  } else {
    pay(1);
  }
  UpdateButtons();
  // Released even while the offer is still open, which is why pay works only from what it
  // captured.
  mIsSpinning = false;
}

void CasinoMenu::Pay(const CasinoRewardConfig& prize, SpinType spinType, int multiplier) const {
  // Ten prizes are shown together, in a popup of their own.
  const bool hasPopup = spinType != SpinType::DiamondSpin;
  // The multiplier applies to the shown amount: slot 0 holds 15, shows 30 and pays 60 after a
  // completed video.
  GameData::I()->ClaimReward(prize.type, prize.amount() * multiplier, SpinTypeToTrackingType(spinType),
                             UIIdentifier, hasPopup, nullptr, /*delayUpdateCurrency=*/true);
}

CasinoMenu::Results CasinoMenu::PayTenSpins(const Draws& draws) {
  Results results;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    // The result is a copy, so a fighter stays listed as won after its slot has changed.
    const CasinoRewardConfig& prize = results[i] = sCurrentRewards->at(static_cast<std::size_t>(draws[i]));
    Pay(prize, SpinType::DiamondSpin, 1);
    // Swaps the slot at once, so that drawing it again within the same ten pays the diamonds
    // instead of the fighter.
    if (prize.Reward().IsFighter()) UpdateReward();
    TrackSpin(SpinType::DiamondSpin, prize);
  }
  return results;
}

}  // namespace zen
