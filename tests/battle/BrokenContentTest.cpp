/*
 * Damages the game's content on purpose and checks how far the damage reaches. A case swaps a
 * stretch of text in an asset or writes a whole one, and the test then walks the menus or starts a
 * fight and looks at the log, the open screens and the profile. Table rows, gifts and decorations
 * are left out while play goes on, whereas a fight that can't be built is given up at no cost.
 * Amounts are read before the attempt they are compared with, and `errors.Take()` empties the log,
 * so the order of these reads matters.
 */
#include <sstream>

#include "battle/PreBattleMenu.h"
#include "boot/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/OwedRewards.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasQuery.h"
#include "fight/MapInfo.h"
#include "framework/ui/CanvasManager.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/story/StoryModeMenuNew.h"
#include "support/Breakage.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

/// The fighter that the roster's extra row adds.
constexpr int kExtra = 31;
// The end of a row, with its closing brace, so what replaces it has to close the row as well.
constexpr const char* kFirstStage = "Reward: {_Type: ZENIE, _Amount: 20}}";
// The start of the row of fighter 30, used as a place to insert. A replacement has to end with
// these same words, or that row would lose its head.
constexpr const char* kLastFighter = "  - {id: 30,";
// Adds fighter 31 ahead of fighter 30 and then opens row 30 again, so that the rest of it still
// follows. `level_data: Ghost` leads to CharacterInfo/Ghost.yaml, which a case may leave absent or
// write with a mistake of its own.
constexpr const char* kGhostRow =
    "  - {id: 31, name: Ghost, skinName: Roza, level_data: Ghost, price_type: DIAMOND, unlock_price: 100}\n  "
    "- {id: 30,";

// Runs its test once for each `Breakage`, with a new fixture each time. The suites named after it
// below are aliases: they share this set-up and differ in their cases and in what they expect.
class BrokenContentTest : public JourneyTest, public testing::WithParamInterface<Breakage> {
 protected:
  void SetUp() override {
    Game();
    // The damage goes in after the game is made and before the profile boots. Errors of tables
    // read on the way to the main menu are therefore already in the log when a test's body begins.
    Break(GetParam());
    BootVeteran();
    Play("until MainMenu");
  }

  /// Opens the versus page from the fighter choice, as its fight button does.
  void Attempt(GameMode mode, int player, int opponent) {
    profile.SetCurrentGameMode(mode);
    // Set for every mode, though it is a story matter. Index 0 is the stage that the messages call
    // stage 1, and the one that the story cases damage.
    StoryModeMenuNew::SetNextMission(&GlobalInfo::I()->GetConfigStoryMode().Data.at(0));
    Play("push ChooseFighter\nwait 0.5");
    GameManager::I()->P1FighterID = {player};
    GameManager::I()->P2FighterID = {opponent};
    // The fighter choice is closed only if the versus page did open, so a refusal leaves it where
    // it was, below the message.
    if (PreBattleMenu::Open()) CanvasManager::Pop("ChooseFighter");
    Seconds(1);
  }

  /// Tries the fight, and finds it given up with a message, nothing spent, and the screen below back.
  /// `alone` if the damage is the one error.
  void AttemptAndExpectItGivenUp(bool alone = true) {
    const DailyTaskManager& daily = *DailyTaskManager::I();
    const int matches = profile.GetMatchCount();
    const int versusPlayed = daily.GetMissionProgress(DailyMission::kPlayVersus);
    const int zenie = profile.GetSoftCurrency();
    const int diamonds = profile.GetHardCurrency();
    // One booster is gained and used at once, which leaves a stock of 0 and an effect that waits
    // for the next fight. Both have to be so after the refusal too: the status still on, and
    // nothing handed back to the stock.
    profile.GainBooster(BoosterType::KI, 1);
    profile.UseBooster(BoosterType::KI);
    // The case's name picks the mode. One that starts with `Story` plays fighter 1 against the
    // stage's own opponent, read from the damaged table, which gives 99 in the StoryOpponent case.
    // Any other name plays the case's fighter against 16 in versus. Renaming a case can therefore
    // change what it tests.
    const bool story = std::string_view(GetParam().name).starts_with("Story");
    const int stageOpponent = GlobalInfo::I()->GetConfigStoryMode().Data.at(0).CharacterIds.at(0);
    Attempt(story ? GameMode::STORY : GameMode::VERSUS, story ? 1 : GetParam().fighter,
            story ? stageOpponent : 16);

    if (alone) {
      ExpectOneErrorNamingIt();
    } else {
      EXPECT_THAT(errors.Take(), testing::HasSubstr(GetParam().error));
    }
    // Whatever lies at the bottom is left open; the fighter choice has to be there, with the
    // message on top of it.
    EXPECT_THAT(Driver::Screens(), testing::ElementsAre(testing::_, "ChooseFighter", "Popup/MessagePopup"));
    EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(testing::HasSubstr("This fight can't start")));
    EXPECT_EQ(profile.GetMatchCount(), matches);
    EXPECT_EQ(profile.GetStoryMissionPlayTime(0), 0);
    EXPECT_EQ(profile.GetSoftCurrency(), zenie);
    EXPECT_EQ(profile.GetHardCurrency(), diamonds);
    EXPECT_TRUE(profile.BoosterStatus(BoosterType::KI)) << "the booster is kept for the next fight";
    EXPECT_EQ(profile.GetBoosterNum(BoosterType::KI), 0);
    Play("pause\nresume");
    // The default of -1 makes a record without this entry fail, where a default of 0 would let it
    // pass.
    EXPECT_EQ(Stored("dailytask").value("FreeTryUsed", -1), 0) << "a locked fighter takes no trial";
    EXPECT_EQ(daily.GetMissionProgress(DailyMission::kPlayVersus), versusPlayed);
    // Neither the manager nor its scene may be there, so a refusal that comes after the battle was
    // made has to have taken both down.
    EXPECT_FALSE(BattleManager::IsInstanceValid());
    EXPECT_FALSE(World::Current().FindScene(GlobalInfo::BattleSceneName));

    Play("tap ButtonOk\nwait 0.5");
    EXPECT_THAT(Driver::Screens(), testing::ElementsAre(testing::_, "ChooseFighter"));
  }

  void ExpectOneErrorNamingIt() {
    // Errors are counted by their line ends, so an error is expected to be a single line. As the
    // log is emptied here, a later look at it tells only of what has happened since.
    const std::string logged = errors.Take();
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_THAT(logged, testing::HasSubstr(GetParam().error));
  }

  /// The first error names it; any other names it too, for another fighter or a template that uses it.
  void ExpectErrorsNamingIt() {
    const std::string logged = errors.Take();
    const std::string file = GetParam().file;
    // Cuts the ending off the file's name: Skills/Roza/Ultimate.yaml is looked for as `template
    // 'Skills/Roza/Ultimate' can't be built`, which is what a user of the broken template reports.
    const std::string used = fmt::format("template '{}' can't be built", file.substr(0, file.rfind(".yaml")));
    std::istringstream lines(logged);
    std::string line;
    std::getline(lines, line);
    // The cause has to be logged ahead of what follows from it. An empty log fails here as well,
    // since `line` is then empty and can't contain the expected error.
    EXPECT_THAT(line, testing::HasSubstr(GetParam().error));
    while (std::getline(lines, line))
      EXPECT_THAT(line, testing::AnyOf(testing::HasSubstr(used), testing::HasSubstr(file))) << logged;
  }
};

