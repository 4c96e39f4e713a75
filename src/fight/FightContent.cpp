#include "fight/FightContent.h"

#include "boot/GameManager.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/assets/Assets.h"
#include "fight/MapInfo.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/CharacterInfo.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen::FightContent {
namespace {

const StoryModeMission* Stage() {
  return GameData::I()->CurrentGameMode() == GameMode::STORY ? StoryModeMenuNew::CurrentMission : nullptr;
}

bool CanFight(int fighterId) { return fighterId < 0 || !Definitions(fighterId).empty(); }

std::string ArenaPath(int position) {
  const ConfigBattleMap& arenas = *ConfigDataManager::configBattleMap;
  if (arenas.Count() == 0) return {};
  return fmt::format(GameConfig::MAP_PATH, arenas.records.at(position % arenas.Count()).templateName);
}

bool HasArena() {
  if (const StoryModeMission* const stage = Stage()) return !Arena(stage->MapId).empty();
  // Any other fight draws its arena later and passes over one that can't be built, so one that is there is
  // enough, and the others aren't read before they are needed.
  const int count = ConfigDataManager::configBattleMap->Count();
  for (int position = 0; position < count; ++position) {
    if (Assets::Exists(ArenaPath(position))) return true;
  }
  Log::Error("DataTable/ConfigBattleMap.yaml names no arena that is there");
  return false;
}

}  // namespace

std::vector<CharacterInfo*> Definitions(int fighterId) {
  const ConfigFighterRecord* const record = ConfigDataManager::configFighter->GetRecord(fighterId);
  if (!record) {
    Log::Error("DataTable/ConfigFighter.yaml has no fighter {}", fighterId);
    return {};
  }
  std::vector<CharacterInfo*> definitions;
  for (const std::string& name : record->GetLevelData()) {
    const std::string path = fmt::format(GameConfig::FIGHTER_CONFIG_PATH, name);
    auto* const definition = Assets::Load<CharacterInfo>(path);
    // One read with a mistake would fight with whatever the mistake left; the loader has named it.
    if (!definition || !Assets::ProblemOf(path).empty()) return {};
    if (definition->animatorController.empty()) {
      Log::Error("{}.yaml names no animatorController for fighter {}", path, fighterId);
      return {};
    }
    if (!Assets::Template(definition->animatorController)) return {};
    definitions.push_back(definition);
  }
  if (definitions.empty())
    Log::Error("DataTable/ConfigFighter.yaml: fighter {} has no definition", fighterId);
  return definitions;
}

std::string Arena(int position) {
  std::string path = ArenaPath(position);
  return !path.empty() && Assets::Template<MapInfo>(path) ? path : std::string();
}

bool HasAI() {
  const int level = GameManager::I()->AILevel();
  if (!ConfigDataManager::configAI->GetAiLevel(level).empty()) return true;
  const StoryModeMission* const stage = Stage();
  Log::Error(
      "DataTable/ConfigAI.yaml has no record of level {}{}", level,
      stage ? fmt::format(", which stage {} of DataTable/ConfigStoryMode.yaml asks for", stage->MissionID + 1)
            : std::string());
  return false;
}

bool CanBuild(std::span<const int> players, std::span<const int> opponents) {
  const bool canBuild = std::ranges::all_of(players, CanFight) && std::ranges::all_of(opponents, CanFight) &&
                        HasAI() && HasArena() &&
                        Assets::Template<BaseCharacter>(GameConfig::PLAYER_TEMPLATE_PATH) &&
                        Assets::Template<BaseCharacter>(GameConfig::NPC_TEMPLATE_PATH);
  if (!canBuild) Log::Warning("[FightContent] The fight is given up, since its content is broken");
  return canBuild;
}

}  // namespace zen::FightContent
