/*
 * Sets the level cap and the starting level, costs and text color by rarity.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"

namespace zen {

// The values index the lists below: Epic is 2, so its start level is 10. NUM stays last, because
// its value, 4, is the number of rarities.
enum class CharacterRarity { Common, Rare, Epic, Legendary, NUM };

/// The lists have an entry for each rarity.
namespace CharacterUpgradeInfo {

inline constexpr int MaxLevel = 30;
inline constexpr std::array RarityStartLevel{1, 5, 10, 15};
inline constexpr std::array RarityZenieCost{1000, 2000, 3000, 5000};
inline constexpr std::array RarityPieceCost{10, 20, 30, 50};
inline constexpr std::array RarityTextColor{Color::Rgb(0x62bce8), Color::Rgb(0x233671), Color::Rgb(0x8500a6),
                                            Color::Rgb(0xffeb04)};

}  // namespace CharacterUpgradeInfo
}  // namespace zen
