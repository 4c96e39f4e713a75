#pragma once

#include <array>
#include <span>
#include <string>

#include "data/OwedRewards.h"
#include "framework/ui/BaseUIMenu.h"
#include "menus/casino/CasinoRewardConfig.h"
#include "menus/casino/CasinoWheel.h"

namespace zen {

class Button;
class CasinoMilestones;
class CasinoRewardItem;
class Label;

/// The lucky wheel. A spin's slot is drawn first, and the wheel is then turned onto it.
class CasinoMenu final : public BaseUIMenu {
 public:
  enum class SpinType { FreeSpin, DiamondSpin, VideoSpin, ZenniSpin };

  static constexpr int kTotalWeight = 100'000;
  static constexpr std::size_t kMultiSpins = 10;
  using Slots = std::array<CasinoRewardConfig, CasinoWheel::kSlots>;
  using Results = std::array<CasinoRewardConfig, kMultiSpins>;

  /// Replaces the slots' weights for the rest of the run.
  static void UpdatePercentage(std::span<const int> newRates);
  /// The slot that a roll below `kTotalWeight` stands for.
  static int SlotFor(int roll);
  static int RandomReward();
  static const char* SpinTypeToTrackingType(SpinType spinType);

  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Init(const InitParams& params) override;
  void Pop() override;
  void HandleSafeChoice() override;

  /// Redraws the slots, with a currency in place of a fighter who is owned by now.
  void UpdateReward();
  void UpdateNewSpecialReward();

  Ref<Button> HardCurrencyButton;

 private:
  using Draws = std::array<int, kMultiSpins>;

  static Draws Spin10X();
  static void TrackSpin(SpinType spinType, const CasinoRewardConfig& prize);

  /// Binds a button that is ignored during a spin.
  void BindIdle(Button& button, Action action);
  void UpdateButtons(bool videoAvailable = false);
  void OpenMoneyShop();

  void ShowAds();
  void SpinOnce(SpinType spinType);
  void SpinTenTimes();
  void CountSpins(int spins);
  /// A negative `forceReward` draws the slot. A fake spin only turns the wheel.
  void RequestSpin(SpinType spinType, int forceReward, bool fakeSpin);
  Routine CRGetReward(CasinoRewardConfig prize, OwedRewards::Id debt);
  void Pay(const CasinoRewardConfig& prize, SpinType spinType, int multiplier) const;
  Results PayTenSpins(const Draws& draws);

  /// The prizes and the weights of the draw.
  static Slots sCharacterCasino;
  /// What the wheel shows and pays; null until there is a casino.
  static inline Slots* sCurrentRewards = nullptr;

  Ref<CasinoWheel> Wheel;
  std::array<Ref<CasinoRewardItem>, CasinoWheel::kSlots> RewardItem;
  Ref<CasinoMilestones> Milestones;
  Ref<Button> FreeButton;
  Ref<Button> SoftCurrencyButton;
  Ref<Button> AdsButton;
  Ref<Button> BackButton;
  Ref<Button> buyCoinButton;
  Ref<Button> buyDiamondButton;
  Ref<Label> SoftCurrencyPrice;
  Ref<Label> HardCurrencyPrice;
  Ref<Label> FreeCountdown;

  /// The page that the casino lies over.
  Ref<BaseUIMenu> mOpener;
  /// Also while a video for a spin is awaited.
  bool mIsSpinning = false;
  SpinType mLastSpinType = SpinType::FreeSpin;
};

}  // namespace zen