/// A table row or setting that can't be used, named once as the table is read.
using BrokenTableTest = BrokenContentTest;

TEST_P(BrokenTableTest, IsLeftOutAndTheFightStarts) {
  // Taken before the fight, since the error belongs to the reading of the table. The empty log at
  // the end then proves that the fight itself added none.
  ExpectOneErrorNamingIt();
  Play("fight STORY 1 -1 0");
  EXPECT_EQ(Player().CharacterId(), 1);
  EXPECT_EQ(errors.Take(), "");
}

// The expected messages include line numbers, so a row added higher up in one of these tables has
// to be followed here. UnnamedFighter puts in a row with an id and nothing else, and row 30 after
// it stays whole. The lambda turns the case's name into the test's name, so names have to be
// unique within a suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , BrokenTableTest,
    testing::Values(
        Breakage{"UnsupportedType", "DataTable/ConfigStoryMode.yaml", kFirstStage,
                 "Reward: {_Type: CUSTOM, _Amount: 20}}",
                 "ConfigStoryMode.yaml:7: Reward: the story can't give a CUSTOM"},
        Breakage{"MissingFighter", "DataTable/ConfigStoryMode.yaml", kFirstStage,
                 "Reward: {_Type: CHARACTER, _Amount: 99}}",
                 "ConfigStoryMode.yaml:7: Reward: there is no fighter 99"},
        Breakage{"BonusFighter", "DataTable/ConfigStoryBonus.yaml", "{_Type: CHARACTER, _Amount: 8}",
                 "{_Type: CHARACTER, _Amount: 99}",
                 "ConfigStoryBonus.yaml:8: there is no fighter 99 in DataTable/ConfigFighter, so star "
                 "bonus 3 gives none"},
        // A row cut short, as a table cut in half ends.
        Breakage{"UnnamedFighter", "DataTable/ConfigFighter.yaml", kLastFighter, "  - {id: 31}\n  - {id: 30,",
                 "DataTable/ConfigFighter.yaml:38: fighter 31 names no definition, so it is left out"},
        Breakage{"AdsPlatform", "FrameworkGlobalConfig.yaml", "  Android: {AppId: house}\n", "",
                 "FrameworkGlobalConfig.yaml:1: _AdsConfig: names no platform's settings"}),
    [](const auto& info) { return info.param.name; });

using BrokenGiftTest = BrokenContentTest;

TEST_P(BrokenGiftTest, LeavesTheCalendarWholeAndThatDayGivesNothing) {
  ExpectOneErrorNamingIt();
  Play("tap PromoBonusButton\nuntil Popup/DailyGiftPopup 1\nwait 0.5");
  for (int day = 1; day <= 7; ++day) EXPECT_TRUE(Shows(fmt::format("DAY {}", day))) << day;
  EXPECT_TRUE(Shows("NO GIFT"));
  EXPECT_FALSE(CanTap("ButtonClaimAds")) << "nothing can be doubled";

  const int zenie = profile.GetSoftCurrency();
  const int diamonds = profile.GetHardCurrency();
  // Claiming a day without a gift still uses the day up: no reward popup follows, and the count of
  // claims goes to 1, so the calendar can move on.
  Play("tap ButtonClaim\nwait 2");
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_EQ(DailyTaskManager::I()->GetDailyRewardClaimedTime(), 1);

  // The next day gives what it says.
  Play("clock 86400\nwait 61\npush Popup/DailyGiftPopup\nwait 0.5");
  // The clock went forward by 86400 seconds, which is one day, so day 1 shows as claimed and day 2
  // is open, with its doubling on offer again.
  EXPECT_TRUE(Shows("CLAIMED"));
  EXPECT_TRUE(Shows("CLAIM X2"));
  Play("tap ButtonClaim");
  Collect("MainMenu");
  // Both amounts were read before day 1. The zenie are unchanged, though the gift would have been
  // 50 without the damage, and the 20 diamonds are those of day 2.
  EXPECT_EQ(profile.GetSoftCurrency(), zenie);
  EXPECT_EQ(profile.GetHardCurrency(), diamonds + 20);
  EXPECT_EQ(errors.Take(), "");
}

// Three ways to spoil the same gift of 50 zenie: a fighter that the roster doesn't have, a type
// that the calendar can't give, and an amount below zero. Each message names the day that is left
// without a gift.
INSTANTIATE_TEST_SUITE_P(
    , BrokenGiftTest,
    testing::Values(
        Breakage{"MissingFighter", "DataTable/ConfigDailyReward.yaml", "{_Type: ZENIE, _Amount: 50}",
                 "{_Type: CHARACTER, _Amount: 99}",
                 "ConfigDailyReward.yaml:5: there is no fighter 99 in DataTable/ConfigFighter, so day 1 "
                 "gives none"},
        Breakage{"UnsupportedType", "DataTable/ConfigDailyReward.yaml", "{_Type: ZENIE, _Amount: 50}",
                 "{_Type: CUSTOM, _Amount: 50}",
                 "ConfigDailyReward.yaml:5: the calendar can't give a CUSTOM reward, so day 1 gives "
                 "none"},
        Breakage{"NegativeAmount", "DataTable/ConfigDailyReward.yaml", "{_Type: ZENIE, _Amount: 50}",
                 "{_Type: ZENIE, _Amount: -50}",
                 "ConfigDailyReward.yaml:5: the calendar can't give a negative amount (-50), so day 1 gives "
                 "none"}),
    [](const auto& info) { return info.param.name; });

using BrokenCalendarTest = JourneyTest;

TEST_F(BrokenCalendarTest, OpensWithEachDayThatListsNoRewardGivingNothing) {
  Game();
  const std::string calendar = Assets::ReadFile("DataTable/ConfigDailyReward.yaml").value_or("");
  // Keeps what stands before the second list, so that the text removed next runs from
  // `OriginReward:` to just short of `AlternativeReward:`. If `OriginReward:` weren't found,
  // `substr` would get npos and throw, so the test can't pass by damaging nothing.
  const std::string origin = calendar.substr(0, calendar.find("AlternativeReward:"));
  // The pointer from `c_str()` belongs to a temporary string that lives to the end of this
  // statement. Keeping the braced value in a variable for later use would leave the pointer
  // dangling.
  Break(
      {"", "DataTable/ConfigDailyReward.yaml", origin.substr(origin.find("OriginReward:")).c_str(), "", ""});
  BootVeteran();
  Play("until MainMenu");
  const std::string logged = errors.Take();
  // One line for the whole list, and not one for each of its 7 days.
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, testing::HasSubstr("ConfigDailyReward.yaml:4: OriginReward lists 0 of the 7 entries"));

  const int zenie = profile.GetSoftCurrency();
  const int diamonds = profile.GetHardCurrency();
  Play("tap PromoBonusButton\nuntil Popup/DailyGiftPopup 1\nwait 0.5");
  EXPECT_EQ(std::ranges::count(CanvasQuery::Texts(), "NO GIFT"), 7);
  Play("tap ButtonClaim\nwait 2");
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_EQ(profile.GetSoftCurrency(), zenie);
  EXPECT_EQ(profile.GetHardCurrency(), diamonds);
  EXPECT_EQ(errors.Take(), "");
}

