// From the main menu through each mode's fights and back, by taps on what is on the screen.

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "engine/ui/Canvas.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Drives the game by scripted taps through every mode and checks what is left behind once the
// player is back in the menus. Each test starts with ChooseMode, which opens the main menu with
// 100 soft and 5 hard currency, and the sums expected later build on those two numbers. From there
// Fight or TournamentMatch starts a battle, the test ends it by a win, a loss or an exit, and
// ExpectBackAt checks that the battle is gone. The save and the sent events are mostly read after
// that return, so they show what the whole trip recorded.
class MainRoadTest : public JourneyTest {
 protected:
  // The values become the digit in the button's name, so their order must follow the buttons:
  // kTournament is 2 and taps ModeButton2.
  enum ModeButton { kStory, kVersus, kTournament, kSurvival, kTraining };

  void ChooseMode(ModeButton mode) {
    OpenMainMenu({{"SoftCurrency", 100}, {"HardCurrency", 5}});
    Play("tap StartButton");
    // The story is chosen already.
    if (mode != kStory) Play(fmt::format("tap ModeButton{}", static_cast<int>(mode)));
    Play("tap NextButton\nwait 0.5");
  }
  void Fight() {
    Play("tap FightButton");
    AwaitFight();
  }
  void TournamentMatch() {
    Play("tap NextButton\nwait 0.5\ntap BoosterPopup/NextButton");
    AwaitFight();
  }
  /// In a survival run, up to the arrival of the next opponent.
  void BeatOpponent() { Play("set p2 hp 0\nwait 1.5"); }

  /// Nothing of the fight is left, and the menus have their camera and their pace back.
  void ExpectBackAt(const std::string& menu) {
    Play("until " + menu);
    // This popup may or may not come up over the menu, so it is closed if open; otherwise the
    // exact list of screens below would not match.
    if (Driver::IsOpen("Popup/SuggestCharacterPopup")) Play("wait 0.5\ntap SuggestCharacterPopup/BackButton");
    EXPECT_THAT(Screens(), ElementsAre(menu));
    EXPECT_FALSE(World::Current().FindScene("Battle"));
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Main");
    const Camera* const camera = CanvasManager::UICanvas()->renderCamera.Get();
    EXPECT_TRUE(camera && camera->IsRunning());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), GlobalInfo::MaxFPS_Menu);
  }
};

TEST_F(MainRoadTest, AVersusWinIsPaidSavedAndReportedInOrder) {
  ChooseMode(kVersus);
  Fight();
  // With the opponent at 100 health the bot can win by real blows within the 90 given to it.
  Play("set p2 hp 100\nbot on\nuntil Popup/WinPopup 90\nbot off\nwait 0.5");
  EXPECT_TRUE(Shows("x60") && Shows("x120"));
  Play("tap ButtonNormal");
  Collect("ChooseFighter");
  ExpectBackAt("ChooseFighter");

  const Json saved = Saved();
  // The normal button pays the single reward, 100 + 60 = 160; the x120 shown beside it is not
  // taken.
  EXPECT_EQ(saved["SoftCurrency"], 160);
  EXPECT_EQ(saved["WinRecord"], 1);
  EXPECT_EQ(saved["MatchCount"], 6);
  EXPECT_THAT(
      EventNames("select_content|.*_PLAY|earn_.*|BATTLE_ACTIONS"),
      ElementsAre("select_content", "START_PLAY", "earn_virtual_currency", "END_PLAY", "BATTLE_ACTIONS"));
  EXPECT_THAT(Sent("earn_virtual_currency").at(0).dump(), testing::HasSubstr("versus_normal"));
  EXPECT_EQ(Sent("END_PLAY").at(0)["EndPlay_result"], "win");
}

TEST_F(MainRoadTest, AVideoRevivesOnceAndTheSecondKnockOutLoses) {
  ChooseMode(kVersus);
  Fight();
  // An opponent at neither full nor half health shows that the revival leaves its health alone,
  // while the player returns with half of the maximum.
  Play("set p2 hp 700");
  Lose();
  Play("wait 0.5\ntap ButtonReborn");
  ASSERT_TRUE(Eventually([] { return !Player().isDead(); }));
  EXPECT_EQ(Player().HP(), Player().maxHP() / 2);
  EXPECT_EQ(Npc().HP(), 700);
  // The second knock-out waits until the fight can be paused again, so that it falls in a resumed
  // fight.
  ASSERT_TRUE(Eventually([] { return CanTap("PauseButton"); }));

  Lose();
  EXPECT_TRUE(Shows("Don't be afraid of losing.\nTry again next time."));
  EXPECT_FALSE(CanTap("ButtonReborn"));
  ExpectBackAt("ChooseFighter");
  EXPECT_EQ(Saved()["SoftCurrency"], 100);
  const Json end = Sent("END_PLAY").at(0);
  EXPECT_EQ(end["EndPlay_result"], "lose");
  EXPECT_EQ(end["EndPlay_revive"], "Yes");
}

