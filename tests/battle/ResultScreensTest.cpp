/*
 * Plays fights to their end and checks the popups that follow: what a win pays, what a defeat
 * offers, and where each way out leads. Scripts passed to Play act as the player would, while
 * Click presses a button that something else may cover. Results are read from the visible texts,
 * the profile, the stored save and the events sent. The pause screen and the booster popup are
 * checked in the same way.
 */
#include "battle/results/WinStoryPopup.h"
#include "data/DailyTaskManager.h"
#include "data/GlobalInfo.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "platform/device/HeadlessDevice.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class ResultScreensTest : public JourneyTest {
 protected:
  static constexpr int kVersusReward = 60;

  // Stages count from zero. The win popup is left open, so the caller still has to claim the
  // reward and leave.
  void WinStage(int stage) {
    Play(fmt::format("fight STORY 1 -1 {}", stage));
    Win("Popup/WinStoryPopup");
  }

  /// Past whatever covers it, as a second finger in the same frame would be.
  static void Click(const std::string& screen, const std::string& button) {
    // Neither lookup is checked, so the screen must exist and hold a button of that name.
    Object& root = CanvasManager::GetMenu(screen, false)->Self();
    root.FindFirst([&button](const Object& object) { return object.name == button; })->Get<Button>()->Click();
  }
};

TEST_F(ResultScreensTest, ARewardIsPaidOnceHoweverItIsClaimed) {
  OpenMainMenu();
  // In the first round the plain claim comes first, so the later video click must add nothing and
  // 60 is paid. In the second the video comes first and doubles it to 120, which the plain clicks
  // behind it must neither raise nor cut.
  for (const bool videoFirst : {false, true}) {
    const int before = profile.GetSoftCurrency();
    StartFight("VERSUS");
    Win("Popup/WinPopup");
    if (videoFirst) Click("Popup/WinPopup", "ButtonAds");
    for (const char* button : {"ButtonNormal", "ButtonNormal", "ButtonAds"}) Click("Popup/WinPopup", button);
    Play("until Popup/RewardPopup\nwait 1\ntap CloseButton");
    // One more claim after the reward popup has closed, while the win popup may still be there to
    // take it.
    Click("Popup/WinPopup", "ButtonNormal");
    Play("until ChooseFighter\nwait 7");
    EXPECT_THAT(Screens(), ElementsAre("ChooseFighter"));
    EXPECT_EQ(profile.GetSoftCurrency() - before, videoFirst ? 2 * kVersusReward : kVersusReward);
  }

  const int before = profile.GetSoftCurrency();
  WinStage(0);
  // Four ways out pressed with no frame between them: the first settles the claim, so the video
  // and the next stage button must not add to the 40.
  for (const char* button : {"ExitButton", "ExitButton", "AdsButton", "NextButton"})
    Click("Popup/WinStoryPopup", button);
  Collect("StoryModeMenuNew");
  EXPECT_EQ(profile.GetSoftCurrency() - before, 40);
}

TEST_F(ResultScreensTest, AVideoThatDoesNotPayLeavesAWayOut) {
  OpenMainMenu();
  // Tapping the same button after each outcome also proves that a skipped video gives the button
  // back for the failed one.
  const auto failVideos = [this](const std::string& button) {
    for (const char* outcome : {"skip", "fail"}) Play(fmt::format("ads {}\ntap {}\nwait 7", outcome, button));
  };
  StartFight("VERSUS");
  Win("Popup/WinPopup");
  Play("ads none\ntap ButtonAds\nwait 0.5");
  EXPECT_TRUE(Shows("No Reward Ads"));
  Play("tap ButtonOk\nads skip\nwait 2");
  failVideos("ButtonAds");
  // After three videos that paid nothing, the back key still collects the plain reward of 60.
  Play("back");
  Collect("ChooseFighter");
  EXPECT_EQ(profile.GetSoftCurrency(), kVersusReward);

  WinStage(0);
  failVideos("AdsButton");
  EXPECT_TRUE(CanTap("ExitButton"));

  StartFight("VERSUS");
  Lose();
  failVideos("ButtonReborn");
  EXPECT_TRUE(Player().isDead());
  Play("tap ButtonMenu\nuntil ChooseFighter");
}

