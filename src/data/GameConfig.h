#pragma once

#include <string_view>

namespace zen {

struct ConfigFighterRecord;

namespace GameConfig {

inline constexpr int MAX_ATK_COMBO = 5;

inline constexpr std::string_view PLAYER_TEMPLATE_PATH = "Characters/PLAYER";
inline constexpr std::string_view NPC_TEMPLATE_PATH = "Characters/NPC";
/// What the two fighter templates, and every arena, extend.
inline constexpr std::string_view FIGHTER_BASE_PATH = "Characters/Fighter";
inline constexpr std::string_view ARENA_BASE_PATH = "Map/Base/Arena";
/// Format strings that take a name.
inline constexpr std::string_view FIGHTER_CONFIG_PATH = "CharacterInfo/{0}";
inline constexpr std::string_view MAP_PATH = "Map/{0}";

/// Grows with the fighter's price.
int GetCharacterBonusKi(const ConfigFighterRecord& config);

}  // namespace GameConfig
}  // namespace zen
