/*
 * Plays the daily gift calendar and the daily missions from the main menu, moving the wall clock
 * to reach later days. Gifts and missions can be claimed plainly or multiplied by watching a
 * video, so the tests set how videos end before they tap, then compare the purse, the last video
 * and the analytics event. After a change of day the main menu has to be entered again before the
 * calendar is opened.
 */
#include "MetaGameTest.h"
#include "data/DailyTaskManager.h"

namespace zen {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class DailyRewardsTest : public MetaGameTest {
 protected:
  static constexpr const char* kMissions = "Popup/DailyTaskPopup";

  static DailyTaskManager& Daily() { return *DailyTaskManager::I(); }
  static int TimesShown(const std::string& text) {
    return static_cast<int>(std::ranges::count(CanvasQuery::Texts(), text));
  }

  void OpenCalendar() { Play("tap PromoBonusButton\nuntil Popup/DailyGiftPopup 1\nwait 0.5"); }
  /// The promo button is chosen anew when the main menu opens.
  void ReenterMainMenu() { Play("tap StartButton\nwait 0.3\nback\nwait 0.3"); }
  /// The day is looked at once a minute.
  void NextDay() {
    Play("clock 86400\nwait 61");
    ReenterMainMenu();
  }
  // ButtonNo declines the video, so the mission pays its plain reward. The mission list must be
  // open already.
  void ClaimPlain(int mission) {
    Play(fmt::format("tap Mission{}/ClaimButton\nwait 0.5\ntap ButtonNo", mission));
    Collect(kMissions);
  }
};

TEST_F(DailyRewardsTest, MidnightBringsTheNextGiftAndNewMissionsButARestartDoesNot) {
  EarlierLaunch([this] {
    OpenMainMenu();
    OpenCalendar();
    Play("back");
    Collect("MainMenu");
    EXPECT_EQ(Balance(), Purse(100, 0));
    Daily().UpdateMissionProgress(DailyMission::kPlayVersus, 2);
  });
  // Still the same day, so the gift stays claimed and the mission keeps its 2 of 3. The 125 s of
  // waiting below carry the clock past midnight and leave time for the look that happens once a
  // minute.
  Relaunch(13h + 59min);
  EXPECT_FALSE(Shows("DAILY GIFT"));
  Play("tap DailyTask\nwait 0.5");
  EXPECT_TRUE(Shows("2/3"));

  Play("wait 125");
  EXPECT_FALSE(Shows("2/3"));
  Play("back\nwait 0.3");
  ReenterMainMenu();
  OpenCalendar();
  EXPECT_EQ(TimesShown("CLAIMED"), 1);
  Watch("ButtonClaimAds");
  Collect("MainMenu");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
  // 100 zenie from the first gift, and the second day's 20 diamonds doubled by the video.
  EXPECT_EQ(Balance(), Purse(100, 2 * 20));
  EXPECT_EQ(LastVideo(), "Popup/DailyGiftPopup x2_DIAMOND");
  EXPECT_EQ(Sent("DAILY_REWARD").back(),
            Json({{"DailyReward_day", 1}, {"DailyReward_reward", "DIAMOND"}, {"DailyReward_detail", 10}}));
}

TEST_F(DailyRewardsTest, AWeekOfGiftsEndsTheCalendar) {
  SetRemoteConfig({{"dailyreward_multiplier", 3}});
  OpenMainMenu();
  // Must come before the calendar opens, so that the last day offers 150 diamonds in place of this
  // fighter.
  profile.UnlockFighter(14, FighterUnlockReason::FREE, "test");

  OpenCalendar();
  EXPECT_TRUE(Shows("CLAIM X3"));
  EXPECT_TRUE(Shows("x150")) << "the last day's fighter is owned";
  // With no video to show, the multiplied claim ends in a message and pays nothing, and the gift
  // stays open for the next try, which pays 3 * 100.
  Play("ads none\ntap ButtonClaimAds\nwait 0.5\ntap ButtonOk\nads complete\nwait 1.5");
  EXPECT_EQ(Balance(), Purse(0, 0));
  Watch("ButtonClaimAds");
  Collect("MainMenu");
  EXPECT_EQ(Balance(), Purse(300, 0));

  NextDay();
  OpenCalendar();
  // A skipped video still claims the gift, but at its plain 20.
  Play("ads skip");
  Watch("ButtonClaimAds");
  Collect("MainMenu");
  EXPECT_EQ(Balance(), Purse(300, 20));

  for (int day = 3; day <= 7; ++day) {
    NextDay();
    OpenCalendar();
    // Day 3 alone has no multiplied claim; the others offer one, though the loop takes each gift
    // plainly.
    EXPECT_EQ(CanTap("ButtonClaimAds"), day != 3) << day;
    Play("tap ButtonClaim");
    Collect("MainMenu");
  }
  EXPECT_TRUE(profile.IsUnlockedFighter(4));
  // The five plain days add 300 and 600 zenie, 50 and 150 diamonds, and fighter 4.
  EXPECT_EQ(Balance(), Purse(300 + 300 + 600, 20 + 50 + 150));
  NextDay();
  EXPECT_FALSE(Shows("DAILY GIFT"));
}

TEST_F(DailyRewardsTest, MissionsAreEarnedClaimedAndRefreshed) {
  OpenMainMenu({{"HardCurrency", 60}});
  EXPECT_FALSE(HasBadge("DailyTask"));
  Play("tap CasinoButton\nwait 0.2\ntap HardCurrencyButton\nwait 6\nback\nwait 0.3\nback\nwait 0.3");
  EXPECT_TRUE(HasBadge("DailyTask"));
  // Read after the ten spins, whose prizes are left to chance here, so that the later sums start
  // from whatever they paid.
  const auto [zenie, diamonds] = Balance();

  Play("tap DailyTask\nwait 0.5");
  EXPECT_TRUE(Shows("3/3"));
  EXPECT_FALSE(CanTap("Mission5/ClaimButton"));
  // Without a video the claim is dropped and the mission can still be claimed, as the second tap
  // shows; that one pays 2 * 60.
  Play(
      "tap Mission4/ClaimButton\nwait 0.5\nads none\ntap ButtonYes\nwait 0.5\ntap ButtonOk\nads "
      "complete\nwait 1.5");
  Play("tap Mission4/ClaimButton\nwait 0.5");
  Watch("ButtonYes");
  Collect(kMissions);
  EXPECT_EQ(LastVideo(), "Popup/DailyTaskPopup x2_ZENIE");
  EXPECT_EQ(Balance(), Purse(zenie + 2 * 60, diamonds));
  EXPECT_TRUE(Shows("CLAIMED"));
  EXPECT_FALSE(HasBadge("DailyTask"));

  Daily().UpdateMissionProgress(DailyMission::kPlayTournament, 2);
  Daily().UpdateMissionProgress(DailyMission::kPlayVersus, 3);
  ClaimPlain(2);
  Play("tap Mission5/ClaimButton\nwait 0.5");
  Watch("ButtonYes");
  Collect(kMissions);
  ClaimPlain(3);
  // Refreshing opens only when the fifth and last mission has been claimed, which happens just
  // below.
  EXPECT_FALSE(CanTap("RefreshTasks"));
  Play("ads none\ntap Mission1/ClaimButton");
  Collect(kMissions);
  EXPECT_EQ(Balance(), Purse(zenie + 120 + 100 + 160, diamonds + 10 + 20));
  EXPECT_EQ(Sent("DAILY_QUEST").back(),
            Json({{"DailyQuest_quest_ID_finish", 1}, {"DailyQuest_number_of_quest", 5}}));

  // A skipped video must not bring new missions; only the completed one resets the progress and
  // the claims.
  Play("ads skip\nwait 1.5");
  Watch("RefreshTasks");
  EXPECT_FALSE(Shows("0/4"));
  Play("ads complete");
  Watch("RefreshTasks");
  EXPECT_EQ(LastVideo(), "Popup/DailyTaskPopup refresh_dailytask");
  EXPECT_TRUE(Shows("0/4"));
  EXPECT_EQ(TimesShown("0/3"), 2);
  EXPECT_EQ(TimesShown("CLAIMED"), 0);
  EXPECT_FALSE(CanTap("RefreshTasks"));
}

}  // namespace
}  // namespace zen
