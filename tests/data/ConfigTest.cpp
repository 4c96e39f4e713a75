/*
 * Checks table lookup by key, the refusal of a table of the wrong type, and the contents of the
 * shipped tables. The first test builds its table in memory, the second plants a bad asset before
 * the start, and the fixture after them boots a game so that its tests can read the tables through
 * ConfigDataManager and GlobalInfo. Those tests follow ids from one table into another, so an edit
 * to the data that leaves a dangling id fails here.
 */
#include <set>

#include "data/GameConfig.h"
#include "data/GlobalInfo.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(VelDataTableTest, LooksUpByTheNamedKey) {
  ConfigAI table;
  table.primaryKeyName = "diffcult";
  // An empty table gives null, not an error.
  EXPECT_EQ(table.GetRecord(2), nullptr);
  for (const int level : {1, 2, 2, 2, 2, 2, 3})
    table.records.push_back({.id = table.Count(), .diffcult = level});

  // Ids equal positions, because Count() is read before the push. The key 2 fills positions 1 to
  // 5, and GetRecord must give the first of them.
  EXPECT_EQ(table.GetRecord(2)->id, 1);
  EXPECT_EQ(table.GetRecordIndex(4), -1);
  // A missing key gives the complement of the place where it would go: 4 is above all seven keys,
  // hence ~7.
  EXPECT_EQ(table.BinarySearch(0, table.Count(), 4), ~7);
  std::vector<int> ids;
  for (const ConfigAIRecord* record : table.GetRecords(2)) ids.push_back(record->id);
  // The order is part of the expectation, and it isn't the table's order.
  EXPECT_THAT(ids, ElementsAre(2, 1, 3, 4, 5));
  // Five records from position 3 would end at 8, past the seven there are.
  EXPECT_THROW(table.BinarySearch(3, 5, 2), std::out_of_range);
}

using ConfigLoadingTest = WorldTest;

TEST_F(ConfigLoadingTest, ATableOfAnotherTypeStopsTheStartAndIsNamed) {
  Assets::AddFile("DataTable/ConfigAI.yaml", "type: ConfigBattleMap");
  // The callback stands for a finished start, so reaching it is the failure.
  ConfigDataManager::I()->Init([] { ADD_FAILURE(); });
  Seconds(1);
  EXPECT_FALSE(ConfigDataManager::I()->InitDone());
  EXPECT_THAT(errors.Take(), HasSubstr("DataTable/ConfigAI"));
}

class ShippedTablesTest : public ProfileTest {
 protected:
  void SetUp() override { BootVeteran(); }
  static const ConfigFighterRecord* Fighter(int id) {
    return ConfigDataManager::configFighter->GetRecord(id);
  }
};

TEST_F(ShippedTablesTest, TheRosterSortsByPriceTypeAndThenByPrice) {
  // Sorting works on a copy, since GetRecord searches the shared records.
  std::vector<ConfigFighterRecord> roster = ConfigDataManager::configFighter->records;
  std::ranges::sort(roster, {}, &ConfigFighterRecord::SortPriority);
  // Collects runs of equal price types, not distinct types, which is why ZENIE can appear twice
  // below. Prices are compared only inside a run.
  std::vector<CurrencyType> groups{roster[0].price_type};
  for (std::size_t i = 1; i < roster.size(); ++i) {
    if (roster[i].price_type != groups.back()) {
      groups.push_back(roster[i].price_type);
    } else {
      EXPECT_GE(roster[i].unlock_price, roster[i - 1].unlock_price) << roster[i].name;
    }
  }
  using enum CurrencyType;
  EXPECT_THAT(groups, ElementsAre(ZENIE, STORY_MAP, ADS, CASINO, ZENIE, DIAMOND));
  EXPECT_EQ(Fighter(1)->BackgroundColor, GlobalInfo::I()->HeroBackgroundColor[0]);
  EXPECT_EQ(Fighter(16)->BackgroundColor, GlobalInfo::I()->HeroBackgroundColor[3]);
  EXPECT_EQ(GameConfig::GetCharacterBonusKi({.unlock_price = 149, .price_type = DIAMOND}), 89);
}

TEST_F(ShippedTablesTest, EveryFighterAndArenaHasItsAssets) {
  std::set<int> ids;
  for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
    EXPECT_TRUE(ids.insert(fighter.id).second) << fighter.name;
    EXPECT_TRUE(Assets::Exists("skins/" + fighter.avatar)) << fighter.name;
    EXPECT_GT(std::min(fighter.ConfigHp, fighter.ConfigDmg), 0) << fighter.name;
    EXPECT_EQ(fighter.ConfigKi, 100) << fighter.name;
  }
  for (const ConfigBattleMapRecord& arena : ConfigDataManager::configBattleMap->records) {
    EXPECT_TRUE(Assets::Exists("Map/" + arena.templateName)) << arena.name;
  }
}

TEST_F(ShippedTablesTest, TheStoryAndTheRewardsNameOnlyWhatExists) {
  const GlobalInfo& info = *GlobalInfo::I();
  const std::vector<StoryModeMission>& stages = info.GetConfigStoryMode().Data;
  ASSERT_EQ(stages.size(), GlobalInfo::MaxStoryMission);
  for (const StoryModeMission& stage : stages) {
    SCOPED_TRACE(stage.MissionID);
    EXPECT_TRUE(Fighter(stage.CharacterIds.at(0)));
    // Six stages share a map and the last is the boss: mission 11 is on map 1, and 11 % 6 is 5.
    EXPECT_EQ(stage.MapId, stage.MissionID / 6);
    EXPECT_EQ(stage.IsBoss, stage.MissionID % 6 == 5);
    EXPECT_FALSE(ConfigDataManager::configAI->GetAiLevel(stage.AILevel).empty());
    // A fighter reward holds an id in its amount, so there the alternative must be worth
    // something.
    EXPECT_GT((stage.Reward.IsFighter() ? stage.AlterReward : stage.Reward).CurrentAmount(), 0);
  }
  for (const ConfigFighterRecord* prize : ConfigDataManager::fightertypeList.at(CurrencyType::STORY_MAP)) {
    // The price of a story fighter is a stage number counted from 1: price 6 means stages.at(5).
    EXPECT_EQ(stages.at(prize->unlock_price - 1).Reward, (RewardData{RewardType::CHARACTER, prize->id}));
  }
  for (int level = 0; level < 3; ++level)
    EXPECT_FALSE(ConfigDataManager::configAI->GetAiLevel(level).empty());
  for (const RewardLadder& ladder :
       std::array<RewardLadder, 2>{info.GetConfigDailyReward(), info.GetConfigStoryBonus()}) {
    for (const RewardData& reward : ladder.OriginReward)
      EXPECT_TRUE(reward.IsCurrency() || Fighter(reward._Amount));
    EXPECT_TRUE(std::ranges::all_of(ladder.AlternativeReward, &RewardData::IsCurrency));
  }
  // A stage gives at most three stars, so a higher requirement could never be met.
  EXPECT_LE(info.GetConfigStoryBonus().StarRequirement.back(), 3 * std::ssize(stages));
}

}  // namespace
}  // namespace zen
