#include "battle/BattleExit.h"
#include "battle/PreBattleMenu.h"
#include "boot/GameManager.h"
#include "engine/ui/CanvasQuery.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/DamageNotice.h"
#include "support/Breakage.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

constexpr const char* kNotice = Quillon::UI::DamageNotice::kText;
/// Leaves the fighter choice unbuildable, so that no fight of the fighter choice's modes has its way back.
constexpr Breakage kNoFighterChoice{"", "UI/Fighters/Cell.yaml", "  TrialImage: Trial\n", "",
                                    "UI/Fighters/Cell.yaml:3: FighterChooseAvatar: TrialImage is required"};

/// A fight left while its way back can't be built, and the screen where the player lands instead.
struct BrokenWayBack {
  const char* name;
  Breakage breakage;
  /// From a veteran's main menu, into the fight and out of it.
  const char* script;
  const char* landing;
};

void PrintTo(const BrokenWayBack& broken, std::ostream* out) { *out << broken.name; }

class BrokenWayBackTest : public JourneyTest, public testing::WithParamInterface<BrokenWayBack> {};

// Each of these left nothing on screen and nothing to press.
TEST_P(BrokenWayBackTest, LandsOnTheMainMenuInstead) {
  Game();
  Break(GetParam().breakage);
  OpenMainMenu();
  Play(GetParam().script);
  ASSERT_TRUE(Eventually([] { return !World::Current().FindScene(GlobalInfo::BattleSceneName); }, 15));
  Seconds(0.5);

  EXPECT_THAT(errors.Take(), testing::HasSubstr(GetParam().breakage.error));
  EXPECT_EQ(Screens().at(0), GetParam().landing);
  EXPECT_TRUE(Shows(kNotice));
  EXPECT_EQ(Time::Scale(), 1);
  // And the menus work on.
  Play("wait 4\nfight VERSUS 1 16");
  EXPECT_TRUE(BattleManager::IsInstanceValid());
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenWayBackTest,
    testing::Values(
        BrokenWayBack{"AWonFight", kNoFighterChoice,
                      "fight VERSUS 1 16\nset p2 hp 0\nuntil Popup/WinPopup\nwait 1\n"
                      "tap ButtonNormal\nuntil Popup/RewardPopup\nwait 2.5\ntap CloseButton",
                      "MainMenu"},
        BrokenWayBack{"TrainingLeftFromThePause", kNoFighterChoice,
                      "fight TRAINING 1 16\ntap PauseButton\nwait 0.5\ntap ButtonExit", "MainMenu"},
        // A defeat goes on to offer fighters within reach, over whatever it lands on.
        BrokenWayBack{"AStoryDefeat",
                      {"", "UI/StoryModeMenuNew.yaml", "", "nonsense: [\n", "UI/StoryModeMenuNew.yaml:"},
                      "fight STORY 1 -1 0\nset p1 hp 0\nuntil Popup/LosePopup\nwait 1\nback",
                      "MainMenu"}),
    [](const auto& info) { return info.param.name; });

using BrokenLoseScreenTest = JourneyTest;

// It stayed open half made, with SKIP, REVIVE and GIVE UP doing nothing and logging at every press.
TEST_F(BrokenLoseScreenTest, ThatCantBeBuiltStillEndsTheFight) {
  Game();
  Break({"", "UI/Popup/LosePopup.yaml", "  ButtonMenu: ButtonMenu\n", "", ""});
  OpenMainMenu();
  const int matches = profile.GetMatchCount();
  for (int defeat = 0; defeat < 2; ++defeat) {
    Play("fight VERSUS 1 16\nset p1 hp 0");
    ASSERT_TRUE(Eventually([] { return !World::Current().FindScene(GlobalInfo::BattleSceneName); }, 15));
    Seconds(0.5);
    EXPECT_EQ(Screens().at(0), "ChooseFighter");
    EXPECT_FALSE(Driver::IsOpen("Popup/LosePopup"));
  }
  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << "once for both defeats: " << logged;
  EXPECT_THAT(logged, testing::HasSubstr("ButtonMenu is required, but not set, so UI/Popup/LosePopup.yaml"));
  EXPECT_EQ(profile.GetMatchCount(), matches + 2);
}

using WayOutTest = JourneyTest;