/// A mode's rewards, played on its hardest difficulty, whose reward each case leaves out.
using BrokenModeTest = BrokenContentTest;

TEST_P(BrokenModeTest, WinsAFightThatPaysNothing) {
  ExpectOneErrorNamingIt();
  // The damaged file decides which mode is played. On HARD the undamaged tables would pay 80 zenie
  // in versus and 65 in survival, so an unchanged purse shows that the entry was really dropped.
  const bool survival = std::string_view(GetParam().file).ends_with("Survival.yaml");
  const GameMode mode = survival ? GameMode::SURVIVAL : GameMode::VERSUS;
  profile.SetDifficulty(mode, GameDifficult::HARD);
  const int zenie = profile.GetSoftCurrency();
  const int matches = profile.GetMatchCount();
  Play(fmt::format("fight {} 1 16", EnumName(mode)));
  // A survival run takes three knock-outs and versus one. The match count goes up by one either
  // way, as a run counts as a single match.
  for (int rival = 0; rival < (survival ? 3 : 1); ++rival) {
    Play("set p2 hp 0\nwait 3.5");
  }
  // Nothing is pressed after the last knock-out, so the game has to find its own way back to the
  // fighter choice within 15 seconds.
  ASSERT_TRUE(Eventually([] { return Driver::Screens() == Strings{"ChooseFighter"}; }, 15))
      << testing::PrintToString(Screens());
  EXPECT_EQ(profile.GetSoftCurrency(), zenie);
  EXPECT_EQ(profile.GetMatchCount(), matches + 1);
  EXPECT_EQ(errors.Take(), "");
}

// ShortList drops the last of three entries, NoList drops all three, and NegativeAmount keeps the
// list's length and spoils one entry, which is then reported with the difficulty it belongs to.
INSTANTIATE_TEST_SUITE_P(
    , BrokenModeTest,
    testing::Values(
        Breakage{"ShortList", "DataTable/Modes/Versus.yaml", "  - {_Type: ZENIE, _Amount: 80}\n", "",
                 "Modes/Versus.yaml:2: Rewards: lists 2 rewards, one for each of the 3 difficulties"},
        Breakage{"NoList", "DataTable/Modes/Survival.yaml",
                 "  - {_Type: ZENIE, _Amount: 25}\n  - {_Type: ZENIE, _Amount: 40}\n  - {_Type: ZENIE, "
                 "_Amount: 65}\n",
                 "", "Modes/Survival.yaml:3: Rewards: give one reward for each difficulty"},
        Breakage{"NegativeAmount", "DataTable/Modes/Versus.yaml", "{_Type: ZENIE, _Amount: 80}",
                 "{_Type: ZENIE, _Amount: -80}",
                 "Modes/Versus.yaml:5: a mode can't give a negative amount (-80), so HARD pays none"}),
    [](const auto& info) { return info.param.name; });

using BrokenFightTest = BrokenContentTest;

TEST_P(BrokenFightTest, IsGivenUpWithNothingSpent) {
  // Read before the refused attempt and compared after the good fight. One more in all means that
  // the attempt wasn't counted.
  const int matches = profile.GetMatchCount();
  AttemptAndExpectItGivenUp();

  // The player goes on, to a fight that can be built.
  Play("fight VERSUS 1 16");
  EXPECT_EQ(profile.GetMatchCount(), matches + 1);
  EXPECT_EQ(errors.Take(), "");
}

// The cases with `kGhostRow` play as the added fighter 31 and differ in its definition: none at
// all, one whose rig doesn't exist, an empty one, one that names no rig, and one with a list where
// a number belongs. The others spoil an existing fighter's skin or portrait, or the first stage's
// opponent, AI level or arena. Where the expected error ends in a colon, only the file is checked,
// and the rest of the message is left open.
INSTANTIATE_TEST_SUITE_P(
    , BrokenFightTest,
    testing::Values(
        Breakage{"Definition", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                 "CharacterInfo/Ghost.yaml: no such asset", nullptr, nullptr, kExtra},
        Breakage{"Rig", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                 "Rigs/Nowhere.yaml: no such asset", "CharacterInfo/Ghost.yaml",
                 "extends: CharacterInfo/Roza\nanimatorController: Rigs/Nowhere\n", kExtra},
        Breakage{"EmptyDefinition", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                 "CharacterInfo/Ghost.yaml: the file is empty", "CharacterInfo/Ghost.yaml", "", kExtra},
        Breakage{"NoRig", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                 "CharacterInfo/Ghost.yaml names no animatorController for fighter 31",
                 "CharacterInfo/Ghost.yaml", "maxHP: 1000\n", kExtra},
        Breakage{"DefinitionWithAMistake", "DataTable/ConfigFighter.yaml", kLastFighter, kGhostRow,
                 "CharacterInfo/Ghost.yaml:2: maxHP: expected a whole number", "CharacterInfo/Ghost.yaml",
                 "extends: CharacterInfo/Roza\nmaxHP: [1]\n", kExtra},
        // Its body would be another fighter's.
        Breakage{"Skin", "skins/Nyxa.yaml", "pieces:", "pieces: [", "skins/Nyxa.yaml:"},
        Breakage{"UnnamedSkin", "CharacterInfo/Nyxa.yaml", "name: Nyxa\n", "name: Nyxa\nskinConfigs: \"\"\n",
                 "CharacterInfo/Nyxa.yaml: skinConfigs names no skin"},
        Breakage{"Portrait", "DataTable/ConfigFighter.yaml", "{id: 30, name: Nyxa,",
                 "{id: 30, name: Nyxa, avatar_full: Nowhere,", "skins/Nowhere.yaml: no such asset"},
        Breakage{"StoryOpponent", "DataTable/ConfigStoryMode.yaml",
                 "{CharacterIds: [16], MapId: 0, AILevel: 3,", "{CharacterIds: [99], MapId: 0, AILevel: 3,",
                 "DataTable/ConfigFighter.yaml has no fighter 99"},
        Breakage{"StoryAI", "DataTable/ConfigStoryMode.yaml", "{CharacterIds: [16], MapId: 0, AILevel: 3,",
                 "{CharacterIds: [16], MapId: 0, AILevel: 99,",
                 "DataTable/ConfigAI.yaml has no record of level 99, which stage 1"},
        Breakage{"StoryArena", "Map/Rooftops.yaml", "", "nonsense: [\n", "Map/Rooftops.yaml:"}),
    [](const auto& info) { return info.param.name; });

