#pragma once

#include <array>
#include <optional>

#include "battle/results/VictoryPopup.h"
#include "data/RewardData.h"

namespace zen {

class Button;
class Image;
class Label;
class Portrait;
class ResultFighterPanel;
class Sprite;

/// Rates a won story stage, pays its reward, and leads to the map, the same stage again or the next one.
class WinStoryPopup final : public VictoryPopup {
 public:
  static constexpr int kMaxStars = 3;

  /// The stars of the last story win in this run.
  static int MissionStar() { return sMissionStar; }
  /// A star for each third of its health that the player's side has kept or broken into.
  static void CalculateMissionStar();
  static void SaveStoryMode();
  /// Opens the screen. One that can't be built still ends the fight: the stage is saved as won, its plain
  /// reward paid, and the battle left for the map.
  static void Open();

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void OnDestroy() override;

  // These offer the reward first.
  void OnExitClicked() { GoOn(&WinStoryPopup::ToStoryMenu); }
  void OnNextClicked() { GoOn(&WinStoryPopup::NextMission); }
  void OnRebornClicked() { GoOn(&WinStoryPopup::Replay); }

 private:
  using WayOn = void (WinStoryPopup::*)();
  /// The plain reward, and the one for a video.
  enum Area : std::size_t { kPlain, kVideo, kAreaCount };

  /// What one area shows of a reward.
  struct RewardSlots {
    void Describe(Fields& fields);
    void Show(const RewardData& reward, int multiplier) const;

    /// By currency.
    std::array<const Sprite*, 2> Piles{};
    Ref<Image> RewardImage;
    Ref<Portrait> FighterImage;
    Ref<Label> RewardAmount;
  };

  void ShowStars() const;
  /// The reward that the stars earned, if the story can give it.
  static std::optional<RewardData> EarnedReward();
  void ShowReward() const;
  bool OffersVideo() const;
  bool NeedsVideo() const;
  void SetChoosing(bool choosing) override;

  void OnExitButton();
  void GoOn(WayOn wayOn);
  bool TryClaimReward();
  void ChooseNormalReward();
  void ChooseDoubleReward();
  void RunNextAction();

  void ToStoryMenu();
  void Replay();
  void NextMission();

  static inline int sMissionStar = 0;

  Ref<Label> HeadingText;
  Ref<Image> StoryRankImage;
  std::array<const Sprite*, kMaxStars + 1> LevelCompleteRankSprites{};
  std::array<Ref<Object>, kMaxStars> stars;
  /// The player's, then the opponent's.
  std::array<Ref<ResultFighterPanel>, 2> CharacterAvatarObj;
  std::array<Ref<Object>, kAreaCount> RewardArea;
  std::array<RewardSlots, kAreaCount> RewardSlot;
  Ref<Button> ExitButton;
  Ref<Button> AdsButton;
  Ref<Label> TextExitButton;
  Ref<Label> TextAdsButton;
  Ref<Button> ReplayButton;
  Ref<Button> NextButton;

  std::optional<RewardData> mReward;
  OwedRewards::Id mOwedProgress{};
  WayOn mNextAction = &WinStoryPopup::ToStoryMenu;
};

}  // namespace zen
