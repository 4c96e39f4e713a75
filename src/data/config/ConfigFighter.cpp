/*
 * Turns the raw rows of the roster into complete fighters, in two steps. Validate first drops the
 * rows that name no definition. UpdateGlobalStat, which ConfigDataManager calls once its tables
 * are in, then fills the omitted names, takes the stats, sets the sort order and colour, and
 * widens the static ranges over the roster. The second step relies on the first, since the stats
 * come from the first name in `level_data`.
 */
#include "data/config/ConfigFighter.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "data/GlobalInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "fight/fighter/CharacterInfo.h"

namespace zen {
namespace {

// `firstPriority` is where the group's band of sort priorities starts, and `color` is an index
// into HeroBackgroundColor.
struct PriceGroup {
  CurrencyType type;
  int firstPriority;
  std::size_t color;
};

/// In the order in which the roster screens show them, after the free fighters.
constexpr std::array<PriceGroup, 5> kPriceGroups{{{CurrencyType::STORY_MAP, 5'000'000, 1},
                                                  {CurrencyType::ADS, 10'000'000, 3},
                                                  {CurrencyType::CASINO, 20'000'000, 0},
                                                  {CurrencyType::ZENIE, 30'000'000, 1},
                                                  {CurrencyType::DIAMOND, 40'000'000, 2}}};
// One unit of price outweighs up to 999 table positions. Bands stay apart only while prices fit: a
// STORY_MAP price of 5000 would reach the ADS band.
constexpr int kPriorityPerPrice = 1000;

// The ranges start inverted, so the first value sets both ends: 500 gives 500 to 500 with delta 0,
// and a following 800 gives 500 to 800 with delta 300.
void Widen(int value, int& min, int& max, int& delta) {
  min = std::min(min, value);
  max = std::max(max, value);
  delta = max - min;
}

}  // namespace

void ConfigFighterRecord::Describe(Fields& fields) {
  fields("id", id)("rarity", rarity)("name", name)("skinName", skinName);
  fields("avatar", avatar)("avatar_full", avatar_full)("avatar_SelectFighter", avatar_SelectFighter);
  fields("level_data", level_data)("ai_level", ai_level);
  fields("unlock_price", unlock_price)("price_type", price_type);
}

std::vector<std::string> ConfigFighterRecord::GetLevelData() const { return Split(level_data, ','); }

void ConfigFighterRecord::FillOmittedNames() {
  // The skin has to be settled before the pictures, which fall back on it.
  if (skinName.empty()) skinName = name;
  if (level_data.empty()) level_data = name;
  for (std::string* picture : {&avatar, &avatar_full, &avatar_SelectFighter}) {
    if (picture->empty()) *picture = skinName;
  }
}

void ConfigFighterRecord::UpdateStat() {
  const auto* const definition =
      Assets::Load<CharacterInfo>(fmt::format(GameConfig::FIGHTER_CONFIG_PATH, GetLevelData()[0]));
  // The stats then keep the values they had, 0 on a first run.
  if (!definition) return;
  ConfigHp = definition->maxHP;
  ConfigDmg = definition->TotalDamage;
  ConfigKi = RoundToInt(definition->maxKI);
}

void ConfigFighterRecord::UpdateUIInfo(int position) {
  const auto& colors = GlobalInfo::I()->HeroBackgroundColor;
  const auto* const group = std::ranges::find(kPriceGroups, price_type, &PriceGroup::type);
  // Tested before the group, because a free fighter is also of type ZENIE and would otherwise land
  // in that band.
  if (IsFree()) {
    SortPriority = position;
    BackgroundColor = colors[0];
  } else if (group != kPriceGroups.end()) {
    // A DIAMOND fighter at price 20 and position 7 gets 40,000,000 + 20,000 + 7 = 40,020,007.
    SortPriority = group->firstPriority + unlock_price * kPriorityPerPrice + position;
    BackgroundColor = colors[group->color];
  }
}

void ConfigFighter::Validate(const Data& source, Reader& /*reader*/) {
  const Data* const rows = source.Find("records");
  std::vector<ConfigFighterRecord> kept;
  for (std::size_t index = 0; index < records.size(); ++index) {
    ConfigFighterRecord& record = records[index];
    // The omitted names aren't filled in yet, so this repeats the fallback of FillOmittedNames.
    // One empty name among several is enough to drop the row.
    const std::string& names = record.level_data.empty() ? record.name : record.level_data;
    if (std::ranges::none_of(Split(names, ','), &std::string::empty)) {
      kept.push_back(std::move(record));
      continue;
    }
    // Logged rather than failed, for a failed read would keep the whole roster, and the game, from starting.
    const Data& at = rows && index < rows->items.size() ? rows->items[index] : source;
    Log::Error("{}: fighter {} names no definition, so it is left out", at.Where(), record.id);
  }
  // Replaced only after the loop, so that `index` matches records with source rows throughout.
  records = std::move(kept);
}

// The ranges are static and aren't reset here, so a further run can only widen them.
void ConfigFighter::UpdateGlobalStat() {
  int position = 0;
  for (ConfigFighterRecord& fighter : records) {
    fighter.FillOmittedNames();
    fighter.UpdateStat();
    fighter.UpdateUIInfo(position++);
    Widen(fighter.ConfigHp, MinHp, MaxHp, DeltaHp);
    Widen(fighter.ConfigDmg, MinDmg, MaxDmg, DeltaDmg);
    Widen(fighter.ConfigKi, MinKi, MaxKi, DeltaKi);
  }
}

}  // namespace zen
