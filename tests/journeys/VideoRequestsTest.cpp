// The ad service knows each video by its location and item, so those names are a contract. The menus' videos
// are checked in their own journeys.

#include "MetaGameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

using VideoRequestsTest = MetaGameTest;

TEST_F(VideoRequestsTest, TheRosterReportsItsVideos) {
  OpenMainMenu();
  // Videos are skipped throughout, since what matters is the request and not its reward.
  Play("ads skip\ntap StartButton\ntap ModeButton1\ntap NextButton\nwait 0.3");
  Watch("BoosterUseButton1");
  EXPECT_EQ(LastVideo(), "ChooseFighter_Booster booster_HP");

  // The buttons count from 0 and the fighters from 1, so Fighter15 is hero 16.
  Play("tap Fighter15\nwait 0.3");
  Watch("BuyButton2");
  EXPECT_EQ(LastVideo(), "Popup/BuyFighterPopup hero_16");
  // The event names the screen under the popup, whereas the video itself is known by the popup's
  // name.
  EXPECT_EQ(Sent("ADS_REWARD_REQUEST").back()["location"], "ChooseFighter");

  Watch("FreeTry_FightButton");
  EXPECT_EQ(LastVideo(), "ChooseFighter trial_16");
  EXPECT_THAT(Sent("TRIAL"), ElementsAre(Json({{"character", 16}}))) << "however the video ends";
}

TEST_F(VideoRequestsTest, TheScreensAroundAFightReportTheirVideos) {
  OpenMainMenu();
  Play("ads skip");
  // A row brings up a screen with its script, watches the video behind one button and gives the
  // location and item expected. The two story rows differ only in the last number of the fight, 0
  // or 11, and that turns the offer from x2_40 into hero_7.
  const struct {
    const char* script;
    const char* button;
    const char* video;
  } requests[] = {
      {"push Popup/BoosterPopup", "UseButton2", "Popup/BoosterPopup booster_KI"},
      {"fight VERSUS 1 16\nset p1 hp 0\nuntil Popup/LosePopup", "ButtonReborn", "Popup/LosePopup reborn"},
      {"fight VERSUS 1 16\nset p2 hp 0\nuntil Popup/WinPopup", "ButtonAds", "Popup/WinPopup x2_ZENIE"},
      {"fight STORY 1 -1 0\nset p2 hp 0\nuntil Popup/WinStoryPopup", "AdsButton",
       "Popup/WinStoryPopup x2_40"},
      {"fight STORY 1 -1 11\nset p2 hp 0\nuntil Popup/WinStoryPopup", "AdsButton",
       "Popup/WinStoryPopup hero_7"},
  };
  // The rows run one after the other in the same game, so a script starts from wherever the row
  // before it ended.
  for (const auto& request : requests) {
    Play(fmt::format("{}\nwait 1", request.script));
    Watch(request.button);
    EXPECT_EQ(LastVideo(), request.video);
  }
}

}  // namespace
}  // namespace zen