TEST_F(ResultScreensTest, ClosingTheGameOnAWinScreenKeepsTheWinAndPaysItOnce) {
  // Each script stops at another moment: on the open popup, right after the back key, a second
  // after asking for the video, and right after the exit tap. The unfinished video doubles
  // nothing, so both story moments store 40.
  const struct {
    const char* script;
    int zenie;
    int progress;
  } moments[] = {
      {"fight VERSUS 1 16\nset p2 hp 0\nuntil Popup/WinPopup", kVersusReward, 0},
      {"fight VERSUS 1 16\nset p2 hp 0\nuntil Popup/WinPopup\nback", kVersusReward, 0},
      {"fight STORY 1 -1 0\nset p2 hp 0\nuntil Popup/WinStoryPopup\nwait 1\ntap AdsButton\nwait 1", 40, 1},
      {"fight STORY 1 -1 0\nset p2 hp 0\nuntil Popup/WinStoryPopup\nwait 1\ntap ExitButton", 40, 1},
  };
  for (const auto& moment : moments) {
    EarlierLaunch([&] {
      OpenMainMenu();
      Play(moment.script);
    });
    // The launch that won is over, so the stored save is what counts here.
    EXPECT_EQ(Stored()["SoftCurrency"], moment.zenie) << moment.script;
    EXPECT_EQ(Stored()["StoryModeProgress"], moment.progress) << moment.script;
  }
}

TEST_F(ResultScreensTest, GivingUpBeforeTheVideoHasAnsweredRevivesNobody) {
  StartFight("VERSUS");
  Lose();
  Play("wait 0.5\ntap ButtonReborn\nuntil HouseTrailer");
  ASSERT_TRUE(Eventually([] { return !Driver::IsOpen("HouseTrailer"); }));
  // The trailer has closed but its answer is still on the way, and the second that follows gives
  // it time to arrive. It must not bring back a player who has already given up.
  Click("Popup/LosePopup", "ButtonMenu");
  Seconds(1);
  EXPECT_TRUE(Player().isDead());
  Play("until ChooseFighter");
}

