/*
 * Checks the launch and what the game keeps running around its screens: where a new or returning
 * player lands, when the save is written, when a session ends and how the canvas fits the screen.
 * Tests prepare a save, boot the game on it and let scripted time pass. The last part cuts the
 * launch short at chosen steps and expects one clear failure in place of a game that hangs.
 */
#include "boot/GameManager.h"

#include "data/DailyTaskManager.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/CanvasManager.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using GameManagerTest = ProfileTest;

TEST_F(GameManagerTest, AReturningPlayerSeesTheCoverAndThenTheMainMenu) {
  // The save has to be on disk before the first Play starts the game, which loads it during the
  // launch.
  SaveCodec::WriteFile(SavePath(), SaveCodec::Encode({{"SaveGameData", Veteran()}}));
  Play("until FlashScreen");
  Boot();
  // The main menu arrives between 0.4 and 0.55 seconds after Boot, and until then no screen is
  // listed.
  Play("wait 0.4");
  EXPECT_THAT(Driver::Screens(), ElementsAre());
  Play("wait 0.15");
  EXPECT_THAT(Driver::Screens(), ElementsAre("MainMenu"));
  EXPECT_FALSE(GameManager::NeedUpdateAdThread);
}

TEST_F(GameManagerTest, WhoeverHasNotFinishedTheTutorialFightIsSentIntoItBehindTheCover) {
  // The saved choice of fighter 3 must give way: the tutorial fight is always 1 against 16.
  BootVeteran({{"FightTutorialStep", 0}, {"LastSelectFighters", {3}}, {"CurrentGameMode", 0}});
  Play("until PreBattle 1");
  const Ref<BaseUIMenu> cover = CanvasManager::IsSpecificUIShown("FlashScreen");
  // The last child of its parent is drawn over the others, so the cover hides the screen that
  // opens behind it.
  EXPECT_EQ(cover->Self().SiblingIndex(), cover->Self().Parent()->ChildCount() - 1);
  EXPECT_THAT(GameManager::I()->P1FighterID, ElementsAre(1));
  EXPECT_THAT(GameManager::I()->P2FighterID, ElementsAre(16));
  EXPECT_EQ(profile.CurrentGameMode(), GameMode::STORY);
  EXPECT_TRUE(GameManager::NeedUpdateAdThread);
}

TEST_F(GameManagerTest, EverythingSurvivesARestart) {
  // This launch is closed before the checks below, so they can only see what reached the save.
  EarlierLaunch([this] {
    BootVeteran();
    profile.AddHardCurrency(70, "test");
    profile.UnlockFighter(12, FighterUnlockReason::DIAMOND, "here");
    profile.PurchasePackage("pack");
    profile.UseFreeZenie(600);
    DailyTaskManager::I()->UpdateMissionProgress(DailyMission::kPlayVersus, 2);
    TournamentManager::I()->EnterTournament({12});
    TournamentManager::I()->OnMatchResult(true);
  });
  std::vector<std::string> keys;
  for (const auto& [key, record] : SaveCodec::Decode(SaveCodec::ReadFile(SavePath()))) keys.push_back(key);
  // ElementsAre fixes the order of the records as well as their names.
  EXPECT_THAT(keys,
              ElementsAre("ads", "tournament", "dailytask", "tracking", "SaveGameData", "remote_config"));
  EXPECT_EQ(Stored()["PurchaseData"].dump(), R"({"_keys":["pack"],"_values":[1]})");
  EXPECT_EQ(Stored()["CharacterProgress"].back().dump(), R"({"_Id":12,"_CurrentLevel":1,"_CurrentPiece":0})");

  Boot();
  EXPECT_EQ(profile.GetHardCurrency(), 70);
  EXPECT_TRUE(profile.IsUnlockedFighter(12));
  // The second of tolerance allows for the time that passes between the two launches.
  EXPECT_NEAR(Utility::SecondsUntil(profile.NextFreeZenieTime()), 600, 1);
  EXPECT_EQ(DailyTaskManager::I()->GetMissionProgress(DailyMission::kPlayVersus), 2);
  EXPECT_EQ(TournamentManager::I()->GetRoundFighters(TournamentManager::I()->CurrentRound()).size(), 8);
  // A kept copy would mean that the game took its own save for a damaged one.
  EXPECT_THAT(SaveCodec::KeptFiles(DataFolder()), ElementsAre());
}

