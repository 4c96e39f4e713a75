#pragma once

#include <array>
#include <string>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Image;
class Label;
class Portrait;

/// Asks whether to watch a video for a reward; the opener's own callback requests that video.
/// Parameters: title, text, the action for No, the action for Yes.
class AdsMessagePopup final : public BaseUIMenu {
 public:
  static constexpr const char* kDoubleRewardText = "Watch Ads Video to x2 reward!";

  /// Opens it under the usual title, showing that reward.
  static void Offer(std::string text, RewardType type, int amount, Action onNo, Action onYes);

  AdsMessagePopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  /// For a fighter, the amount is its id.
  void SetReward(RewardType type, int amount);

 private:
  void Answer(Action callback);

  Ref<Label> PopupTitleText;
  Ref<Label> ContentText;
  Ref<Button> ButtonNo;
  Ref<Button> ButtonYes;
  Ref<Portrait> FighterImage;
  Ref<Object> CurrencyRows;
  // The plain reward, then the doubled one.
  std::array<Ref<Image>, 2> RewardImage;
  std::array<Ref<Label>, 2> RewardAmount;

  Action mNoCallback;
  Action mYesCallback;
};

}  // namespace zen
