#pragma once

#include <span>
#include <string>
#include <vector>

namespace zen {

struct CharacterInfo;

/// What a fight reads from the assets, which people edit. The versus page asks before anything is spent on
/// the fight, and the battle builds from the same answers, so a broken record gives up the fight rather
/// than leaving it half built. Each lookup that fails logs one error naming the file and the record; a file
/// that can't be read is reported by the loader.
namespace FightContent {

/// The fighter's definitions, one for each power level, with their rigs. Empty if any of them is missing,
/// or a skin that the fighter or its pictures wear can't be read; that is logged at the first request.
std::vector<CharacterInfo*> Definitions(int fighterId);
/// Whether the fighter can be built. Every mode draws only fighters that can.
bool CanBuild(int fighterId);
/// Takes a fighter at random out of `candidates`, passing over and taking out those that can't be built.
/// -1 if none is left.
int Draw(std::vector<int>& candidates);
/// The arena's template under Map/ at that position of the table, if it can be built with both spawn
/// points.
std::string Arena(int position);
/// Whether the AI table has a record for the coming fight.
bool HasAI();
/// Whether the fight between those fighters can be built: they, the AI, an arena, the battle's scene and
/// HUD, and the templates the fighters are made from. The opponents' slots hold their ids.
bool CanBuild(std::span<const int> players, std::span<const int> opponents);

}  // namespace FightContent
}  // namespace zen