TEST_F(GameManagerTest, SavesEveryFiveSecondsOncePerInterruptionAndOnQuitting) {
  BootVeteran();
  World& world = Game().GetWorld();
  // The win makes the stored record out of date, so the two counts agree again only if the
  // happening wrote the save.
  const auto isSavedBy = [this](const Action& happening) {
    profile.WinBattle();
    happening();
    return Stored()["WinRecord"] == profile.GetWinCount();
  };
  // Stays just short of five seconds, and the 0.4 below brings the total to 5.2, past the mark.
  EXPECT_FALSE(isSavedBy([&] { Play("wait 4.8"); }));
  EXPECT_TRUE(isSavedBy([&] { Play("wait 0.4"); }));
  EXPECT_TRUE(isSavedBy([&] { world.SetPaused(true); }));
  // Losing focus while already paused belongs to the same interruption, so the new win stays
  // unsaved until the game quits.
  EXPECT_FALSE(isSavedBy([&] { world.SetFocused(false); }));
  EXPECT_TRUE(isSavedBy([&] { world.NotifyQuit(); }));
}

TEST_F(GameManagerTest, MoreThanAQuarterOfAnHourAwayBeginsANewSession) {
  BootVeteran();
  Play("until MainMenu\nwait 2");
  const int sessions = profile.GetCurrentSessionNumber();
  // The limit is 15 * 60 = 900 seconds, and 899 and 901 lie one second to either side.
  Play("pause\nclock 899\nresume");
  EXPECT_EQ(profile.GetCurrentSessionNumber(), sessions);
  Play("pause\nclock 901\nresume");
  EXPECT_EQ(profile.GetCurrentSessionNumber(), sessions + 1);
}

TEST_F(GameManagerTest, TheCanvasKeepsItsWidthOnlyOnANarrowScreen) {
  BootVeteran();
  // With a height of 1000 these are ratios of 1.69 and 1.7, on either side of the switch. A match
  // of 0 keeps the canvas width and 1 keeps its height.
  for (const auto& [width, match] : {std::pair{1690, 0}, {1700, 1}}) {
    Screen::SetSize({width, 1000});
    Game().Frame();
    EXPECT_EQ(CanvasManager::UICanvas()->matchWidthOrHeight, match);
  }
}

/// A routine of the launch that ends short of the menus, as one that fails does.
struct CutLaunch {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<bool()> until;
  // A function and not a pointer, because the values are made before any launch has created the
  // component whose routines get stopped.
  std::function<Behaviour*()> whose;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CutLaunch; without
// it the parameter would print as raw bytes.
void PrintTo(const CutLaunch& cut, std::ostream* out) { *out << cut.name; }

class CutLaunchTest : public GameManagerTest, public testing::WithParamInterface<CutLaunch> {};

TEST_P(CutLaunchTest, StopsTheLaunchNamingTheScene) {
  ASSERT_TRUE(Game().RunUntil(GetParam().until, 5));
  GetParam().whose()->StopAllRoutines();
  // The condition never comes true, so the run can end early only by the exception that the failed
  // launch throws.
  EXPECT_THROW(Game().RunUntil([] { return false; }, 1), std::exception);
  EXPECT_EQ(Game().GetWorld().LaunchFailure(), "scenes/Main.yaml: the launch ended before the menus");
  EXPECT_THAT(errors.Take(), HasSubstr("The game can't start: scenes/Main.yaml"));
  EXPECT_THAT(Driver::Screens(), testing::Not(testing::Contains("MainMenu")));
}

// The first case cuts the loading of the tables while the cover is up. The second waits until they
// are done and then cuts GameManager, which would go on to open the main menu.
INSTANTIATE_TEST_SUITE_P(
    Steps, CutLaunchTest,
    testing::Values(CutLaunch{"TheTables", [] { return CanvasManager::IsSpecificUIShown("FlashScreen"); },
                              []() -> Behaviour* { return ConfigDataManager::I(); }},
                    CutLaunch{"TheWaitForTheMainMenu",
                              [] {
                                // Asked first, so that I() isn't used before the instance exists.
                                return ConfigDataManager::IsInstanceValid() &&
                                       ConfigDataManager::I()->InitDone();
                              },
                              []() -> Behaviour* { return GameManager::I(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zen