TEST_F(ResultScreensTest, TheTipOfADefeatKeepsClearOfTheControlsTheFightersAndTheTexts) {
  // One height with widths from 4:3 through 16:9 and 2:1 to 7:3, set before the fight starts so
  // that its whole layout is made for that shape.
  for (const Vec2 screen : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1440, 720}, Vec2{1680, 720}}) {
    Screen::SetSize(screen);
    StartFight("VERSUS");
    // Fixed places keep the result from depending on where the fighters happened to stand.
    Play("set p1 x -20\nset p2 x 20");
    Lose();
    Play("wait 5.5");  // the revive window runs out, and YOU LOSE plays over the fight
    ASSERT_TRUE(Driver::IsOpen("Popup/LosePopup"));
    Object& popup = CanvasManager::GetMenu("Popup/LosePopup", false)->Self();
    const Object& tip = *popup.FindFirst([](const Object& object) { return object.name == "Message"; });
    const Rect plate = tip.WorldRect();
    const std::string where = fmt::format("at {}x{}", screen.x, screen.y);

    for (const char* name :
         {"ATK-Button", "KI-Button", "BLOCK-Button", "ULTIMATE-Button", "DASH-Button", "Joystick-0"}) {
      // A control that isn't in the world can't be covered, so it is passed over.
      const Object* control = World::Current().FindByName(name);
      if (control) {
        EXPECT_FALSE(plate.Overlaps(control->WorldRect())) << where << ": " << name;
      }
    }
    const Canvas& canvas = *tip.GetInParent<Canvas>();
    for (BaseCharacter* fighter : {&Player(), &Npc()}) {
      for (const SkeletonAnimation* figure : fighter->Self().GetAllInChildren<SkeletonAnimation>()) {
        const Rect world = figure->Bounds();
        // A figure's bounds are in the fight's world and the plate's are on the canvas, so each
        // corner goes through screen coordinates to become comparable.
        const auto onCanvas = [&](Vec2 p) { return canvas.ScreenToWorld(Camera::Main()->WorldToScreen(p)); };
        EXPECT_FALSE(plate.Overlaps({onCanvas(world.min), onCanvas(world.max)})) << where << ": a fighter";
      }
    }
    for (const Label* label : World::Current().FindAll<Label>()) {
      // The tip's own text sits on the plate and would always overlap it, and an empty label shows
      // nothing to cover.
      if (label->Text().empty() || label->Self().Parent() == &tip) continue;
      EXPECT_FALSE(plate.Overlaps(label->Self().WorldRect())) << where << ": " << label->Text();
    }
    Play("until ChooseFighter");
  }
  // Puts the usual size back so that the last width of the loop isn't left behind.
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(ResultScreensTest, EveryDefeatShowsItsTipAsTheFirstDid) {
  // Where the plate stands while the revive is offered, and then beside the fight, in each defeat.
  std::vector<std::pair<Rect, Rect>> plates;
  for (int defeat = 0; defeat < 2; ++defeat) {
    StartFight("VERSUS");
    Lose();
    Play("wait 0.5");
    ASSERT_TRUE(Shows("You can watch video to reborn\nwith 50% HP!"));
    Object& popup = CanvasManager::GetMenu("Popup/LosePopup", false)->Self();
    const Object& tip = *popup.FindFirst([](const Object& object) { return object.name == "Message"; });
    // Taken by value before the wait, because the tip moves once the offer has run out.
    const Rect offered = tip.WorldRect();
    Play("wait 5");
    plates.emplace_back(offered, tip.WorldRect());
    Play("until ChooseFighter");
  }
  EXPECT_EQ(plates[1].first, plates[0].first) << "the second offer is where the first one's tip went";
  EXPECT_EQ(plates[1].second, plates[0].second);
  // The two equalities above would also hold for a tip that never moves, so this makes sure that
  // two different places were compared.
  EXPECT_NE(plates[0].first, plates[0].second) << "the tip never moved beside the fight";
}

TEST_F(ResultScreensTest, StarsFollowTheHealthKept) {
  StartFight("VERSUS");
  // The pairs straddle two thirds and one third of 1000: 667 is just above 666.7 and earns three
  // stars, 666 earns two, and 334 and 333 part in the same way around 333.3. A single point of
  // health still earns a star, and none earns nothing.
  for (const auto& [health, stars] :
       {std::pair{1000, 3}, {667, 3}, {666, 2}, {334, 2}, {333, 1}, {1, 1}, {0, 0}}) {
    Player().SetHP(health);
    WinStoryPopup::CalculateMissionStar();
    EXPECT_EQ(WinStoryPopup::MissionStar(), stars) << health;
  }
}

TEST_F(ResultScreensTest, AnEarlyChampionJoinsForFreeAndALaterOneForAVideo) {
  OpenMainMenu();
  WinStage(5);
  // This champion needs no video, so the plain exit alone must unlock fighter 5.
  EXPECT_FALSE(CanTap("AdsButton"));
  Play("tap ExitButton");
  Collect("StoryModeMenuNew");
  EXPECT_TRUE(profile.IsUnlockedFighter(5));

  WinStage(5);
  Play("tap ExitButton");
  Collect("StoryModeMenuNew");
  EXPECT_EQ(profile.GetHardCurrency(), 20) << "the stand-in for a champion who is owned";

  WinStage(11);
  Play("tap ExitButton\nuntil StoryModeMenuNew");
  // Leaving without the video keeps fighter 7 locked, yet the win still counts: stage 11 is the
  // twelfth, so progress becomes 12.
  EXPECT_FALSE(profile.IsUnlockedFighter(7));
  EXPECT_EQ(profile.GetStoryModeProgress(), 12);

  // After the last stage there is only the map to go on to.
  WinStage(35);
  Play("tap NextButton\nwait 0.5\ntap ButtonYes");
  Collect("StoryModeMenuNew");
  EXPECT_TRUE(profile.IsUnlockedFighter(26));
}