/// What every fight is built from, so that no fight can start.
using BrokenBattleTest = BrokenContentTest;

// No second fight is tried here, as `BrokenFightTest` does, because the damage lasts for the whole
// test.
TEST_P(BrokenBattleTest, GivesTheFightUpWithNothingSpent) { AttemptAndExpectItGivenUp(); }

// Some cases make a file unreadable. Others take out or rename one part and leave the file well
// formed, so that the check for that very part has to refuse it. StoryRewardAmounts is played as a
// story fight because of how its name starts, and the rest as versus. The text to replace includes
// indentation and line ends, so a change to the layout of these files has to be followed here.
INSTANTIATE_TEST_SUITE_P(
    , BrokenBattleTest,
    testing::Values(
        // Every arena extends it.
        Breakage{"ArenaBase", "Map/Base/Arena.yaml", "", "nonsense: [\n", "Map/Base/Arena.yaml:"},
        Breakage{"SpawnPoints", "Map/Base/Arena.yaml", "p1SpawmPoint: P1Spawn, ", "",
                 "MapInfo: p1SpawmPoint is required, but not set, so Map/Base/Arena.yaml can't be built"},
        // By which the fighters find the arena.
        Breakage{
            "ArenaTag", "Map/Base/Arena.yaml", "tag: MAP\n", "",
            "Map/Base/Arena.yaml:12: MapInfo: its object needs the tag MAP, by which the fighters find it"},
        Breakage{"FighterBase", "Characters/Fighter.yaml", "", "nonsense: [\n", "Characters/Fighter.yaml:"},
        // Parts that the fighters' code follows without a check.
        Breakage{
            "HitCollider", "Characters/Fighter.yaml", "name: ATK_COLLIDER", "name: ATTACK",
            "a fighter needs an ATK_COLLIDER with a BoxCollider, so Characters/PLAYER.yaml can't be built"},
        // What takes a knocked-out fighter off the field.
        Breakage{"Removal", "Characters/Fighter.yaml", "    DisableCharacter: {}\n", "",
                 "its child 'BODY' needs a DisableCharacter, so Characters/PLAYER.yaml can't be built"},
        Breakage{"Brain", "Characters/NPC.yaml", "AIControl: {}", "",
                 "Characters/NPC.yaml:4: NpcControl: the computer's fighter needs an AIControl"},
        Breakage{"Scene", "scenes/Battle.yaml", "", "nonsense: [\n", "scenes/Battle.yaml:"},
        Breakage{"CameraShake", "scenes/Battle.yaml", "        CameraShake: {}\n", "",
                 "scenes/Battle.yaml:10: shake: 'Battle/BattleCamera/Lens' has no CameraShake, so "
                 "scenes/Battle.yaml can't be built"},
        // What the battle's code finds in its scene for itself.
        Breakage{"Manager", "scenes/Battle.yaml",
                 "    BattleManager: {P1Indicator: P1Indicator, P2Indicator: P2Indicator}\n", "",
                 "scenes/Battle.yaml: no object has a BattleManager"},
        Breakage{"Lens", "scenes/Battle.yaml",
                 "        Camera: {orthographicSize: 70, background: \"#171226\"}\n", "",
                 "scenes/Battle.yaml:10: BattleCamera: it needs a Camera on its object or below it, so "
                 "scenes/Battle.yaml can't be built"},
        Breakage{"Hud", "UI/BattleMenu.yaml", "", "nonsense: [\n", "UI/BattleMenu.yaml:"},
        // The rig that every fighter wears, without the puppet that its parts follow.
        Breakage{"Puppet", "Rigs/Fighter.yaml",
                 "SkeletonAnimation: {skeleton: fighter, skin: Roza, animation: basic/idle, loop: true, "
                 "unit: 0.01, "
                 "origin: [0, -0.575]}\n",
                 "", "Rigs/Fighter.yaml:4: SkeletonGhost: it needs a SkeletonAnimation beside it"},
        // A clip that the counter plays by name.
        Breakage{"HitCounterClip", "UI/Battle/HitCounter.yaml", "        anim_01:", "        anim_03:",
                 "UI/Battle/HitCounter.yaml:7: HitCountEffect: Counter has no clip 'anim_01'"},
        Breakage{"BannerClip", "UI/BattleMenu.yaml", "    state: VFX_YouLose_UI\n", "",
                 "UI/BattleMenu.yaml:12: VFX_Lose: VFX_Lose has no clip 'VFX_YouLose_UI', so "
                 "UI/BattleMenu.yaml can't be built"},
        Breakage{"Page", "UI/PreBattle.yaml", "", "nonsense: [\n", "UI/PreBattle.yaml:"},
        // One amount for each currency that a stage may give.
        Breakage{"StoryRewardAmounts", "UI/PreBattle.yaml", "[Zenie/Amount/Label, Diamond/Amount/Label]",
                 "[Zenie/Amount/Label]", "UI/PreBattle.yaml:9: RewardAmount: has 1 entry, and 2 are needed"}),
    [](const auto& info) { return info.param.name; });

using BrokenUltimateTest = BrokenContentTest;

TEST_P(BrokenUltimateTest, CostsNoKiAndTheFightGoesOn) {
  StartFight("TRAINING", GetParam().fighter, 16);
  // The log is read only after the fight has started and the button was pressed, so it holds an
  // error whether it came as the fighter was built or at the cast.
  Play("set p1 ki 100\npress ULTIMATE\nwait 1");
  ExpectErrorsNamingIt();
  EXPECT_EQ(Player().KI(), 100);
  EXPECT_NE(Player().stateID(), StateID::UltimateSkillStateID);

  // Later casts are refused at once, and the fighter fights on.
  Play("press ULTIMATE\nwait 1");
  EXPECT_EQ(Player().KI(), 100);
  // Close enough for a blow to land. The opponent's lost health shows that the refused casts left
  // the fighter free to act, and the empty log after it that the second press didn't report the
  // same damage again.
  PlaceApart(20);
  Play("press ATK\nwait 0.5");
  EXPECT_LT(Npc().HP(), Npc().maxHP());
  EXPECT_EQ(errors.Take(), "");
}