// It shut every later way out of every fight, the next fight's way in too.
TEST_F(WayOutTest, OneThatFailsPartwayLeavesTheNextOpen) {
  Game();
  OpenMainMenu();
  Play("fight VERSUS 1 16");
  BattleExit::Leave({.menu = "ChooseFighter", .report = [] { throw std::runtime_error("no report"); }});
  Seconds(0.5);
  EXPECT_THAT(errors.Take(), testing::HasSubstr("failed in routine: no report"));
  EXPECT_FALSE(BattleExit::IsLeaving());
  Play(
      "fight VERSUS 1 16\nset p2 hp 0\nuntil Popup/WinPopup\nwait 1\ntap ButtonNormal\n"
      "until Popup/RewardPopup\nwait 2.5\ntap CloseButton\nuntil ChooseFighter");
  EXPECT_EQ(errors.Take(), "");
}

using WayIntoAFightTest = JourneyTest;

// The second fight was given up from inside the first, and left the fight's screen with no fight under it.
TEST_F(WayIntoAFightTest, OneGivenUpFromInsideARunningFightLandsOnTheFighterChoice) {
  Game();
  Assets::AddFile("CharacterInfo/Base/Blade.yaml", "nonsense: [\n");
  OpenMainMenu();
  Play("fight TRAINING 7 16");
  errors.Take();
  EXPECT_FALSE(Game().Run("fight TRAINING 8 16").Ok()) << "the fight can't start";
  Seconds(0.5);
  EXPECT_THAT(Screens(), testing::ElementsAre("ChooseFighter", "Popup/MessagePopup"));
  EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(testing::HasSubstr("This fight can't start")));
  EXPECT_FALSE(World::Current().FindScene(GlobalInfo::BattleSceneName));
  Play("tap ButtonOk\nwait 0.5");
  EXPECT_THAT(Screens(), testing::ElementsAre("ChooseFighter"));
  EXPECT_EQ(errors.Take(), "");
}

// The ready sequence failed, and the fight stayed on screen with nothing to press.
TEST_F(WayIntoAFightTest, OneWhoseSetUpFailsIsGivenUpToTheScreenItCameFrom) {
  Game();
  OpenMainMenu();
  Play("push ChooseFighter\nwait 0.5");
  profile.SetCurrentGameMode(GameMode::VERSUS);
  GameManager::I()->P1FighterID = {1};
  GameManager::I()->P2FighterID = {16};
  if (PreBattleMenu::Open()) CanvasManager::Pop("ChooseFighter");
  ASSERT_TRUE(Eventually([] { return BattleManager::IsInstanceValid() && Battle().FightStarted; }));
  Destroy(&Player().Self());
  Seconds(3);
  EXPECT_THAT(errors.Take(), testing::HasSubstr("BattleManager on 'BattleManager' failed in routine"));
  EXPECT_THAT(Screens(), testing::ElementsAre("ChooseFighter", "Popup/MessagePopup"));
  EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(testing::HasSubstr("This fight can't start")));
  EXPECT_FALSE(World::Current().FindScene(GlobalInfo::BattleSceneName));
  Play("tap ButtonOk\nwait 0.5\nfight VERSUS 1 16");
  EXPECT_EQ(errors.Take(), "");
}

// The old fight's result screen opened over the new one and failed in Init. Later, one started as the K.O.
// banner ended found the banner's routine running on into the new fight: the old battle was gone, and a
// camera made on demand took the new one's place.
TEST_F(WayIntoAFightTest, OneStartedDuringAKnockOutLeavesTheOldFightWhole) {
  Game();
  OpenMainMenu();
  for (const char* knockedOut : {"p1", "p2"}) {
    for (float wait = 1; wait < 2.1F; wait += wait < 1.8F ? 0.8F : 1 / 60.F) {
      SCOPED_TRACE(fmt::format("{} after {} s", knockedOut, wait));
      Play(fmt::format("fight VERSUS 1 16\nset {} hp 0\nwait {}\nfight VERSUS 1 16\nwait 5", knockedOut,
                       wait));
      EXPECT_THAT(Screens(), testing::ElementsAre("BattleMenu"));
      EXPECT_FALSE(Player().isDead());
      EXPECT_FALSE(Npc().isDead());
      EXPECT_EQ(errors.Take(), "");
    }
  }
}

}  // namespace
}  // namespace zen
