#include "boot/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/ui/CanvasQuery.h"
#include "fight/MapInfo.h"
#include "framework/ui/CanvasManager.h"
#include "menus/story/StoryModeMenuNew.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

/// One record broken in a private copy of the assets, and the error that must name it.
struct Breakage {
  const char* name;
  const char* file;
  const char* replace;
  const char* with;
  const char* error;
  /// A file added beside it, or null.
  const char* addedFile = nullptr;
  const char* addedText = nullptr;
  /// Whose ultimate is broken.
  int fighter = 1;
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

void Break(const Breakage& breakage) {
  std::string text = Assets::ReadFile(breakage.file).value_or("");
  const auto at = text.find(breakage.replace);
  ASSERT_NE(at, std::string::npos) << breakage.replace;
  text.replace(at, std::string_view(breakage.replace).size(), breakage.with);
  Assets::AddFile(breakage.file, text);
  if (breakage.addedFile) Assets::AddFile(breakage.addedFile, breakage.addedText);
}

constexpr const char* kFirstStage = "Reward: {_Type: ZENIE, _Amount: 20}}";
constexpr const char* kLastFighter = "  - {id: 30,";
constexpr const char* kGhostRow =
    "  - {id: 31, name: Ghost, skinName: Roza, level_data: Ghost, price_type: DIAMOND, unlock_price: 100}\n  "
    "- {id: 30,";

class BrokenContentTest : public FightTest, public testing::WithParamInterface<Breakage> {
 protected:
  /// The fighter that the roster's extra row adds.
  static constexpr int kExtra = 31;

  void SetUp() override {
    Game();
    Break(GetParam());
    BootVeteran();
    Play("until MainMenu");
  }

  /// Opens the versus page from the fighter choice, as its fight button does.
  void Attempt(GameMode mode, int player, int opponent) {
    profile.SetCurrentGameMode(mode);
    StoryModeMenuNew::SetNextMission(&GlobalInfo::I()->GetConfigStoryMode().Data.at(0));
    Play("push ChooseFighter\nwait 0.5");
    GameManager::I()->P1FighterID = {player};
    GameManager::I()->P2FighterID = {opponent};
    ASSERT_TRUE(CanvasManager::Push("PreBattle"));
    CanvasManager::Pop("ChooseFighter");
    Seconds(1);
  }

