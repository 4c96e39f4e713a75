/*
 * Boots the game with two of its data tables replaced by empty files and checks that it still
 * reaches the main menu. Both tables are reported by name, the daily gift goes away, and a mode
 * that can't be played gives a message and another mode in its place.
 */
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

using BrokenTableFeatureTest = JourneyTest;

TEST_F(BrokenTableFeatureTest, TurnsItsFeatureOffAndItsModeUnavailable) {
  Game();
  // Added before the boot, so the tables are already empty when the game comes to load them.
  for (const char* table : {"DataTable/Modes/Versus.yaml", "DataTable/ConfigDailyReward.yaml"})
    Assets::AddFile(table, "");
  BootVeteran();
  Play("until MainMenu\nwait 1");
  EXPECT_THAT(errors.Take(), testing::AllOf(testing::HasSubstr("Versus.yaml: the file is empty"),
                                            testing::HasSubstr("ConfigDailyReward.yaml: the file is empty")));
  EXPECT_FALSE(DailyTaskManager::I()->HasDailyReward());
  EXPECT_FALSE(Shows("DAILY GIFT"));

  profile.SetCurrentGameMode(GameMode::VERSUS);
  Play("tap StartButton\nwait 0.5");
  EXPECT_FALSE(Shows("VERSUS MODE")) << "another mode is chosen in its place";
  Play("tap ModeButton1\nwait 0.5");
  EXPECT_THAT(Screens(), testing::Contains("Popup/MessagePopup"));
  EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(testing::HasSubstr("This mode can't be played")));
  Play("tap ButtonOk\nwait 0.5\ntap NextButton\nwait 0.5");
  EXPECT_NE(profile.CurrentGameMode(), GameMode::VERSUS);
}

}  // namespace
}  // namespace zen
