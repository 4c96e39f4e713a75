/*
 * Tracks daily missions, the reward calendar and the day's counters, and starts them afresh when
 * the server's day changes. Once the save is loaded, CheckReset runs at once and then every minute
 * from a routine; a new day clears the missions and refills them from the table. Progress reported
 * by the game makes a mission claimable, and claims pay out through GameData and raise the events.
 * Changes go through Edit, which marks the record as changed, or follow a call to it.
 */
#include "data/DailyTaskManager.h"

#include <limits>
#include <set>

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "framework/TimeServer.h"
#include "framework/ui/CanvasManager.h"
#include "services/analytics/GameTracking.h"
#include "services/remote/GameRemoteConfig.h"

namespace zen {
namespace {

constexpr float kResetCheckPeriod = 60;

const ConfigDailyMissionRecord* FindMission(int id) {
  const ConfigDailyMissionRecord* const mission = ConfigDataManager::configDailyMission->GetRecord(id);
  // Asked for at every fight and claim, so each missing one is named once.
  static std::set<int> missing;
  if (!mission && missing.insert(id).second)
    Log::Error("DataTable/ConfigDailyMission.yaml has no mission {}, so it is left out", id);
  return mission;
}

// For a fighter the amount is the fighter's id, which ClaimReward unlocks, so multiplying it would
// give another fighter.
int AmountOf(const RewardData& reward, int multiplier) {
  if (reward.IsFighter()) return reward.CurrentAmount();
  // The calendar's multiplier comes from a server.
  const std::int64_t amount = std::int64_t{reward.CurrentAmount()} * multiplier;
  // The product is made in 64 bits and then clamped: 2,000,000,000 times 2 becomes 2,147,483,647
  // instead of overflowing, and a negative multiplier gives 0.
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

ZEN_REGISTER(DailyTaskManager);

void DailyTaskRecord::Describe(Fields& fields) {
  fields("SAVE_VERSION", SAVE_VERSION);
  fields("CurrentDay", CurrentDay);
  fields("PlayedDate", PlayedDate);
  fields("DailyMissionProgress", DailyMissionProgress);
  fields("DailyMissionClaimed", DailyMissionClaimed);
  fields("DailyMissionClaimTime", DailyMissionClaimTime);
  fields("FreeTryUsed", FreeTryUsed);
  fields("CasinoSpinPerDay", CasinoSpinPerDay);
  fields("DailyRewardDayChecked", DailyRewardDayChecked);
  fields("DailyRewardClaimedTime", DailyRewardClaimedTime);
}

void DailyTaskManager::OnLoaded(SaveRepairs& repairs) {
  // -1 is allowed, because it is the value before the first reset.
  repairs.Clamp("PlayedDate", mData.PlayedDate, -1, SaveRepairs::kMaxCount);
  repairs.ClampCount("DailyMissionClaimTime", mData.DailyMissionClaimTime);
  repairs.ClampCount("FreeTryUsed", mData.FreeTryUsed);
  repairs.ClampCount("CasinoSpinPerDay", mData.CasinoSpinPerDay);
  repairs.ClampCount("DailyRewardClaimedTime", mData.DailyRewardClaimedTime);
  for (auto& [id, progress] : mData.DailyMissionProgress)
    repairs.ClampCount("DailyMissionProgress", progress);
  AddMissingMissions();
}

// Gives each mission in the table a row in both maps. `try_emplace` leaves existing rows alone, so
// a loaded save keeps its progress and gains just the missions it lacks.
void DailyTaskManager::AddMissingMissions() {
  DailyTaskRecord& record = Edit();
  for (const ConfigDailyMissionRecord& mission : ConfigDataManager::configDailyMission->records) {
    record.DailyMissionProgress.try_emplace(mission.id, 0);
    record.DailyMissionClaimed.try_emplace(mission.id, false);
  }
}

void DailyTaskManager::Start() {
  // The clock that a new day is read from is placed in the scene by hand.
  if (!TimeServer::IsInstanceValid()) {
    return Log::Error("scenes/{}.yaml: no object has a TimeServer, so the daily tasks never start a new day",
                      Self().GetScene().Name());
  }
  StartRoutine(CRCheckReset());
}

// Checks at once, so that a new day needn't wait for the routine. If the server's time isn't known
// yet, the check does nothing and the routine makes it later.
void DailyTaskManager::OnAllDataLoaded() {
  mLoaded = true;
  CheckReset();
}

// Waits for both the save and the server's time. A reset before the load would work on the default
// record, whose CurrentDay of -1 matches no day.
Routine DailyTaskManager::CRCheckReset() {
  while (!mLoaded || !TimeServer::I()->IsServerTime()) co_await NextFrame();
  while (true) {
    CheckReset();
    co_await Wait(kResetCheckPeriod);
  }
}

void DailyTaskManager::CheckReset() {
  // The device's own clock doesn't start a new day; without the server's time everything stays as
  // it is.
  if (!TimeServer::IsInstanceValid() || !TimeServer::I()->IsServerTime()) return;
  const int today = Utility::DayOfYear(TimeServer::I()->CurrentDateTime());
  // Compared for equality, so the turn of the year works: after day 365, day 1 is a new day.
  if (today == mData.CurrentDay) return;
  DailyTaskRecord& record = Edit();
  record.CurrentDay = today;
  // From -1, the first reset gives 0 and the next one 1.
  ++record.PlayedDate;
  // The calendar's DailyRewardClaimedTime isn't among the resets, since it is the player's place
  // in the calendar and carries over from day to day.
  record.FreeTryUsed = 0;
  record.CasinoSpinPerDay = 0;
  ResetDailyMission();
}

// Writes to mData directly; the Edit in AddMissingMissions marks the change. The event comes last,
// so that listeners find the new rows.
void DailyTaskManager::ResetDailyMission() {
  mData.DailyMissionProgress.clear();
  mData.DailyMissionClaimed.clear();
  mData.DailyMissionClaimTime = 0;
  AddMissingMissions();
  EventOnDailyMissionUpdated.Raise();
}

double DailyTaskManager::NextResetRemainSeconds() const {
  // One reading of the clock, since midnight might fall between two.
  const DateTime now = Utility::GetCurrentTime();
  // At 18:00 this is six hours ahead, 21,600 seconds. At midnight exactly it is the next midnight,
  // a full day away.
  const auto midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
  return std::chrono::duration<double>(midnight - now).count();
}

void DailyTaskManager::UpdateMissionProgress(int id, int amount) {
  if (!FindMission(id)) return;
  Utility::AddSaturating(Edit().DailyMissionProgress[id], amount);
  // Raised at each advance while the mission can be claimed. Progress that falls short of the
  // target raises nothing.
  if (CanClaimMission(id)) EventOnDailyMissionUpdated.Raise();
}

int DailyTaskManager::GetMissionProgress(int id) const {
  // Looked up without `[]`, which would add a row and can't be used in a const method.
  return mData.DailyMissionProgress.contains(id) ? mData.DailyMissionProgress.at(id) : 0;
}

bool DailyTaskManager::CanClaimMission(int id) const {
  const ConfigDailyMissionRecord* const mission = FindMission(id);
  return mission && !IsMissionClaimed(id) && GetMissionProgress(id) >= mission->target;
}

bool DailyTaskManager::IsMissionClaimed(int id) const {
  return FindMission(id) && mData.DailyMissionClaimed.contains(id) && mData.DailyMissionClaimed.at(id);
}

bool DailyTaskManager::ClaimMisson(int id, int multiplier) {
  if (!CanClaimMission(id)) return false;
  const RewardData& reward = FindMission(id)->reward_info;
  GameData::I()->ClaimReward(reward._Type, AmountOf(reward, multiplier),
                             multiplier < 2 ? "dailytask_normal" : "dailytask_ads",
                             GlobalInfo::UIPopupDailyTask,
                             /*hasPopup=*/true);
  // Marked before the claim itself counts as progress below. If the claimed mission is
  // kClaimMissions, that progress then can't make it claimable again.
  Edit().DailyMissionClaimed[id] = true;
  ++mData.DailyMissionClaimTime;
  GameTracking::TrackDailyMission(id, mData.DailyMissionClaimTime);
  UpdateMissionProgress(DailyMission::kClaimMissions, 1);
  EventOnDailyMissionUpdated.Raise();
  return true;
}

bool DailyTaskManager::HasDailyReward() const {
  const ConfigDailyReward* const calendar = GlobalInfo::I()->DailyRewards();
  // With 7 entries, 6 claims leave the last one and 7 leave none. The day check holds the next
  // entry back until CheckReset has moved CurrentDay on.
  return calendar && mData.DailyRewardClaimedTime < calendar->Count() &&
         mData.CurrentDay != mData.DailyRewardDayChecked;
}

const RewardData* DailyTaskManager::GetCurrentDailyReward() const {
  const ConfigDailyReward* const calendar = GlobalInfo::I()->DailyRewards();
  const int next = mData.DailyRewardClaimedTime;
  return calendar && next < calendar->Count() ? &calendar->RewardAt(next) : nullptr;
}

void DailyTaskManager::ClaimDailyReward(int rewardMultiplier) {
  const RewardData* const reward = GetCurrentDailyReward();
  if (!reward) return;
  // For currencies the change event isn't raised here, as delayUpdateCurrency is set; the new
  // balance is stored all the same.
  GameData::I()->ClaimReward(reward->_Type, AmountOf(*reward, rewardMultiplier),
                             rewardMultiplier < 2 ? "dailyreward_normal" : "dailyreward_ads",
                             GlobalInfo::UIPopupDailyGift, /*hasPopup=*/true, nullptr,
                             /*delayUpdateCurrency=*/!reward->IsFighter());
  // Tracked before the count goes up, so the first entry is reported as 0, and with OriginAmount
  // rather than the multiplied sum.
  GameTracking::TrackDailyReward(mData.DailyRewardClaimedTime, std::string(EnumName(reward->_Type)),
                                 reward->OriginAmount());
  ++Edit().DailyRewardClaimedTime;
  // From here HasDailyReward is false until the next reset.
  mData.DailyRewardDayChecked = mData.CurrentDay;
  EventDailyRewardUpdated.Raise();
}

void DailyTaskManager::CheckDailyReward() const {
  if (HasDailyReward() && !CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupDailyGift)) {
    CanvasManager::Open(GlobalInfo::UIPopupDailyGift);
  }
}

bool DailyTaskManager::CanFreeTry() const {
  // With a limit of 3, the counts 0, 1 and 2 allow another try.
  return mData.FreeTryUsed < GameRemoteConfig::I()->MaxTrialPerDay();
}

}  // namespace zen
