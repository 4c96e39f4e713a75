#pragma once

#include <span>
#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Image;
class Label;
class Portrait;

/// The versus page. It settles who fights whom, books the fight, and covers the loading of "Battle".
class PreBattleMenu final : public BaseUIMenu {
 public:
  PreBattleMenu() : BaseUIMenu(eUILayer::AlwaysOnTop) {}

  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  static void ShowSide(std::span<const int> fighterIds, const std::vector<Ref<Portrait>>& images,
                       Label& name);
  void OpenMode();
  void ShowStoryReward(int stageId);
  /// The fighters' entrance, which the template's own animation plays.
  static Routine CRShowFighter();
  Routine CRLoadBattleScene();

  /// The time before which the page stays, however fast the scene loads.
  static inline double sForceLoadingTime = -1;

  std::vector<Ref<Portrait>> P1Image;
  std::vector<Ref<Portrait>> P2Image;
  Ref<Label> p1Name;
  Ref<Label> p2Name;
  Ref<Label> MapLevelText;
  // By `RewardType`.
  std::vector<Ref<Object>> RewardObject;
  std::vector<Ref<Label>> RewardAmount;
  /// The face of a fighter reward.
  Ref<Portrait> RewardImage;
  /// Hides the page on the way into the tutorial fight.
  Ref<Image> blackScreen;
};

}  // namespace zen