TEST_F(ResultScreensTest, AnUnsupportedStageRewardStillLeadsOut) {
  Game();
  std::string stages = *Assets::ReadFile("DataTable/ConfigStoryMode.yaml");
  const std::string reward = "_Type: ZENIE, _Amount: 20";
  // The find hits the first such reward, which belongs to stage 1, and the file is replaced before
  // the main menu opens so that the game reads the changed table.
  stages.replace(stages.find(reward), reward.size(), "_Type: CUSTOM, _Amount: 20");
  Assets::AddFile("DataTable/ConfigStoryMode.yaml", stages);
  OpenMainMenu();
  EXPECT_THAT(errors.Take(),
              testing::HasSubstr("the story can't give a CUSTOM reward, so stage 1 gives none"));
  Play("fight STORY 1 -1 0");
  Win("Popup/WinStoryPopup");
  // The problem was reported while the tables loaded, and winning the stage must not report it
  // again.
  EXPECT_EQ(errors.Take(), "");
  EXPECT_TRUE(Shows("EXIT"));
  Play("tap ExitButton\nuntil StoryModeMenuNew");
  EXPECT_EQ(profile.GetStoryModeProgress(), 1);
}

TEST_F(ResultScreensTest, AWinAsksForARatingOrElseOffersTheTrialFighter) {
  // Two wins are on record and no rating has been given, so the win below is the third and brings
  // up the rating popup.
  OpenMainMenu({{"RateStatus", false}, {"WinRecord", 2}});
  StartFight("VERSUS", 4);
  Win("Popup/WinPopup");
  EXPECT_THAT(Screens(), ElementsAre("BattleMenu", "Popup/WinPopup", "Popup/RatePopup"));

  while (DailyTaskManager::I()->CanFreeTry()) DailyTaskManager::I()->UseFreeTry();
  // The loop above has used up the free tries, so a win with the still locked fighter 4 leads to
  // an offer to buy it.
  Play("fight STORY 4 -1 0");
  Win("Popup/BuyFighterPopup");
  Play("tap ButtonNo\nwait 0.5");
  EXPECT_EQ(Screens().back(), "Popup/FighterMessagePopup");
  Play("back");
  EXPECT_FALSE(CanTap("NextButton") || CanTap("ReplayButton")) << "a trial is for one fight";
  // The popup stays open while the fighter is unlocked, so its buttons have to follow the change
  // without being shown again.
  profile.UnlockFighter(4, FighterUnlockReason::ZENIE, "test");
  EXPECT_TRUE(CanTap("NextButton"));
}

TEST_F(ResultScreensTest, TheReviveWindowCountsDownAndSkipShortensIt) {
  StartFight("VERSUS");
  Lose();
  Seconds(0.5);
  EXPECT_TRUE(Shows("4"));
  // Each tap takes a second off the window, so two of them bring the 4 down to 2.
  Play("tap ButtonButtonFastForward\ntap ButtonButtonFastForward");
  EXPECT_TRUE(Shows("2"));
  EXPECT_FALSE(CanTap("ButtonMenu"));
  Seconds(1);
  EXPECT_TRUE(CanTap("ButtonMenu") && CanTap("ButtonReborn"));
  // The wait outlasts what is left of the window. Neither press of back may then cut YOU LOSE
  // short or end the match a second time, which the single END_PLAY below confirms.
  Play("wait 1.5\nback\nwait 0.5\nback");
  EXPECT_TRUE(Shows("YOU LOSE"));
  EXPECT_FALSE(CanTap("ButtonReborn"));
  Play("until ChooseFighter 3");
  EXPECT_EQ(Sent("END_PLAY").size(), 1U);
}