TEST_F(MainRoadTest, PausingStopsTheFightAndQuittingLeavesIt) {
  ChooseMode(kVersus);
  Play("tap BoosterUseButton1\nwait 6");
  Fight();
  EXPECT_EQ(Player().maxHP(), 1500);
  Play("wait 1\ntap PauseButton");
  // Taken once the pause is on and compared after more than two seconds and a visit to the help
  // screen, so any movement under either screen would show.
  const Vec2 where = Npc().Position();
  Play("wait 2\ntap ButtonHelp\nwait 0.5");
  EXPECT_TRUE(Shows("ULTIMATE") && Shows("SPACE"));
  Play("back\nwait 0.5");
  EXPECT_EQ(Npc().Position(), where);
  // The first back closed only the help screen; this one closes the pause screen and sets time
  // going again.
  Play("back\nwait 0.5");
  EXPECT_THAT(Screens(), ElementsAre("BattleMenu"));
  EXPECT_EQ(Time::Scale(), 1);

  // During a fight, back opens the pause screen, so the exit button is there to tap.
  Play("back\nwait 0.5\ntap ButtonExit");
  ExpectBackAt("ChooseFighter");
  EXPECT_FALSE(Shows("Enabled")) << "the booster was for that fight only";
  EXPECT_EQ(Sent("END_PLAY").at(0)["EndPlay_result"], "exit");
  Fight();
  EXPECT_EQ(Player().maxHP(), 1000);
}

TEST_F(MainRoadTest, TrainingIsLeftThroughThePauseScreen) {
  ChooseMode(kTraining);
  Fight();
  Play("bot on\nwait 5\nbot off\ntap PauseButton\nwait 0.5\ntap ButtonExit");
  ExpectBackAt("ChooseFighter");
  // A versus win leaves this count at 6, so 5 means that training is not counted as a match.
  EXPECT_EQ(Saved()["MatchCount"], 5);
}

TEST_F(MainRoadTest, ATournamentIsWonAcrossARestart) {
  const auto winTwoRounds = [this] {
    for (int round = 0; round < 2; ++round) {
      TournamentMatch();
      Win("TournamentMenu");
      ExpectBackAt("TournamentMenu");
    }
  };
  EarlierLaunch([&] {
    ChooseMode(kTournament);
    Play("tap FightButton");
    winTwoRounds();
  });
  // No mode button is tapped here: the tournament chosen before the restart must still be the
  // chosen mode, and its menu must open directly.
  Play("until MainMenu\nwait 1\ntap StartButton\ntap NextButton");
  ASSERT_THAT(Screens(), ElementsAre("TournamentMenu"));
  // Rounds count from 0, so two wins put the tournament at round 2.
  EXPECT_EQ(TournamentManager::I()->CurrentRound(), 2);
  winTwoRounds();
  // Winning the last round pays nothing by itself; the 20 diamonds come with the claim, 5 + 20 =
  // 25.
  EXPECT_EQ(profile.GetHardCurrency(), 5);

  Play("tap ClaimButton");
  Collect("GameModeMenu");
  const Json saved = Saved();
  EXPECT_EQ(saved["HardCurrency"], 25);
  EXPECT_EQ(saved["SoftCurrency"], 100);
  EXPECT_EQ(saved["WinRecord"], 4);
}