// The number that ends a case is the fighter who casts. The opponent is always 16, so in the cases
// that damage Brannoch's files both fighters meet the damage and the log may hold more than one
// error. Many cases leave the files readable and break the agreement between a template and the
// steps that use it: Animations, for instance, gives 2 names and 2 times where the steps need 3.
INSTANTIATE_TEST_SUITE_P(
    , BrokenUltimateTest,
    testing::Values(
        Breakage{"AddOn", "Skills/Roza/Ultimate.yaml",
                 "extends: Skills/Common/StunOpening\nstunBullet: /Skills/Roza/StunBullet\n",
                 "extends: Skills/Common/KnockBack\n",
                 "Roza: its steps use 4 add-ons, and it has 3, so Skills/Roza/Ultimate.yaml can't be built",
                 nullptr, nullptr, 1},
        Breakage{"AddOnOrder", "Skills/Brannoch/Ultimate.yaml",
                 "LerpCharacterPositionControl: {moveSpeed: 40}", "StrongHitControl: {}",
                 "Brannoch: add-on 2 must be a LerpCharacterPositionControl, so "
                 "Skills/Brannoch/Ultimate.yaml can't "
                 "be built",
                 nullptr, nullptr, 16},
        Breakage{"Animations", "Skills/Brannoch/Ultimate.yaml",
                 "[ultimate/punch, ultimate/point, ultimate/hold_overhead]\n  animPlayTimeArray: [2, 0.4, 2]",
                 "[ultimate/punch, ultimate/point]\n  animPlayTimeArray: [2, 0.4]",
                 "Skills/Brannoch/Ultimate.yaml:4: animNameArray: has 2 entries, and 3 are needed", nullptr,
                 nullptr, 16},
        Breakage{"Series", "Skills/Duzera/Ultimate.yaml", ", {hitTimers: [0.2, 0.24, 0.56]}]", "]",
                 "Duzeravad: add-on 2 gives 1 series of hits, and its steps use 2", nullptr, nullptr, 17},
        Breakage{"Lines", "Skills/Zavire/Ultimate.yaml", "LRenderers: [Ray, Coil]", "LRenderers: [Ray]",
                 "Zavire: add-on 3 holds 1 line, and its steps draw 2", nullptr, nullptr, 11},
        // A blast that a timeline's cue spawns.
        Breakage{"Cue", "Skills/Ravuda/Fireball.yaml",
                 "GiantFireBallChanged: {lifeTime: 2.2, moveSpeed: 420, immobileTimer: 0.75, hitFx: "
                 "/Skills/Ravuda/Inferno}\n",
                 "",
                 "Skills/Ravuda/Fireball.yaml:4: baseSkill: 'Fireball' has no BaseSkill, so "
                 "Skills/Ravuda/Fireball.yaml can't be built",
                 nullptr, nullptr, 22},
        // A homing blast that a cue spawns.
        Breakage{"Wisp", "Skills/Zeda/Blossom.yaml", "  flyBullet: Flying\n", "",
                 "ThreePhaseHomingBullet: flyBullet is required, but not set, so Skills/Zeda/Blossom.yaml "
                 "can't be "
                 "built",
                 nullptr, nullptr, 23},
        Breakage{"Shadow", "Skills/Nyxa/Double.yaml", "startAnimName: ultimate/taunt, ", "",
                 "AnimationSwitchSkill: startAnimName is required, but not set", nullptr, nullptr, 30},
        // A clip that the beam plays by its caster's colour.
        Breakage{"BeamColour", "Skills/Solvane/Ultimate.yaml",
                 "            bullet_skill_kame_yellow:", "            bullet_skill_kame_gold:",
                 "Skills/Solvane/Ultimate.yaml:6: animator: it has no clip 'bullet_skill_kame_yellow'",
                 nullptr, nullptr, 26},
        Breakage{"Hit", "CharacterInfo/Solvane.yaml", "seriesDamage: 12",
                 "seriesIndex: ATK_COMBO_1\nseriesDamage: 12",
                 "Skills/Solvane/Ultimate.yaml of fighter 26 failed: fighter 26 has no hit ULTIMATE_MOVE_0",
                 nullptr, nullptr, 26},
        // Parts that an ultimate's code follows without a check.
        Breakage{"Hook", "Skills/Vedadaro/Ultimate.yaml", "  kunaiPrefab: /Skills/Vedadaro/Hook\n", "",
                 "Vedadaro: kunaiPrefab is required, but not set", nullptr, nullptr, 2},
        Breakage{
            "Beam", "Skills/Solvane/Ultimate.yaml", "  boxColl: .\n", "",
            "UltimateBeam: boxColl is required, but not set, so Skills/Solvane/Ultimate.yaml can't be built",
            nullptr, nullptr, 26},
        // What a cast shows or fires, checked as the fighter is built rather than when it is reached.
        Breakage{"Shuttle", "Skills/Brannoch/Ultimate.yaml", "  shuttlePrefab: /Skills/Brannoch/Flagship\n",
                 "",
                 "Brannoch: shuttlePrefab is required, but not set, so Skills/Brannoch/Ultimate.yaml can't "
                 "be built",
                 nullptr, nullptr, 16},
        Breakage{"Flagship", "Skills/Brannoch/Flagship.yaml", "children:\n", "",
                 "Skills/Brannoch/Flagship.yaml:7: end of map not found", nullptr, nullptr, 16},
        Breakage{"Planet", "Skills/Davi/Planet.yaml",
                 "LerpMoveBullet: {movevementSpeed: 70, waitTime: 1.1, hitTimers: [0, 0.13, 0.13, 0.18]}\n",
                 "", "Skills/Davi/Ultimate.yaml:9: energyGlobePrefab: what it names needs a LerpMoveBullet",
                 nullptr, nullptr, 21},
        Breakage{"Lamp", "Skills/Ruda/Lamp.yaml", "DaviEnergyBall: {ScaleSpeed: 70}\n", "",
                 "Skills/Ruda/Ultimate.yaml:15: energyGlobePrefab: what it names needs a DaviEnergyBall",
                 nullptr, nullptr, 5},
        // The rig's part that it aims from.
        Breakage{"CrossHair", "Rigs/Fighter.yaml",
                 "  - {name: CrossHair, BoneFollower: {follows: nearTip}, CrossHair: {}}\n", "",
                 "Skills/Roza/Ultimate.yaml of fighter 1 can't be cast: it aims from a CrossHair, and "
                 "Rigs/Fighter.yaml has none",
                 nullptr, nullptr, 1},
        // The shot of every stun opening.
        Breakage{"ShotCollider", "Skills/Common/Shot.yaml", "BoxCollider: {size: [0.9, 0.7]}\n", "",
                 "Skills/Common/Shot.yaml:4: UltimateKiBlast: it needs a Collider beside it", nullptr,
                 nullptr, 1}),
    [](const auto& info) { return info.param.name; });

/// A decoration that an ultimate shows, which is left out, as whatever uses a template that can't be built
/// does without it.
using BrokenSpawnTest = BrokenContentTest;

TEST_P(BrokenSpawnTest, IsLeftOutOfTheCastOnceAndTheFightGoesOn) {
  StartFight("TRAINING", GetParam().fighter, 16);
  Play("set p1 ki 100\npress ULTIMATE\nwait 4");
  ExpectOneErrorNamingIt();
  // Less than the 100 just set means that the cast went ahead. A template that the ultimate can't
  // do without would have left the ki untouched, as in `BrokenUltimateTest`.
  EXPECT_LT(Player().KI(), 100) << "cast";
  // This cast would show the same decoration, and yet the log has to stay empty to the end: the
  // error is given once, and not again for each cast.
  Play("set p1 ki 100\npress ULTIMATE\nwait 4");
  PlaceApart(20);
  Play("press ATK\nwait 0.5");
  EXPECT_LT(Npc().HP(), Npc().maxHP());
  EXPECT_EQ(errors.Take(), "");
}

