#pragma once

#include "framework/Singleton.h"
#include "framework/save/SavedComponent.h"
#include "services/remote/RemoteConfigService.h"

namespace zen {

/// The remote values that are needed before the first fetch of a run has answered.
struct RemoteConfigSaveData {
  static constexpr int kDefaultMultiplier = 2;

  void Describe(Fields& fields);

  std::string FighterPrice;
  int DailyRewardMulti = kDefaultMultiplier;
  bool _ShowCharacterInMainMenu = false;
};

/// The tuning that a server may change without a new build. The README lists the keys.
class GameRemoteConfig final
    : public SingletonMono<GameRemoteConfig, Quillon::RemoteService::RemoteConfigService>,
      public SavedComponent<RemoteConfigSaveData> {
 public:
  using SaveGameData = RemoteConfigSaveData;

  GameRemoteConfig() : SavedComponent("remote_config") {}

  void Awake() override { ResetValues(); }
  void OnAllDataLoaded() override { mDataLoaded = true; }

  bool PreBattleAdsFeature() const { return mValues.preBattleAds; }
  std::int64_t MaxTrialPerDay() const { return mValues.maxTrialPerDay; }
  std::int64_t MinVersion() const { return mValues.minVersion; }
  int DailyRewardMultiplier() const { return mValues.dailyRewardMultiplier; }
  bool ShowCharacterInMainMenu() const { return mValues.showCharacterInMainMenu; }
  /// Out of 100000.
  int GetPrebattleAdsRate() const;

  /// Writes "id;price;id;price…" into the fighter table.
  static void UpdateCharacterPrice(const std::string& priceData);

 private:
  struct Values {
    bool preBattleAds = true;
    std::int64_t maxTrialPerDay = 1;
    std::int64_t minVersion = 0;
    int dailyRewardMultiplier = SaveGameData::kDefaultMultiplier;
    bool showCharacterInMainMenu = false;
  };

  void ResetValues();
  void OnLoaded(SaveRepairs& repairs) override;
  void SetupDefaultConfig() override;
  void UpdateGameParams() override;
  Routine CRUpdateGameParams();
  void UpdateSavedValues();
  static Routine CRNewVersionPopup();

  Values mValues;
  std::vector<int> mPrebattleAdsRate{50, 50, 50};
  bool mDataLoaded = false;
};

class GameRemoteConfigSingleton final : public SingletonMono<GameRemoteConfig> {};

}  // namespace zen
