#pragma once

#include "data/GameEnums.h"
#include "framework/save/SavedComponent.h"
#include "services/analytics/TrackingManager.h"

namespace zen {

/// Read and written back as it is.
struct TrackingSaveData {
  void Describe(Fields& fields);

  int InterstitialViewed = 0;
  int RewardedVideoViewed = 0;
  int BannerClicked = 0;
  int InterstitialClicked = 0;
  int RewardedVideoClicked = 0;
};

/// The game's own events. Their names and keys are a contract with the analytics service, spelling included.
class GameTracking final : public TrackingManager, public SavedComponent<TrackingSaveData> {
 public:
  using SaveData = TrackingSaveData;

  // What a rewarded video pays for.
  static constexpr const char* kItemDouble = "x2_";
  static constexpr const char* kItemHero = "hero_";
  static constexpr const char* kItemTrial = "trial_";
  static constexpr const char* kItemBooster = "booster_";
  static constexpr const char* kItemReborn = "reborn";
  static constexpr const char* kItemRefreshMissions = "refresh_dailytask";

  GameTracking() : SavedComponent("tracking") {}

  static GameTracking* I() { return &dynamic_cast<GameTracking&>(*TrackingManager::I()); }

  static void TrackPlayMode();
  // These three read the battle manager, so they come before the battle scene is unloaded.
  static void TrackWinMode();
  static void TrackLoseMode();
  static void TrackExitMode();
  static void TrackUnlockFighter(int fighterID, FighterUnlockReason reason, const std::string& location);
  static void TrackTrialChar(int fighterID);
  static void TrackStoryModeProgress(int progress);
  static void TrackStoryModeFirstWinAtLevel(int missionId);
  static void TrackStoryModeLevelFirstPlayResult(int missionId, const std::string& resultStatus);
  static void TrackDailyReward(int day, std::string_view rewardType, int rewardNumber);
  static void TrackDailyMission(int id, int num);
  static void TrackGameSession();
  /// `spinType` is the name of a `CasinoMenu::SpinType`.
  static void TrackCasino(std::string_view spinType, int num, std::string_view rewardType, int rewardNumber);
  static void SkipTutorial(std::string_view tutorialName, int step);
  static void TrackUITutorial(int step, const std::string& status);
  static void TrackLunchFromLocalPush(eLocalNotificationType fromType);
  static void EnterPolicy();
  static void ExitPolicy();

  std::string AttributionKey() const override;
  std::string AttributionAppId() const override;
  void TrackMenuActiveTime(const std::string& menuName, float time,
                           EventParams additionalParams = {}) override;
  void TrackEarnVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                EventParams additionalParams = {}) override;
  void TrackSpendVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                 EventParams additionalParams = {}) override;
};

}  // namespace zen
