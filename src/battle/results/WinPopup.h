#pragma once

#include <array>
#include <vector>

#include "battle/results/VictoryPopup.h"

namespace zen {

class Button;
class Image;
class Label;
class SkeletonAnimation;

/// Pays a win outside the story, and a survival run that beat anybody. A tournament's win only passes
/// through.
class WinPopup final : public VictoryPopup {
 public:
  static int GetZenieReward_Survival();
  /// Opens the screen. One that can't be built still ends the fight: the win is booked, its plain reward
  /// paid, and the battle left.
  static void Open();

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  void ShowAds();
  void ToMainMenu();

 private:
  void ShowOutcome() const;
  void ShowChoice() const;
  void ClaimNormal();

  Ref<SkeletonAnimation> Winner;
  Ref<Label> HeadingText;
  Ref<Label> OutcomeText;
  /// The pile of the doubled reward, for each of the two currencies.
  std::array<Ref<Image>, 2> AdsRewardImage;
  Ref<Button> ButtonAds;
  Ref<Button> ButtonNormal;
  /// Leaves without the reward.
  Ref<Button> ButtonSkip;
  /// For a reward that only a video gives, which no mode has.
  Ref<Button> ButtonRequireAds;
  std::vector<Ref<Image>> RewardIcon;
  Ref<Label> NormalRewardText;
  Ref<Label> AdsRewardText;
  Ref<Label> ContentText;

  RewardType mRewardType{};
  int mRewardAmount = 0;
};

}  // namespace zen
