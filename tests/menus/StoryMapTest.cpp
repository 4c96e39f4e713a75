/*
 * Opens the story map at a chosen progress and checks its pages, the stages that may be entered
 * and the bar of star bonuses. OpenAt writes progress and stars to the profile before it taps
 * through to the map, so the page is built from them. Missions count from 0 in the code and from 1
 * on the labels.
 */
#include "data/GlobalInfo.h"
#include "data/config/ConfigRewards.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuTest.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class StoryMapTest : public MenuTest {
 protected:
  /// With three stars on each stage won.
  void OpenAt(int progress) {
    // Progress is the mission to play next; those before it are won. OpenAt(7) wins missions 0 to
    // 6, which makes 21 stars.
    Profile().SetStoryModeProgress(progress);
    for (int stage = 0; stage < progress; ++stage) Profile().SetStoryMissionRank(stage, 3);
    Play("tap StartButton\ntap NextButton\nwait 1");
  }

  void Claim() {
    Play("tap SpecialRewardClaimButton");
    // The reward popup would keep the next claim from being tapped.
    CanvasManager::PopAllLayer(eUILayer::Popup);
  }

  static std::string AmountIn(const std::string& slot) {
    return OnPage(slot).FindChild("Amount")->Get<Label>()->Text();
  }
};

TEST_F(StoryMapTest, ItOpensOnTheCurrentPageAndOnlyReachedStagesOpen) {
  OpenAt(13);
  EXPECT_THAT(Texts(), Contains(StartsWith("CHAMPION 3: ")));
  // The third page starts at mission 12, shown as stage 13 with its 3 stars. Items2 is therefore
  // mission 14, one past the current 13, and its tap does nothing.
  EXPECT_EQ(ButtonText("Items0"), "STAGE 13 3");
  EXPECT_TRUE(Shows("BOSS"));
  Play("tap Items2");
  EXPECT_THAT(Screens(), ElementsAre("StoryModeMenuNew"));

  // The dot goes to the first page, the left arrow can go no further, and the right arrow leads to
  // the second. That page starts at mission 6, so Items2 is mission 8.
  Play("tap ImgDots0\ntap LeftArrow\ntap RightArrow\nwait 1");
  EXPECT_FALSE(Shows("BOSS"));
  Play("tap Items2");
  EXPECT_THAT(Screens(), ElementsAre("ChooseFighter"));
  EXPECT_EQ(StoryModeMenuNew::CurrentMission->MissionID, 8);
  // Next goes by the progress, not by the stage tapped last.
  Play("back\ntap NextButton");
  EXPECT_EQ(StoryModeMenuNew::CurrentMission->MissionID, 13);
}

TEST_F(StoryMapTest, WithEveryStageWonThereIsNoRewardLineAndNextReplaysTheLast) {
  OpenAt(GlobalInfo::MaxStoryMission);
  Play("tap RightArrow");
  EXPECT_THAT(Texts(), Contains(StartsWith("CHAMPION 6: ")));
  EXPECT_FALSE(Shows("REWARD"));
  for (int bonus = 0; bonus < GlobalInfo::I()->GetConfigStoryBonus().Count(); ++bonus) Claim();
  EXPECT_FALSE(ButtonText("SpecialRewardClaimButton"));
  Play("tap NextButton");
  // Progress now equals the number of missions, one past the last valid index, so Next falls back
  // to the mission before it.
  EXPECT_EQ(StoryModeMenuNew::CurrentMission->MissionID, GlobalInfo::MaxStoryMission - 1);
}

TEST_F(StoryMapTest, TheBonusBarFillsAgainstTheGroupThatItShows) {
  const ConfigStoryBonus& bonuses = GlobalInfo::I()->GetConfigStoryBonus();
  // The test relies on a fighter as the third reward of both groups of three, at indices 2 and 5,
  // and stops here if the data changes.
  ASSERT_TRUE(bonuses.OriginReward[2].IsFighter() && bonuses.OriginReward[5].IsFighter());
  // For a fighter reward the amount is the fighter's id. Owning this one beforehand makes the
  // second group show its alternative.
  Profile().UnlockFighter(bonuses.OriginReward[5].CurrentAmount(), FighterUnlockReason::FREE, "");
  OpenAt(7);
  EXPECT_EQ(AmountIn("Bonus2"), "");
  // Claims the whole first group, which moves the bar on to bonuses 3 to 5.
  for (int bonus = 0; bonus < 3; ++bonus) Claim();

  EXPECT_FALSE(ButtonText("SpecialRewardClaimButton"));
  // Seven stages give 21 stars, measured against the last bonus of the group in view: a
  // requirement of 42 would fill half.
  EXPECT_FLOAT_EQ(OnPage("Fill").Get<Image>()->fillAmount,
                  21.F / static_cast<float>(bonuses.StarRequirement[5]));
  EXPECT_EQ(AmountIn("Bonus2"), fmt::format("+{}", bonuses.AlternativeReward[5].CurrentAmount()));
}

TEST_F(StoryMapTest, TheComingSoonNoticeCoversTheMapUntilItsButtonOrTheBackKeyClosesIt) {
  OpenAt(2);
  for (const char* close : {"tap BackButton", "back"}) {
    SCOPED_TRACE(close);
    Play(fmt::format("push {}\nwait 0.5", GlobalInfo::UIPopupLevelLocked));
    EXPECT_THAT(Screens(), ElementsAre("StoryModeMenuNew", GlobalInfo::UIPopupLevelLocked));
    EXPECT_TRUE(Shows("COMING SOON"));
    // The button is still on the map, but the notice keeps it from being pressed.
    EXPECT_EQ(ButtonText("NextButton"), std::nullopt);
    Play(fmt::format("{}\nwait 0.5", close));
    EXPECT_THAT(Screens(), ElementsAre("StoryModeMenuNew"));
    EXPECT_TRUE(ButtonText("NextButton"));
  }
  EXPECT_EQ(errors.Take(), "");
}

}  // namespace
}  // namespace zen
