#pragma once

#include <array>
#include <string>

#include "data/GameEnums.h"
#include "framework/popups/MessagePopup.h"

namespace zen {

class Image;
class Label;
class Portrait;

/// Asks whether to watch a video for a reward; the opener's own callback requests that video.
/// Parameters: title, text, the action for No, the action for Yes.
class AdsMessagePopup final : public MessagePopup {
 public:
  static constexpr const char* kDoubleRewardText = "Watch Ads Video to x2 reward!";

  /// Opens it under the usual title, showing that reward.
  static void Offer(std::string text, RewardType type, int amount, Action onNo, Action onYes);

  void Describe(Fields& fields) override;
  void Init(const InitParams& params) override;

  /// For a fighter, the amount is its id.
  void SetReward(RewardType type, int amount);

 private:
  Ref<Portrait> FighterImage;
  Ref<Object> CurrencyRows;
  // The plain reward, then the doubled one.
  std::array<Ref<Image>, 2> RewardImage;
  std::array<Ref<Label>, 2> RewardAmount;
};

}  // namespace zen
