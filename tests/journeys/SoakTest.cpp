/*
 * Plays for a long time, or many fights in a row, to find dead ends, leftovers and trouble with
 * saving. The first two tests let the monkey loose on a new and on a rich profile, and the next
 * two check that the monkey itself reports a screen with no way on. The last two count world
 * objects over many fights and play while the data folder can't be made.
 */
#include "support/FightTest.h"

namespace zen {
namespace {

// These are short runs of what `monkey` can do for hours.
using SoakTest = FightTest;

TEST_F(SoakTest, AMonkeyFindsAWayOnFromTheFirstLaunch) { Play("monkey 900"); }

TEST_F(SoakTest, AMonkeyFindsAWayOnFromARichProfile) {
  BootVeteran({{"SoftCurrency", 1'000'000}, {"HardCurrency", 100'000}, {"StoryModeProgress", 20}});
  Play("monkey 900");
}

TEST_F(SoakTest, TheMonkeyNoticesADeadEnd) {
  BootVeteran();
  Play("until MainMenu\npush FlashScreen");
  // Here the complaint is the expected result, so the report of the run is examined as text.
  EXPECT_THAT(Game().Run("monkey 60").ToJson(), testing::HasSubstr("nothing can be pressed"));
}

TEST_F(SoakTest, TheMonkeyNoticesButtonsThatLeadNowhere) {
  Game();
  // A screen that nothing closes, with a button that does nothing.
  Assets::AddFile("UI/FlashScreen.yaml",
                  "extends: UI/Common/Cover\nFlashScreen: {}\n"
                  "children: [{name: Dead, use: UI/Common/GoldButton, label: DEAD, size: [400, 120]}]\n");
  BootVeteran();
  Play("until MainMenu\npush FlashScreen");
  EXPECT_THAT(Game().Run("monkey 60").ToJson(), testing::HasSubstr("nothing leads on"));
}

TEST_F(SoakTest, FightsLeaveNothingBehind) {
  BootVeteran();
  const auto objectsAfterFights = [this](int firstFighter) {
    for (int fighter = firstFighter; fighter < firstFighter + 15; ++fighter) {
      // The first round pairs 1 with 30 up to 15 with 16, and the second goes on from 16 with 15
      // to 30 with 1.
      Play(
          fmt::format("fight TRAINING {} {}\nset p1 ki 100\nbot on\nwait 5\nbot off", fighter, 31 - fighter));
    }
    // Both rounds end in the same fight, so that their object counts can be compared.
    Play("fight STORY 1 16 0");
    return Game().GetWorld().ObjectCount();
  };
  const int objects = objectsAfterFights(1);
  EXPECT_EQ(objectsAfterFights(16), objects);
}

TEST_F(SoakTest, PlayGoesOnWithoutADataFolderAndIsSavedOnceThereIsOne) {
  // A file in the way stops even root from making the folder.
  options.session.device = {.dataFolder = folder.Path() / "blocked" / "data"};
  SaveCodec::WriteFile(folder.Path() / "blocked", "");
  EarlierLaunch([this] {
    Play("fight VERSUS 1 16");
    profile.AddSoftCurrency(77, "test");
    // Pausing makes the game try to save, which has to fail without stopping play.
    Play("pause\nresume\nwait 1");
    EXPECT_THAT(errors.Take(), testing::HasSubstr("Saving the game failed"));
    // With the file gone the folder can be made, so a later save in this launch keeps the 77.
    std::filesystem::remove(folder.Path() / "blocked");
  });
  Boot();
  EXPECT_EQ(profile.GetSoftCurrency(), 77);
}

}  // namespace
}  // namespace zen
