#pragma once

#include <cstddef>

// The save file holds these by value, and analytics reports them by name.

namespace zen {

enum class GameMode { VERSUS, TOURNAMENT, SURVIVAL, TRAINING, STORY };
inline constexpr std::size_t kGameModeCount = 5;

enum class GameDifficult { EASY, MEDIUM, HARD, NUM };

enum class BoosterType { POWER, HP, KI, NUM };
inline constexpr auto kBoosterCount = static_cast<std::size_t>(BoosterType::NUM);

/// How a fighter is priced.
enum class CurrencyType { ZENIE = 0, DIAMOND = 1, ADS = 2, WIN = 3, CASINO = 5, STORY_MAP = 6 };

/// Nothing is paid for CUSTOM.
enum class RewardType { ZENIE, DIAMOND, CHARACTER, CUSTOM };

enum class FighterUnlockReason { CHEAT = -1, FREE, ZENIE, DIAMOND, ADS };

/// What a notification that opens the game was about.
enum class eLocalNotificationType { DailyReward, FreeCasino, FreeMoney, FreeHero, NUM };

/// The member's position in a list that has an entry for each.
template <class Enum>
constexpr std::size_t IndexOf(Enum member) {
  return static_cast<std::size_t>(member);
}

}  // namespace zen