TEST_F(MainRoadTest, ATournamentEndsByALossOrByAConfirmedQuit) {
  ChooseMode(kTournament);
  Play("tap FightButton");
  TournamentMatch();
  // Declining the question returns to the pause screen with the tournament still running.
  Play("tap PauseButton\nwait 0.5\ntap ButtonExit\nwait 0.5\ntap ButtonNo");
  EXPECT_THAT(Screens(), ElementsAre("BattleMenu", "Popup/PausePopup"));
  EXPECT_FALSE(TournamentManager::I()->IsTournamentEnded());
  Play("tap ButtonExit\nwait 0.5\ntap ButtonYes");
  ExpectBackAt("TournamentMenu");

  Play("tap QuitButton\ntap NextButton\ntap FightButton");
  TournamentMatch();
  Lose();
  ExpectBackAt("TournamentMenu");
  Play("tap QuitButton");
  // Neither the quit nor the loss changes the diamonds.
  EXPECT_EQ(Saved()["HardCurrency"], 5);
}

TEST_F(MainRoadTest, ASurvivalRunPaysByTheOpponentsBeaten) {
  ChooseMode(kSurvival);
  int balance = 100;
  // The mode's reward is 50.
  for (const auto& [beaten, pays] : {std::pair{0, 0}, {1, 25}, {2, 100}, {3, 200}}) {
    SCOPED_TRACE(beaten);
    Fight();
    for (int i = 0; i < beaten; ++i) BeatOpponent();
    // The third win ends the run by itself, so only shorter runs need a loss to finish.
    if (beaten < 3) Lose();
    if (pays > 0) {
      Play("until Popup/WinPopup\nwait 0.5\ntap ButtonNormal");
      Collect("ChooseFighter");
    }
    ExpectBackAt("ChooseFighter");
    // The runs share one save, so the balance carries over: 100, 125, 225, then 425.
    balance += pays;
    EXPECT_EQ(Saved()["SoftCurrency"], balance);
  }
}

TEST_F(MainRoadTest, StoryStagesAreWonWithStarsAndLeadOnToOneAnother) {
  ChooseMode(kStory);
  Play("tap NextButton");
  Fight();
  Play("set p1 hp 500");
  Win("Popup/WinStoryPopup");
  Play("tap AdsButton");
  Collect("StoryModeMenuNew");
  ExpectBackAt("StoryModeMenuNew");
  EXPECT_EQ(Sent("END_PLAY").at(0)["EndPlay_stars"], 2);

  // The second stage: once with full health, once more with little, and then straight on to the third, with
  // the booster that it began with kept throughout.
  Play("wait 0.5\ntap NextButton");
  Fight();
  GameData::I()->GainBooster(BoosterType::HP, 1);
  GameData::I()->UseBooster(BoosterType::HP);
  // Each pass wins the fight already under way and its button starts the next one: the first pass
  // leads to the replay against the same opponent, 4, and the second to the third stage against
  // 19.
  for (const auto& [health, wayOn] : {std::pair{1000, "ReplayButton"}, {100, "NextButton"}}) {
    EXPECT_EQ(Npc().CharacterId(), 4);
    Play(fmt::format("set p1 hp {}", health));
    Win("Popup/WinStoryPopup");
    Play(fmt::format("tap {}\nwait 0.5\ntap ButtonNo", wayOn));
    Collect("PreBattle");
    AwaitFight();
    EXPECT_THAT(Screens(), ElementsAre("BattleMenu"));
    EXPECT_TRUE(GameData::I()->BoosterStatus(BoosterType::HP)) << wayOn;
  }
  EXPECT_EQ(Npc().CharacterId(), 19);
  Lose();
  ExpectBackAt("StoryModeMenuNew");

  const Json saved = Saved();
  // The first stage's 40 is doubled by the video, and the second stage pays 50 both times: 100 +
  // 80 + 50 + 50 = 280.
  EXPECT_EQ(saved["SoftCurrency"], 100 + 2 * 40 + 50 + 50);
  EXPECT_EQ(saved["StoryModeProgress"], 2);
  const auto ranks = saved["StoryModeCompleteRank"].get<std::vector<int>>();
  // The replay won at 100 health doesn't lower the 3 stars earned at full health, and the lost
  // third stage stays at 0.
  EXPECT_THAT(std::span(ranks).first(3), ElementsAre(2, 3, 0));
  EXPECT_EQ(Sent("STORY_LEVEL_1STWIN").size(), 2U);
  Strings firstResults;
  for (const Json& event : Sent("STORY_LEVEL_1STRESULT")) firstResults.push_back(event["result"]);
  // One result for each stage: the replay of the second adds none.
  EXPECT_THAT(firstResults, ElementsAre("win", "win", "lose"));
}

}  // namespace
}  // namespace zen