INSTANTIATE_TEST_SUITE_P(, BrokenSpawnTest,
                         testing::Values(Breakage{"MuzzleFlash", "Skills/Common/MuzzleFlash.yaml",
                                                  "children:\n", "",
                                                  "Skills/Common/MuzzleFlash.yaml:", nullptr, nullptr, 16}),
                         [](const auto& info) { return info.param.name; });

class BrokenNextStageTest : public JourneyTest {};
using BrokenCasinoTest = JourneyTest;

TEST_F(BrokenCasinoTest, SpinsOnWhenTheRosterLacksAPrizesFighter) {
  Game();
  for (const char* row :
       {"  - {id: 2, name: Vedadaro, rarity: Legendary, price_type: CASINO, unlock_price: 150}\n",
        "  - {id: 12, name: Gelvira, rarity: Legendary, price_type: DIAMOND, unlock_price: 500}\n"})
    Break({"", "DataTable/ConfigFighter.yaml", row, "", ""});
  OpenMainMenu({{"SoftCurrency", 30}});
  Play("tap CasinoButton\nwait 0.5\nads none");
  const std::string logged = errors.Take();
  // Two rows were taken out of the roster, and each fighter was a prize in one place: 12 on the
  // wheel and 2 at a milestone. That makes two errors, and two places that now read MISS.
  EXPECT_EQ(std::ranges::count(logged, '\n'), 2) << logged;
  EXPECT_THAT(logged, testing::HasSubstr("The casino's wheel, slot 5: there is no fighter 12"));
  EXPECT_THAT(logged, testing::HasSubstr("The casino's milestone 4: there is no fighter 2"));
  EXPECT_EQ(std::ranges::count(CanvasQuery::Texts(), "MISS"), 2);

  // The fighter's slot gives nothing; the others pay.
  const auto rig = [](int slot) {
    // Puts all of the weight on one slot and none on the others, so that a spin can end only
    // there. The index counts from 0, so `rig(4)` picks what the message above calls slot 5.
    std::array<int, CasinoWheel::kSlots> weights{};
    weights.at(static_cast<std::size_t>(slot)) = CasinoMenu::kTotalWeight;
    CasinoMenu::UpdatePercentage(weights);
  };
  rig(4);
  Play("tap FreeButton\nwait 8");
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu", "CasinoMenu"));
  // The spin on the empty slot leaves the 30 zenie as they were and opens no popup, but it is
  // counted as a spin.
  EXPECT_EQ(profile.GetSoftCurrency(), 30);
  EXPECT_EQ(profile.CasinoSpinTime(), 1);
  rig(1);
  Play("tap SoftCurrencyButton");
  Collect("CasinoMenu");
  EXPECT_EQ(profile.GetSoftCurrency(), 20);
  EXPECT_EQ(errors.Take(), "");
}
using BrokenArenaTest = FightTest;

TEST_F(BrokenArenaTest, GivesWayToOneThatCanBeBuilt) {
  Game();
  // All but the last, which each fight's draw then comes round to.
  for (const char* arena : {"Rooftops", "Bamboo", "Dunes", "Glacier", "Foundry"})
    Assets::AddFile(fmt::format("Map/{}.yaml", arena), "nonsense: [\n");
  for (int fight = 0; fight < 4; ++fight) {
    // Fought four times, since one draw could fall on the whole arena by luck.
    StartFight("VERSUS", 1, 16);
    EXPECT_EQ(MapInfo::Find()->Self().name, "Citadel");
  }
  const std::string logged = errors.Take();
  // How many broken arenas the draws come across isn't fixed, so the count has only an upper
  // bound: 5 arenas give at most 5 errors over all four fights, where one for each meeting could
  // give more. The check after it asks for at least one.
  EXPECT_LE(std::ranges::count(logged, '\n'), 5) << "each broken arena once at most";
  EXPECT_THAT(logged, testing::HasSubstr("Map/"));
}

TEST_F(BrokenArenaTest, NoneThatCanBeBuiltGivesTheFightUpBeforeItIsBooked) {
  Game();
  for (const char* arena : {"Rooftops", "Bamboo", "Dunes", "Glacier", "Foundry", "Citadel"})
    Assets::AddFile(fmt::format("Map/{}.yaml", arena), "nonsense: [\n");
  BootVeteran();
  Play("until MainMenu\npush ChooseFighter\nwait 0.5");
  profile.SetCurrentGameMode(GameMode::VERSUS);
  GameManager::I()->P1FighterID = {1};
  GameManager::I()->P2FighterID = {16};
  // Read just before the page is opened. All six arenas are unreadable, so no draw can succeed,
  // and this count has to be the same once the message is up.
  const int matches = profile.GetMatchCount();
  if (PreBattleMenu::Open()) CanvasManager::Pop("ChooseFighter");
  Seconds(3);

  EXPECT_THAT(errors.Take(), testing::HasSubstr("Map/Citadel.yaml"));
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre("MainMenu", "ChooseFighter", "Popup/MessagePopup"));
  EXPECT_FALSE(BattleManager::IsInstanceValid());
  EXPECT_EQ(profile.GetMatchCount(), matches);
  Play("tap ButtonOk\nwait 0.5");
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre("MainMenu", "ChooseFighter"));
}

/// The attack collider looks only when a blow names its hit, whether or not its template writes it off.
using BrokenFighterTest = FightTest;

TEST_F(BrokenFighterTest, AnAttackColliderLeftOnLooksForNoBlowBeforeOneIsStruck) {
  Game();
  // Takes out the setting that keeps the attack collider off, so that it is on from the start.
  Break({"", "Characters/Fighter.yaml", "        active: false\n", "", ""});
  // Side by side, so that a collider looking at once would find the opponent.
  Break(
      {"", "Map/Base/Arena.yaml", "{name: P2Spawn, at: [60, 20.5]}", "{name: P2Spawn, at: [-50, 20.5]}", ""});
  StartFight("VERSUS", 1, 16);
  // Full health on both sides once the fight is ready shows that nothing was struck while the
  // fighters stood together.
  EXPECT_EQ(Npc().HP(), Npc().maxHP());
  EXPECT_EQ(Player().HP(), Player().maxHP());
}

