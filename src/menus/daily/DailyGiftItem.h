/*
 * Declares the calendar tile, which its popup fills through two calls and whose background it
 * styles directly, hence the one public reference.
 */
#pragma once

#include <map>

#include "data/RewardData.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Image;
class Label;
class Portrait;

/// One day of the gift calendar.
class DailyGiftItem final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;

  void ShowReward(const RewardData& reward, Color amountColor);
  /// Days count from 1.
  void ShowDay(int day, bool claimed, bool current);

  Ref<Image> Background;

 private:
  // Keyed by reward type; ShowReward activates the matching group and hides the others.
  std::map<RewardType, Ref<Object>> RewardTypeObject;
  std::map<RewardType, Ref<Label>> RewardAmount;
  Ref<Portrait> FighterImage;
  Ref<Label> ClaimText;
  Ref<Object> ClaimedFade;
  Ref<Object> glowImg;
};

}  // namespace zen