  void ExpectOneErrorNamingIt() {
    const std::string logged = errors.Take();
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_THAT(logged, testing::HasSubstr(GetParam().error));
  }
};

using BrokenStoryRewardTest = BrokenContentTest;

TEST_P(BrokenStoryRewardTest, IsLeftOutAndTheFightStarts) {
  ExpectOneErrorNamingIt();
  Play("fight STORY 1 -1 0");
  EXPECT_EQ(Player().CharacterId(), 1);
  EXPECT_EQ(errors.Take(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenStoryRewardTest,
    testing::Values(Breakage{"UnsupportedType", "DataTable/ConfigStoryMode.yaml", kFirstStage,
                             "Reward: {_Type: CUSTOM, _Amount: 20}}",
                             "ConfigStoryMode.yaml:7: Reward: the story can't give a CUSTOM"},
                    Breakage{"MissingFighter", "DataTable/ConfigStoryMode.yaml", kFirstStage,
                             "Reward: {_Type: CHARACTER, _Amount: 99}}",
                             "ConfigStoryMode.yaml:7: Reward: there is no fighter 99"}),
    [](const auto& info) { return info.param.name; });

using BrokenFightTest = BrokenContentTest;

TEST_P(BrokenFightTest, IsGivenUpWithNothingSpent) {
  const DailyTaskManager& daily = *DailyTaskManager::I();
  const int matches = profile.GetMatchCount();
  const int versusPlayed = daily.GetMissionProgress(DailyMission::kPlayVersus);
  const bool story = std::string_view(GetParam().name).starts_with("Story");
  const int stageOpponent = GlobalInfo::I()->GetConfigStoryMode().Data.at(0).CharacterIds.at(0);
  Attempt(story ? GameMode::STORY : GameMode::VERSUS, story ? 1 : kExtra, story ? stageOpponent : 16);

  ExpectOneErrorNamingIt();
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre(testing::_, "ChooseFighter", "Popup/MessagePopup"));
  EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(testing::HasSubstr("This fight can't start")));
  EXPECT_EQ(profile.GetMatchCount(), matches);
  EXPECT_EQ(profile.GetStoryMissionPlayTime(0), 0);
  Play("pause\nresume");
  EXPECT_EQ(Stored("dailytask").value("FreeTryUsed", -1), 0) << "a locked fighter takes no trial";
  EXPECT_EQ(daily.GetMissionProgress(DailyMission::kPlayVersus), versusPlayed);
  EXPECT_FALSE(BattleManager::IsInstanceValid());

  // The player goes on, to a fight that can be built.
  Play("tap ButtonOk\nwait 0.5");
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre(testing::_, "ChooseFighter"));
  Play("fight VERSUS 1 16");
  EXPECT_EQ(profile.GetMatchCount(), matches + 1);
  EXPECT_EQ(errors.Take(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenFightTest,
    testing::Values(Breakage{"Definition", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                             "CharacterInfo/Ghost.yaml: no such asset"},
                    Breakage{"Rig", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                             "Rigs/Nowhere.yaml: no such asset", "CharacterInfo/Ghost.yaml",
                             "extends: CharacterInfo/Roza\nanimatorController: Rigs/Nowhere\n"},
                    Breakage{"EmptyDefinition", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                             "CharacterInfo/Ghost.yaml: the file is empty", "CharacterInfo/Ghost.yaml", ""},
                    Breakage{"NoRig", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                             "CharacterInfo/Ghost.yaml names no animatorController for fighter 31",
                             "CharacterInfo/Ghost.yaml", "maxHP: 1000\n"},
                    Breakage{"DefinitionWithAMistake", "DataTable/ConfigFighter.yaml", kLastFighter,
                             kGhostRow, "CharacterInfo/Ghost.yaml:2: maxHP: expected a whole number",
                             "CharacterInfo/Ghost.yaml", "extends: CharacterInfo/Roza\nmaxHP: [1]\n"},
                    Breakage{"StoryOpponent", "DataTable/ConfigStoryMode.yaml",
                             "{CharacterIds: [16], MapId: 0, AILevel: 3,",
                             "{CharacterIds: [99], MapId: 0, AILevel: 3,",
                             "DataTable/ConfigFighter.yaml has no fighter 99"},
                    Breakage{"StoryAI", "DataTable/ConfigStoryMode.yaml",
                             "{CharacterIds: [16], MapId: 0, AILevel: 3,",
                             "{CharacterIds: [16], MapId: 0, AILevel: 99,",
                             "DataTable/ConfigAI.yaml has no record of level 99, which stage 1"},
                    Breakage{"StoryArena", "Map/Rooftops.yaml", "", "nonsense: [\n", "Map/Rooftops.yaml:"}),
    [](const auto& info) { return info.param.name; });

using BrokenUltimateTest = BrokenContentTest;

TEST_P(BrokenUltimateTest, CostsNoKiAndTheFightGoesOn) {
  StartFight("TRAINING", GetParam().fighter, 16);
  Play("set p1 ki 100\npress ULTIMATE\nwait 1");
  ExpectOneErrorNamingIt();
  EXPECT_EQ(Player().KI(), 100);
  EXPECT_NE(Player().stateID(), StateID::UltimateSkillStateID);

  // Later casts are refused at once, and the fighter fights on.
  Play("press ULTIMATE\nwait 1");
  EXPECT_EQ(Player().KI(), 100);
  PlaceApart(20);
  Play("press ATK\nwait 0.5");
  EXPECT_LT(Npc().HP(), Npc().maxHP());
  EXPECT_EQ(errors.Take(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenUltimateTest,
    testing::Values(
        Breakage{"AddOn", "Skills/Roza/Ultimate.yaml",
                 "extends: Skills/Common/StunOpening\nstunBullet: /Skills/Roza/StunBullet\n",
                 "extends: Skills/Common/KnockBack\n",
                 "Skills/Roza/Ultimate.yaml of fighter 1 failed: add-on 1 must be a StunningBulletControl"},
        Breakage{"Hit", "CharacterInfo/Solvane.yaml", "seriesDamage: 12",
                 "seriesIndex: ATK_COMBO_1\nseriesDamage: 12",
                 "Skills/Solvane/Ultimate.yaml of fighter 26 failed: fighter 26 has no hit ULTIMATE_MOVE_0",
                 nullptr, nullptr, 26}),
    [](const auto& info) { return info.param.name; });

class BrokenNextStageTest : public JourneyTest {};
using BrokenArenaTest = FightTest;

TEST_F(BrokenArenaTest, GivesWayToOneThatCanBeBuilt) {
  Game();
  // All but the last, which each fight's draw then comes round to.
  for (const char* arena : {"Rooftops", "Bamboo", "Dunes", "Glacier", "Foundry"})
    Assets::AddFile(fmt::format("Map/{}.yaml", arena), "nonsense: [\n");
  for (int fight = 0; fight < 4; ++fight) {
    StartFight("VERSUS", 1, 16);
    EXPECT_EQ(MapInfo::Find()->Self().name, "Citadel");
  }
  const std::string logged = errors.Take();
  EXPECT_LE(std::ranges::count(logged, '\n'), 5) << "each broken arena once at most";
  EXPECT_THAT(logged, testing::HasSubstr("Map/"));
}

// The versus page only asks that an arena be there outside the story, so this fight fails in the battle.
TEST_F(BrokenArenaTest, AFightThatFailsOnceBuildingIsGivenUpAsWell) {
  Game();
  for (const char* arena : {"Rooftops", "Bamboo", "Dunes", "Glacier", "Foundry", "Citadel"})
    Assets::AddFile(fmt::format("Map/{}.yaml", arena), "nonsense: [\n");
  BootVeteran();
  Play("until MainMenu\npush ChooseFighter\nwait 0.5");
  profile.SetCurrentGameMode(GameMode::VERSUS);
  GameManager::I()->P1FighterID = {1};
  GameManager::I()->P2FighterID = {16};
  CanvasManager::Push("PreBattle");
  CanvasManager::Pop("ChooseFighter");
  Seconds(3);

  EXPECT_THAT(errors.Take(), testing::HasSubstr("Map/Citadel.yaml"));
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre("ChooseFighter", "Popup/MessagePopup"));
  EXPECT_FALSE(BattleManager::IsInstanceValid());
  Play("tap ButtonOk\nwait 0.5");
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre("ChooseFighter"));
}

TEST_F(BrokenNextStageTest, LeadsFromTheWinScreenToTheMapWithTheWinKept) {
  Game();
  Break({"", "DataTable/ConfigStoryMode.yaml", "{CharacterIds: [4],", "{CharacterIds: [99],", ""});
  OpenMainMenu();
  Play("fight STORY 1 -1 0");
  Win("Popup/WinStoryPopup");
  const int zenie = profile.GetSoftCurrency();
  Play("tap NextButton\nwait 0.5\ntap ButtonNo\nuntil Popup/RewardPopup\nwait 2.5\ntap CloseButton\nwait 2");
  EXPECT_THAT(errors.Take(), testing::HasSubstr("DataTable/ConfigFighter.yaml has no fighter 99"));
  EXPECT_THAT(Screens(), testing::ElementsAre("StoryModeMenuNew", "Popup/MessagePopup"));
  EXPECT_FALSE(BattleManager::IsInstanceValid());
  EXPECT_EQ(profile.GetStoryModeProgress(), 1);
  EXPECT_EQ(profile.GetSoftCurrency(), zenie + 40);
  Play("tap ButtonOk\nwait 0.5");
  EXPECT_THAT(Screens(), testing::ElementsAre("StoryModeMenuNew"));
}

}  // namespace
}  // namespace zen
