#pragma once

#include <array>
#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Image;
class Label;
class Portrait;
class Sprite;
class StoreModeDotsManager;
class StoryModeLevelItem;
struct StoryModeMission;

/// The story map: pages of six stages, and the bonuses that their stars unlock.
class StoryModeMenuNew final : public BaseUIMenu {
 public:
  /// The stage being played. Null until one is chosen, and kept after the map closes.
  static inline const StoryModeMission* CurrentMission = nullptr;
  static inline Ref<StoryModeMenuNew> Instance;

  static void SetNextMission(const StoryModeMission* nextConfig) { CurrentMission = nextConfig; }

  void Describe(Fields& fields) override;

  void Need(Needs& needs) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  /// The reward of the next stage to win.
  void UpdateMissionStatus();
  void UpdateBonusReward();
  /// Draws the page `GroupIndex`.
  void UpdateMissionUIInfo();
  void OnMapClicked(int mapIndex);
  void NextButtonClicked();
  void OnBack();

  int GroupIndex = 0;

 private:
  static constexpr int kPages = 6;
  static constexpr int kStagesPerPage = 6;
  static constexpr int kBonusSlots = 3;

  template <class T>
  using PerSlot = std::array<Ref<T>, kBonusSlots>;

  void TurnPage(int step);
  void ShowBonusSlot(int slot, int bonus, bool claimed);

  Ref<StoreModeDotsManager> DotsManager;
  std::vector<Ref<StoryModeLevelItem>> Items;
  /// The scenery of each page.
  std::vector<Ref<Object>> Vistas;
  Ref<Button> LeftArrow;
  Ref<Button> RightArrow;
  Ref<Label> TextStateInfo;
  /// Holds the two below, and their caption.
  Ref<Object> RewardLine;
  Ref<Label> currentMissionRewardText;
  /// By `RewardType`; the last is a portrait.
  std::array<Ref<Object>, 3> mapRewardImages;
  Ref<Button> BackButton;
  Ref<Button> NextButton;
  // Optional, and hidden whenever the map opens: a stage is chosen by one tap.
  Maybe<Ref<Button>> ConfirmButton;
  Maybe<Ref<Object>> MiniPopup;
  Ref<Object> BonusProgressBackground;
  Ref<Image> BonusProgressFill;
  PerSlot<Image> BonusRewardImage;
  PerSlot<Portrait> BonusRewardCharImage;
  PerSlot<Object> BonusRewardClaimed;
  PerSlot<Label> BonusRewardRequirement;
  PerSlot<Label> BonusRewardAmount;
  Ref<Label> SpecialRewardProgressText;
  Ref<Button> SpecialRewardClaimButton;
};

}  // namespace zen
