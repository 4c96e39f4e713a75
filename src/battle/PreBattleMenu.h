#pragma once

#include <span>
#include <string>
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
  void Need(Needs& needs) override;
  void OnEnable() override;

  /// The one way into a fight: opens the page for the fight that the game manager's ids name, once a fight
  /// under way has been left. If the page can't be built, the fight is given up, and false returned.
  static bool Open();

 private:
  /// Gives up a fight whose content is broken: tells the player so, and goes back to the screen from
  /// which the fight was started. Nothing has been spent on it.
  static void GiveUp();
  static void RememberScreenBefore();
  static void ShowSide(std::span<const int> fighterIds, const std::vector<Ref<Portrait>>& images,
                       Label& name);
  void OpenMode();
  void ShowStoryReward(int stageId);
  /// The fighters' entrance, which the template's own animation plays.
  static Routine CRShowFighter();
  Routine CRLoadBattleScene();

  /// The time before which the page stays, however fast the scene loads.
  static inline double sForceLoadingTime = -1;
  /// The screen beneath the page when it opened, to go back to; empty if there was none.
  static inline std::string sScreenBefore;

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
