/*
 * Plays the main menu's guided lesson by script and checks that a lesson whose button or screen is
 * unavailable gives the player the menu back. Each test opens the main menu at the same tutorial
 * step, spoils something or presses back, and then shows that the overlay has let go by reaching
 * GameModeMenu or by asking CanTap. Changes to CasinoMenu.yaml come after the main menu opens and
 * before the tap that shows the casino.
 */
#include "battle/tutorial/TutorialManager.h"
#include "engine/assets/Assets.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

using MenuTutorialTest = JourneyTest;

TEST_F(MenuTutorialTest, AMissingButtonEndsItsTutorial) {
  OpenMainMenu({{"UITutorialStep", 1}});
  // With the free spin spent, the casino doesn't show its button.
  profile.UseFreeCasino(3600);
  Play("tap CasinoButton\nwait 1");
  Play("tap BackButton\nwait 1\ntap StartButton");
  EXPECT_THAT(Screens(), ElementsAre("GameModeMenu"));
}

TEST_F(MenuTutorialTest, AScreenThatCantBeBuiltEndsItsTutorialWithTheOneErrorThatNamesIt) {
  OpenMainMenu({{"UITutorialStep", 1}});
  Assets::AddFile("UI/CasinoMenu.yaml", "nonsense: [\n");
  Play("tap CasinoButton\nwait 1");
  const std::string logged = errors.Take();
  // Counting newlines counts logged errors, so a second one that merely follows from the broken
  // file fails the test too.
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, testing::HasSubstr("UI/CasinoMenu.yaml"));
  Play("tap StartButton");
  EXPECT_THAT(Screens(), ElementsAre("GameModeMenu"));
}

TEST_F(MenuTutorialTest, AButtonThatLostItsMarkEndsItsTutorialWithAnErrorNamingItsScreen) {
  OpenMainMenu({{"UITutorialStep", 1}});
  std::string casino = Assets::ReadFile("UI/CasinoMenu.yaml").value_or("");
  // If the text isn't found, erase throws out_of_range, so a reindented yaml stops the test here
  // instead of leaving the mark in place.
  casino.erase(casino.find("        TutorialButton: {}\n"),
               std::string_view("        TutorialButton: {}\n").size());
  Assets::AddFile("UI/CasinoMenu.yaml", casino);
  Play("tap CasinoButton\nwait 1");
  EXPECT_EQ(errors.Take(),
            "error: UI/CasinoMenu.yaml: FreeButton has no TutorialButton, so the lesson that points "
            "at it is skipped\n");
  Play("tap BackButton\nwait 1\ntap StartButton");
  EXPECT_THAT(Screens(), ElementsAre("GameModeMenu"));
}

TEST_F(MenuTutorialTest, TheBackKeyNeverLeavesThePlayerUnderTheOverlay) {
  OpenMainMenu({{"UITutorialStep", 1}});
  Play("back\nwait 0.5\ntap ButtonNo\nwait 0.5");
  // Answering no to the back key must leave the lesson in force, with StartButton still blocked.
  EXPECT_FALSE(CanTap("StartButton"));
  Play("tap CasinoButton\nwait 1\nback\nwait 1");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
  EXPECT_TRUE(CanTap("StartButton"));
  EXPECT_EQ(Sent("TUTORIAL_UI").at(0)["status"], "skip");
}

}  // namespace
}  // namespace zen