TEST_F(ResultScreensTest, ADefeatSuggestsFightersWithinReach) {
  // The balances decide which fighters are within reach, so changing either can change the names
  // expected below.
  OpenMainMenu({{"SoftCurrency", 600}, {"HardCurrency", 149}});
  StartFight("VERSUS");
  Lose();
  Play("until Popup/SuggestCharacterPopup\nwait 0.5");
  EXPECT_TRUE(Shows("Derura") && Shows("Brannoch") && Shows("Bee"));
  Play("tap PromoItem0/Card/BuyZenie");
  Collect("Popup/SuggestCharacterPopup");
  EXPECT_TRUE(profile.IsUnlockedFighter(4));
  // The price comes from the fighter table, so the check holds when that price changes.
  EXPECT_EQ(profile.GetSoftCurrency(), 600 - ConfigDataManager::Fighter(4).unlock_price);
}

TEST_F(ResultScreensTest, QuittingTheFirstMatchLeadsToTheMainMenu) {
  // With no match on record the coming fight is the player's first, and quitting it leads to the
  // main menu where other versus fights here lead to ChooseFighter.
  OpenMainMenu({{"MatchCount", 0}});
  StartFight("VERSUS");
  Play("back\nwait 0.5\ntap ButtonExit\nuntil MainMenu");
  EXPECT_EQ(profile.CurrentGameMode(), GameMode::STORY);
}

TEST_F(ResultScreensTest, OnlyTheFirstAttemptAtAStageIsReported) {
  OpenMainMenu();
  for (int attempt = 0; attempt < 2; ++attempt) {
    Play("fight STORY 1 -1 2\nback\nwait 0.5\ntap ButtonExit\nuntil StoryModeMenuNew");
  }
  // Both attempts quit the same stage, but ElementsAre accepts only one report of it.
  EXPECT_THAT(Sent("STORY_LEVEL_1STRESULT"), ElementsAre(Json({{"mission", 2}, {"result", "quit"}})));
  EXPECT_EQ(Sent("END_PLAY").back()["EndPlay_result"], "exit");
  EXPECT_EQ(Sent("game_session").size(), 1U);
}

TEST_F(ResultScreensTest, ThePauseScreenSwitchesTheSettings) {
  StartFight();
  Play("tap PauseButton\nwait 0.5\ntap SoundButton0\ntap MusicButton0\ntap VibrationButton0");
  EXPECT_FALSE(profile.GetSoundStatus() || profile.GetMusicStatus() || profile.GetVibrationStatus());
  // A reference, so it follows the device's counter, while the copy below keeps the old value. The
  // cast throws if the current device isn't the headless one.
  const int& impacts = dynamic_cast<HeadlessDevice&>(Device::Current()).impacts;
  const int before = impacts;
  // Switching vibration back on gives one impact at once, as a sample of the setting.
  Play("tap VibrationButton1");
  EXPECT_EQ(impacts, before + 1);
}

TEST_F(ResultScreensTest, TheBoosterPopupUsesStockOrEarnsItByVideo) {
  OpenMainMenu({{"BoosterNum", {2, 0, 0}}});
  // The stock goes from 2, 0, 0 to 1, 2, 0. The first use takes one from stock, the second is
  // earned by a video that leaves 2 over, and the skipped third earns nothing and can be tried
  // again.
  Play(
      "push Popup/BoosterPopup\nwait 0.5\ntap UseButton0\ntap UseButton1\nwait 7\nads skip\ntap "
      "UseButton2\nwait 7");
  EXPECT_TRUE(Shows("Remain: 1") && Shows("Remain: 2") && Shows("Remain: 0"));
  EXPECT_FALSE(CanTap("UseButton0") || CanTap("UseButton1"));
  EXPECT_TRUE(CanTap("UseButton2"));
  Play("back");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
  EXPECT_TRUE(profile.BoosterStatus(BoosterType::POWER) && profile.BoosterStatus(BoosterType::HP));
}

}  // namespace
}  // namespace zen
