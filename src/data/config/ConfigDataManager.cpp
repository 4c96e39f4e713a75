#include "data/config/ConfigDataManager.h"

#include <algorithm>

#include "data/config/ConfigStoryMode.h"
#include "engine/assets/Assets.h"

namespace zen {
namespace {

/// Each table's file is named after its class. The game can't start without any of them.
template <class Table>
bool LoadTable(Table*& table) {
  const std::string type = TypeName(typeid(Table));
  const std::string path = "DataTable/" + type;
  table = Assets::Load<Table>(path);
  std::string problem = fmt::format("it doesn't say 'type: {}'", type);
  if (table && table->type == type) {
    if (table->HasKey()) return Assets::Require(path, table);
    // Every search by key would fail, far from here.
    problem = fmt::format("its primaryKeyName, '{}', names no whole-number field of its records",
                          table->primaryKeyName);
  }
  table = nullptr;
  return Assets::Require(path, table, problem);
}

}  // namespace

ZEN_REGISTER(ConfigDataManager);

TaskId ConfigDataManager::Init(Action callback) {
  return StartRoutine(ProgressLoadConfig(std::move(callback)));
}

Routine ConfigDataManager::ProgressLoadConfig(Action callback) {
  if (!mInitDone) co_await NextFrame();  // so that the cover page is drawn first
  if (!mInitDone && !LoadTables()) co_return;
  mInitDone = true;
  RunIfSet(std::move(callback));
}

bool ConfigDataManager::LoadTables() {
  if (!LoadTable(configBattleMap) || !LoadTable(configFighter) || !LoadTable(configAI) ||
      !LoadTable(configDailyMission)) {
    return false;
  }
  // The story also leads a new player through the tutorial, so the game can't start without it either; one
  // that was read with a problem has mended it.
  if (constexpr const char* kStory = "DataTable/ConfigStoryMode"; !Assets::Load<ConfigStoryMode>(kStory))
    return Assets::Require(kStory, nullptr);
  configFighter->UpdateGlobalStat();
  ListFighters();
  return true;
}

const ConfigFighterRecord& ConfigDataManager::Fighter(int id) {
  const ConfigFighterRecord* const record = configFighter->GetRecord(id);
  if (!record) throw std::out_of_range(fmt::format("DataTable/ConfigFighter.yaml has no fighter {}", id));
  return *record;
}

void ConfigDataManager::ListFighters() {
  availableFighters.clear();
  for (std::size_t type = 0; type <= IndexOf(CurrencyType::STORY_MAP); ++type) {
    fightertypeList[static_cast<CurrencyType>(type)].clear();
  }
  for (const ConfigFighterRecord& fighter : configFighter->records) {
    availableFighters.push_back(fighter.id);
    fightertypeList[fighter.price_type].push_back(&fighter);
  }
  for (auto& [type, fighters] : fightertypeList)
    std::ranges::stable_sort(fighters, {}, &ConfigFighterRecord::unlock_price);
}

}  // namespace zen
