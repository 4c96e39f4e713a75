/*
 * Runs the daily missions, counters and reward calendar against a clock that the tests move. The
 * fixture sets the time before booting, then keeps the manager that the boot created. MoveClock
 * shifts the clock and then lets the game run, because a new day is noticed by a periodic check
 * and not by the shift itself. Payments are read back from the shared profile.
 */
#include "data/DailyTaskManager.h"

#include "data/GlobalInfo.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

using namespace std::chrono;
using namespace DailyMission;

class DailyTaskManagerTest : public ProfileTest {
 protected:
  void SetUp() override {
    // An hour before midnight on the last day of a year, so the first reset also crosses into a
    // new year.
    options.now = sys_days(2026y / 12 / 31) + 23h;
    BootVeteran();
    daily = DailyTaskManager::I();
  }

  /// Long enough for the periodic check to notice.
  void MoveClock(seconds by) { Play(fmt::format("clock {}\nwait 61", by.count())); }

  Ref<DailyTaskManager> daily;
};

TEST_F(DailyTaskManagerTest, AnyChangeOfDayResetsTheMissionsAndCounters) {
  EXPECT_NEAR(daily->NextResetRemainSeconds(), 3600, 1);
  // The moves reach 23:30, then midnight, then 23:30 of the old day again, waits aside. Going back
  // is a change of day too, so it also resets.
  for (const auto& [move, resets] : {std::pair{1800s, false}, {1800s, true}, {-1800s, true}}) {
    daily->UpdateMissionProgress(kPlayVersus, 1);
    daily->UseFreeTry();
    daily->SetCasinoSpinPerDay(4);
    MoveClock(move);
    EXPECT_EQ(daily->GetMissionProgress(kPlayVersus) == 0, resets);
    EXPECT_EQ(daily->CanFreeTry(), resets);
    EXPECT_EQ(daily->CasinoSpinPerDay() == 0, resets);
  }
  EXPECT_EQ(daily->PlayedDay(), 2);
}

TEST_F(DailyTaskManagerTest, AMissionPaysOnceAndCountsTowardTheMissionOfMissions) {
  const ConfigDailyMissionRecord& mission = *ConfigDataManager::configDailyMission->GetRecord(kSpinCasino);
  // One short of the target, so the claim below must fail. The 10 added later overshoot it, which
  // does no harm.
  daily->UpdateMissionProgress(kSpinCasino, mission.target - 1);
  EXPECT_FALSE(daily->ClaimMisson(kSpinCasino, 1));
  daily->UpdateMissionProgress(kSpinCasino, 10);
  EXPECT_TRUE(daily->ClaimMisson(kSpinCasino, 2));
  EXPECT_FALSE(daily->ClaimMisson(kSpinCasino, 2));
  EXPECT_EQ(profile.GetSoftCurrency(), 4 * mission.reward_info._Amount);
  // One successful claim is one step here; the two refused claims add nothing.
  EXPECT_EQ(daily->GetMissionProgress(kClaimMissions), 1);

  // One that the table lacks is left out, and named once however often the game asks for it.
  for (int ask = 0; ask < 3; ++ask) {
    daily->UpdateMissionProgress(77, 1);
    EXPECT_FALSE(daily->ClaimMisson(77, 1));
  }
  // Comparing the whole log shows that six calls left a single line.
  EXPECT_EQ(errors.Take(), "error: DataTable/ConfigDailyMission.yaml has no mission 77, so it is left out\n");
  EXPECT_EQ(daily->GetMissionProgress(77), 0);
}

TEST_F(DailyTaskManagerTest, TheCalendarPaysAnEntryADayAndNeverMultipliesAFighter) {
  const ConfigDailyReward& calendar = GlobalInfo::I()->GetConfigDailyReward();
  // For a fighter entry the amount is the fighter's id. Owning this one beforehand makes the third
  // day pay its alternative.
  const int ownedAlready = calendar.OriginReward[2]._Amount;
  ASSERT_TRUE(profile.UnlockFighter(ownedAlready, FighterUnlockReason::FREE, "here"));

  int expected = 0;
  for (int day = 0; day < calendar.Count(); ++day) {
    ASSERT_TRUE(daily->HasDailyReward()) << day;
    daily->ClaimDailyReward(3);
    EXPECT_FALSE(daily->HasDailyReward());
    // The multiplier applies to the currency of the first six days. The fighter at index 6 adds
    // nothing to the sum.
    if (day < 6) expected += 3 * calendar.AlternativeReward[day].CurrentAmount();
    // Two days pass, yet the next entry is still the following one: a missed day loses nothing.
    MoveClock(48h);
  }
  EXPECT_FALSE(daily->HasDailyReward());
  // With the calendar used up, this claim must leave the sum below unchanged.
  daily->ClaimDailyReward(3);
  EXPECT_EQ(profile.GetSoftCurrency() + profile.GetHardCurrency(), expected);
  EXPECT_THAT(profile.GetUnlockedFighters(),
              testing::UnorderedElementsAre(1, 3, ownedAlready, calendar.OriginReward[6]._Amount));
}

}  // namespace
}  // namespace zen