TEST_F(BrokenNextStageTest, LeadsFromTheWinScreenToTheMapWithTheWinKept) {
  Game();
  // The damage is in a later stage, so the first one is played and won as usual, and the refusal
  // comes only when the win screen leads on.
  Break({"", "DataTable/ConfigStoryMode.yaml", "{CharacterIds: [4],", "{CharacterIds: [99],", ""});
  OpenMainMenu();
  Play("fight STORY 1 -1 0");
  Win("Popup/WinStoryPopup");
  // Read while the win screen is open, before its reward is collected, so the 40 expected below
  // are the whole payment. The progress of 1 is the win itself, which the refusal of the next
  // stage must not take back.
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

/// A result screen that can't be built still ends the fight, through the way out that every fight takes.
struct BrokenResult {
  // Names the template under UI/Popup that is made unreadable, and the test case as well.
  const char* screen;
  const char* mode;
  // Decides who is knocked out and which results are expected afterwards.
  bool win;
  // The screen that has to be at the bottom once the battle is gone.
  const char* menu;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it, a failing case would be printed as raw bytes.
void PrintTo(const BrokenResult& broken, std::ostream* out) { *out << broken.screen; }

class BrokenResultScreenTest : public JourneyTest, public testing::WithParamInterface<BrokenResult> {};

// Plays a whole fight and lets it run into the broken screen. Unlike a fight given up before it
// starts, this one is counted, uses up the booster and, if won, pays. The comparisons with
// `GetParam().win` work in both directions, so a defeat that paid would fail just as a win that
// didn't.
TEST_P(BrokenResultScreenTest, StillEndsTheFightWithWhatItEarnedPaid) {
  Game();
  Assets::AddFile(fmt::format("UI/Popup/{}.yaml", GetParam().screen), "nonsense: [\n");
  OpenMainMenu();
  const int matches = profile.GetMatchCount();
  const int zenie = profile.GetSoftCurrency();
  profile.GainBooster(BoosterType::KI, 1);
  profile.UseBooster(BoosterType::KI);
  Play(fmt::format("fight {} 1 -1 0", GetParam().mode));
  Play(GetParam().win ? "set p2 hp 0" : "set p1 hp 0");
  // The end of the battle's scene is the sign that the fight has been left. The half second after
  // it gives the menus time to settle before the screens are read.
  ASSERT_TRUE(Eventually([] { return !World::Current().FindScene(GlobalInfo::BattleSceneName); }, 15));
  Seconds(0.5);

  EXPECT_THAT(errors.Take(), testing::HasSubstr(fmt::format("UI/Popup/{}.yaml", GetParam().screen)));
  // A defeat may go on to offer fighters within reach, as it always does.
  EXPECT_EQ(Screens().at(0), GetParam().menu);
  EXPECT_FALSE(Driver::IsOpen("BattleMenu"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(profile.BoosterStatus(BoosterType::KI)) << "the booster went with the fight";
  EXPECT_EQ(profile.GetMatchCount(), matches + 1);
  EXPECT_EQ(profile.GetWinCount() > 0, GetParam().win);
  EXPECT_EQ(profile.GetSoftCurrency() > zenie, GetParam().win);
  // The story moves on only in the STORY case, which is a win, and stays at 0 in the versus cases.
  EXPECT_EQ(profile.GetStoryModeProgress(), std::string_view(GetParam().mode) == "STORY" ? 1 : 0);
  // And the menus work on.
  Play("fight VERSUS 1 16");
  EXPECT_TRUE(BattleManager::IsInstanceValid());
}

INSTANTIATE_TEST_SUITE_P(, BrokenResultScreenTest,
                         testing::Values(BrokenResult{"WinPopup", "VERSUS", true, "ChooseFighter"},
                                         BrokenResult{"WinStoryPopup", "STORY", true, "StoryModeMenuNew"},
                                         BrokenResult{"LosePopup", "VERSUS", false, "ChooseFighter"}),
                         [](const auto& info) { return info.param.screen; });

using ResultScreenOutOfReachTest = JourneyTest;

// Refused once it had set up, the win screen left behind the reward that it owed, which the game paid again,
// through a screen long gone, as it closed.
TEST_F(ResultScreenOutOfReachTest, PaysTheWinOnceAndOwesNothingAfter) {
  Game();
  // Takes the spacing rule out of the row of buttons, so that they lie on top of each other. The
  // file can still be read, and it is the check for buttons out of reach that refuses the screen.
  Break({"", "UI/Popup/WinStoryPopup.yaml", "    size: [820, 116]\n    Layout: {spacing: 36}\n",
         "    size: [820, 116]\n", ""});
  OpenMainMenu();
  const int zenie = profile.GetSoftCurrency();
  Play("fight STORY 1 -1 0");
  Play("set p2 hp 0");
  ASSERT_TRUE(Eventually([] { return !World::Current().FindScene(GlobalInfo::BattleSceneName); }, 15));
  Seconds(0.5);
  EXPECT_THAT(errors.Take(), testing::HasSubstr("UI/Popup/WinStoryPopup.yaml: 'Claims/ExitButton' lies under "
                                                "'Claims/AdsButton', so nothing could press it"));
  EXPECT_EQ(Screens().at(0), "StoryModeMenuNew");
  EXPECT_EQ(profile.GetSoftCurrency(), zenie + 40);
  EXPECT_EQ(profile.GetStoryModeProgress(), 1);

  // Settles whatever is still owed. The same purse and progress after it show that the refused
  // screen left nothing behind to be paid a second time.
  OwedRewards::PayAll();  // as the game closes
  EXPECT_EQ(profile.GetSoftCurrency(), zenie + 40);
  EXPECT_EQ(profile.GetStoryModeProgress(), 1);
}

using BrokenPauseTest = JourneyTest;

TEST_F(BrokenPauseTest, LeavesTheFightRunning) {
  Game();
  Assets::AddFile("UI/Popup/PausePopup.yaml", "nonsense: [\n");
  OpenMainMenu();
  // A pause is made of a screen and of fighters held still. When the screen can't be built, the
  // second part must not happen either.
  Play("fight VERSUS 1 16\ntap PauseButton\nwait 0.5");
  EXPECT_THAT(errors.Take(), testing::HasSubstr("UI/Popup/PausePopup.yaml"));
  EXPECT_FALSE(Player().isBeingPaused()) << "a fighter held still with no screen to resume it";
  EXPECT_THAT(Screens(), testing::ElementsAre("BattleMenu"));
}

/// Every fighter's definition broken but those of Roza, Voskaren, Derura and Brannoch.
class BrokenRosterTest : public FightTest {
 protected:
  // The ids of the fighters left whole. They have to stay in step with the names that the list in
  // `SetUp` leaves out.
  static constexpr std::array kWhole{1, 3, 4, 16};

  void SetUp() override {
    Game();
    const std::string roster = Assets::ReadFile("DataTable/ConfigFighter.yaml").value_or("");
    for (const char* name :
         {"Vedadaro", "Ruda",   "Dodirod",  "Zuru",    "Vozo",   "Dariru", "Zaze",   "Zavire", "Gelvira",
          "Deruz",    "Dudozi", "Tarrovan", "Duzera",  "Duvid",  "Bee",    "Rirer",  "Davi",   "Ravuda",
          "Zeda",     "Raduz",  "Mabrin",   "Solvane", "Korrik", "Ignar",  "Sennet", "Nyxa"}) {
      // The list names definitions by hand. A fighter renamed in the roster stops the test here;
      // otherwise the wrong file would be broken, and the renamed fighter could still be drawn. A
      // fatal failure in `SetUp` also keeps the test's body from running.
      ASSERT_NE(roster.find(fmt::format("name: {},", name)), std::string::npos) << name;
      Assets::AddFile(fmt::format("CharacterInfo/{}.yaml", name), "nonsense: [\n");
    }
    BootVeteran();
    Play("until MainMenu");
    // Throws away what the boot logged about the broken definitions, so that a test counts only
    // its own errors.
    errors.Take();
  }
};

TEST_F(BrokenRosterTest, EveryModeDrawsOnlyFightersThatCanBeBuilt) {
  for (int draw = 0; draw < 5; ++draw) {
    // An opponent of -1 leaves the choice to the game. It is drawn five times, as a single draw
    // could hit a whole fighter by luck.
    StartFight("VERSUS", 3, -1);
    EXPECT_THAT(kWhole, testing::Contains(Npc().CharacterId()));
  }

  TournamentManager& tournament = *TournamentManager::I();
  tournament.EnterTournament({3});
  EXPECT_THAT(tournament.GetRoundFighters(0), testing::Each(testing::AnyOfArray(kWhole)));

  // A survival run keeps its number of opponents, passing over those who can't be built.
  StartFight("SURVIVAL", 1, 16);
  // Holds the player, 1, and the first opponent, 16. With four whole fighters this leaves only 3
  // and 4 for the rest of the run, in either order.
  std::set<int> seen{1, 16};
  for (int beaten = 1; beaten <= 2; ++beaten) {
    const Ref<BaseCharacter> opponent = &Npc();
    Npc().SetHP(0);
    // The next opponent is known by being another object, so the old one is kept in a `Ref` for
    // the comparison.
    ASSERT_TRUE(Eventually([&] { return &Npc() != opponent; }, 5))
        << "opponent " << beaten + 1 << " never came";
    // `insert` says false for an id that is already there, so a fighter met twice fails, and so
    // does one who is the player's own.
    EXPECT_TRUE(seen.insert(Npc().CharacterId()).second);
    Seconds(3.1);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 16}));
  // The third knock-out, after the two in the loop, ends the run: 16, and then 3 and 4, are the
  // full number of opponents.
  Npc().SetHP(0);
  EXPECT_TRUE(Battle().IsFightOver());
  EXPECT_EQ(Battle().GetDefeatNumber(), 3);
}

TEST_F(BrokenRosterTest, ASavedBracketThatNamesABrokenFighterIsMendedOnLoad) {
  TournamentManager& tournament = *TournamentManager::I();
  tournament.EnterTournament({3});
  Json stored = Json::parse(tournament.GetData().ToJson());
  // Puts fighter 30, whose definition is broken, into the first round of an otherwise good
  // bracket, as a save from before the damage might hold.
  stored["RoundResult"][0]["Data"][1] = 30;
  tournament.SetData(stored.dump());

  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, testing::HasSubstr("fighter 30 can't be built"));
  // The bracket is mended and not dropped: the player is still in the tournament, and the place of
  // fighter 30 is taken by one who can be built.
  ASSERT_TRUE(tournament.IsInTournament());
  EXPECT_THAT(tournament.GetRoundFighters(0), testing::Each(testing::AnyOfArray(kWhole)));
  EXPECT_THAT(kWhole, testing::Contains(tournament.GetOpponent()->at(0)));
}

// Given up late, after the battle has loaded, from the win screen of the fight before.
TEST_F(BrokenNextStageTest, AFightGivenUpOnceItsBattleLoadedLeavesForTheMap) {
  Game();
  OpenMainMenu();
  Play("fight STORY 1 -1 0");
  Win("Popup/WinStoryPopup");
  Play("tap NextButton\nwait 0.5\ntap ButtonNo\nuntil Popup/RewardPopup\nwait 2.5\ntap CloseButton");
  // The versus page has opened, so the early check has let this fight through. The opponent is
  // changed only now, to reach the later refusal.
  ASSERT_TRUE(Eventually([] { return Driver::IsOpen("PreBattle"); }));
  // The opponent can no longer be built by the time the battle builds the fight.
  GameManager::I()->P2FighterID = {99};
  ASSERT_TRUE(Eventually([] { return Driver::IsOpen("Popup/MessagePopup"); }));
  Seconds(0.5);
  EXPECT_THAT(errors.Take(), testing::HasSubstr("DataTable/ConfigFighter.yaml has no fighter 99"));
  EXPECT_THAT(Screens(), testing::ElementsAre("StoryModeMenuNew", "Popup/MessagePopup"));
  EXPECT_FALSE(World::Current().FindScene(GlobalInfo::BattleSceneName));
  EXPECT_EQ(Time::Scale(), 1);
  // The main scene has to be the active one again, since the battle's scene was already loaded
  // when the fight was given up.
  EXPECT_EQ(&World::Current().ActiveScene(), World::Current().FindScene(GlobalInfo::MainSceneName));
  Play("tap ButtonOk\nwait 0.5");
  EXPECT_THAT(Screens(), testing::ElementsAre("StoryModeMenuNew"));
}

TEST_F(BrokenNextStageTest, AFightGivenUpLateLeavesTheMenusAsAnyFightDoes) {
  Game();
  OpenMainMenu();
  Play("push ChooseFighter\nwait 0.5");
  // Coins still flying to the purse, which the versus page puts out.
  Assets::AddFile("Coins.yaml", "{ParticleSystem: {}, particleAttractorLinear: {target: .}}");
  // Hung under the canvas of the menus, next to the screens, because it is there that the versus
  // page hides such effects.
  Object& coins = *Instantiate(*Assets::Template("Coins"), &CanvasManager::UICanvas()->Self());
  profile.SetCurrentGameMode(GameMode::VERSUS);
  GameManager::I()->P1FighterID = {1};
  GameManager::I()->P2FighterID = {16};
  if (PreBattleMenu::Open()) CanvasManager::Pop("ChooseFighter");
  // Proves that the page did put the coins out, without which finding them active at the end would
  // mean nothing.
  ASSERT_FALSE(coins.IsActive());
  GameManager::I()->P2FighterID = {99};
  ASSERT_TRUE(Eventually([] { return Driver::IsOpen("Popup/MessagePopup"); }));

  EXPECT_THAT(errors.Take(), testing::HasSubstr("DataTable/ConfigFighter.yaml has no fighter 99"));
  // The fighter choice was closed when the versus page opened, so to be found here it has to have
  // been opened again.
  EXPECT_THAT(Screens(), testing::ElementsAre("ChooseFighter", "Popup/MessagePopup"));
  EXPECT_FALSE(World::Current().FindScene(GlobalInfo::BattleSceneName));
  // What the versus page had hidden is shown again, though no fight was ever fought.
  EXPECT_TRUE(coins.IsActive());
}

}  // namespace
}  // namespace zen
