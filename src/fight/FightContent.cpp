#include "fight/FightContent.h"

#include <memory>
#include <set>

#include "boot/GameManager.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "fight/BattleManager.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/CharacterInfo.h"
#include "framework/ui/CanvasManager.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen::FightContent {
namespace {

const StoryModeMission* Stage() {
  return GameData::I()->CurrentGameMode() == GameMode::STORY ? StoryModeMenuNew::CurrentMission : nullptr;
}

using Fighter = std::vector<CharacterInfo*>;

bool CanFight(int fighterId) { return fighterId < 0 || CanBuild(fighterId); }

/// The fighter's moves play on its puppet, which the rig's top object carries. Many fighters share a rig, so
/// it is told once.
bool HasPuppet(const std::string& rig) {
  return Assets::Cached<bool>(rig, [&rig] {
           return Assets::Template<SkeletonAnimation>(rig) ? std::make_shared<bool>(true) : nullptr;
         }) != nullptr;
}

std::shared_ptr<Fighter> Read(int fighterId) {
  const ConfigFighterRecord* const record = ConfigDataManager::configFighter->GetRecord(fighterId);
  if (!record) {
    Log::Error("DataTable/ConfigFighter.yaml has no fighter {}", fighterId);
    return nullptr;
  }
  auto definitions = std::make_shared<Fighter>();
  // Without its own skin a fighter would fight in another's body, and its pictures would be empty.
  std::set<std::string> skins{record->skinName, record->avatar, record->avatar_full,
                              record->avatar_SelectFighter};
  for (const std::string& name : record->GetLevelData()) {
    if (name.empty()) {
      Log::Error("DataTable/ConfigFighter.yaml: fighter {} names no definition", fighterId);
      return nullptr;
    }
    const std::string path = fmt::format(GameConfig::FIGHTER_CONFIG_PATH, name);
    auto* const definition = Assets::Load<CharacterInfo>(path);
    // One read with a mistake would fight with whatever the mistake left; the loader has named it.
    if (!definition || !Assets::ProblemOf(path).empty()) return nullptr;
    if (definition->animatorController.empty()) {
      Log::Error("{}.yaml names no animatorController for fighter {}", path, fighterId);
      return nullptr;
    }
    if (!HasPuppet(definition->animatorController)) return nullptr;
    // A skin with no name can't be looked for, so the error names the definition.
    if (definition->skinConfigs.empty()) {
      Log::Error("{}.yaml: skinConfigs names no skin", path);
      return nullptr;
    }
    definitions->push_back(definition);
    skins.insert(definition->skinConfigs);
  }
  if (definitions->empty()) {
    Log::Error("DataTable/ConfigFighter.yaml: fighter {} has no definition", fighterId);
    return nullptr;
  }
  const auto canWear = [](const std::string& skin) { return Skin::Load(skin) != nullptr; };
  return std::ranges::all_of(skins, canWear) ? definitions : nullptr;
}

std::string ArenaPath(int position) {
  const ConfigBattleMap& arenas = *ConfigDataManager::configBattleMap;
  if (arenas.Count() == 0) return {};
  return fmt::format(GameConfig::MAP_PATH, arenas.records.at(position % arenas.Count()).templateName);
}

/// Asked first, so that a broken base is one error rather than one for each fighter or arena built on it.
bool HasBases() {
  // The arena's base gives every arena its spawn points, which its template requires.
  return Assets::Template(GameConfig::FIGHTER_BASE_PATH) &&
         Assets::Template<MapInfo>(GameConfig::ARENA_BASE_PATH);
}

bool HasArena() {
  if (const StoryModeMission* const stage = Stage()) return !Arena(stage->MapId).empty();
  // Any other fight draws its arena later and passes over one that can't be built, so one that can is
  // enough, and the others aren't read before they are needed.
  const int count = ConfigDataManager::configBattleMap->Count();
  for (int position = 0; position < count; ++position) {
    if (!Arena(position).empty()) return true;
  }
  Log::Error("DataTable/ConfigBattleMap.yaml names no arena that can be built");
  return false;
}

/// The battle's scene, with what the fight's code finds in it for itself. Told once.
bool HasBattleScene() {
  const std::string path = fmt::format("scenes/{}", GlobalInfo::BattleSceneName);
  return Assets::Cached<bool>(path, [&path]() -> std::shared_ptr<bool> {
           Object* const scene = Assets::Template(path);
           if (!scene) return nullptr;
           const char* missing =
               !scene->GetInChildren<BattleManager>(Search::All)  ? "BattleManager, which builds the fight"
               : !scene->GetInChildren<BattleCamera>(Search::All) ? "BattleCamera, which films it"
                                                                  : nullptr;
           if (!missing) return std::make_shared<bool>(true);
           Log::Error("{}.yaml: no object has a {}", path, missing);
           return nullptr;
         }) != nullptr;
}

}  // namespace

std::vector<CharacterInfo*> Definitions(int fighterId) {
  const Fighter* const definitions =
      Assets::Cached<Fighter>(fmt::format("fighter {}", fighterId), [fighterId] { return Read(fighterId); });
  return definitions ? *definitions : Fighter();
}

bool CanBuild(int fighterId) { return !Definitions(fighterId).empty(); }

int Draw(std::vector<int>& candidates) {
  while (!candidates.empty()) {
    const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    const int id = *drawn;
    candidates.erase(drawn);
    if (CanBuild(id)) return id;
  }
  return -1;
}

std::string Arena(int position) {
  std::string path = ArenaPath(position);
  if (path.empty()) return {};
  // Asked at each fight, and told once.
  const bool* const canBuild = Assets::Cached<bool>(
      path, [&path] { return Assets::Template<MapInfo>(path) ? std::make_shared<bool>(true) : nullptr; });
  return canBuild ? path : std::string();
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
  const bool canBuild = HasBases() && std::ranges::all_of(players, CanFight) &&
                        std::ranges::all_of(opponents, CanFight) && HasAI() && HasArena() &&
                        Assets::Template<BaseCharacter>(GameConfig::PLAYER_TEMPLATE_PATH) &&
                        Assets::Template<BaseCharacter>(GameConfig::NPC_TEMPLATE_PATH) && HasBattleScene() &&
                        CanvasManager::GetMenu(GlobalInfo::UIMenuBattle, /*autoCreated=*/true);
  if (!canBuild) Log::Warning("[FightContent] The fight is given up, since its content is broken");
  return canBuild;
}

}  // namespace zen::FightContent
