#pragma once

#include <map>

#include "data/RewardData.h"
#include "framework/Singleton.h"
#include "framework/save/SavedComponent.h"

namespace zen {

/// The ids of the daily missions that the game advances.
namespace DailyMission {
inline constexpr int kClaimMissions = 1;
inline constexpr int kPlayTournament = 2;
inline constexpr int kWatchVideos = 3;
inline constexpr int kSpinCasino = 4;
inline constexpr int kPlayVersus = 5;
}  // namespace DailyMission

struct DailyTaskRecord {
  int SAVE_VERSION = 1;
  /// The day of the year of the last reset.
  int CurrentDay = -1;
  /// The number of resets before the last one.
  int PlayedDate = -1;
  std::map<int, int> DailyMissionProgress;
  std::map<int, bool> DailyMissionClaimed;
  int DailyMissionClaimTime = 0;
  int FreeTryUsed = 0;
  int CasinoSpinPerDay = 0;
  /// `CurrentDay` at the last calendar claim.
  int DailyRewardDayChecked = -1;
  /// Also the index of the next calendar entry.
  int DailyRewardClaimedTime = 0;

  void Describe(Fields& fields);
};

/// The daily missions, the reward calendar and the counters that reset when the UTC day changes.
class DailyTaskManager final : public SingletonMono<DailyTaskManager>,
                               public SavedComponent<DailyTaskRecord> {
 public:
  using SaveGameData = DailyTaskRecord;

  static inline Event<> EventOnDailyMissionUpdated;
  static inline Event<> EventDailyRewardUpdated;

  DailyTaskManager() : SavedComponent("dailytask") {}

  void Start() override;
  void OnAllDataLoaded() override;

  /// Any other day of the year than the last one counts as new, an earlier one too.
  void CheckReset();
  void ResetDailyMission();
  double NextResetRemainSeconds() const;
  int PlayedDay() const { return mData.PlayedDate; }

  // Missions. An id that the table doesn't have is logged, except by `GetMissionProgress`, which gives 0.
  void UpdateMissionProgress(int id, int amount);
  int GetMissionProgress(int id) const;
  bool CanClaimMission(int id) const;
  bool IsMissionClaimed(int id) const;
  /// The multiplier applies to currencies only.
  bool ClaimMisson(int id, int multiplier);

  // The calendar.
  bool HasDailyReward() const;
  /// Null once every entry is claimed.
  const RewardData* GetCurrentDailyReward() const;
  /// Pays the next entry, whatever the day: ask `HasDailyReward` first.
  void ClaimDailyReward(int rewardMultiplier);
  int GetDailyRewardClaimedTime() const { return mData.DailyRewardClaimedTime; }
  /// Opens the calendar if a reward is due.
  void CheckDailyReward() const;

  // Today's counters.
  void UseFreeTry() { ++Edit().FreeTryUsed; }
  bool CanFreeTry() const;
  int CasinoSpinPerDay() const { return mData.CasinoSpinPerDay; }
  /// Doesn't mark the record as changed.
  void SetCasinoSpinPerDay(int spins) { mData.CasinoSpinPerDay = spins; }

 private:
  void OnLoaded(SaveRepairs& repairs) override;
  void AddMissingMissions();
  Routine CRCheckReset();

  bool mLoaded = false;
};

}  // namespace zen
