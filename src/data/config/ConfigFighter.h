#pragma once

#include <string>
#include <vector>

#include "data/CharacterUpgradeInfo.h"
#include "data/GameEnums.h"
#include "data/config/VelDataTable.h"

namespace zen {

/// One fighter of the roster.
struct ConfigFighterRecord {
  int id = 0;
  CharacterRarity rarity = CharacterRarity::Common;
  std::string name;
  /// The puppet's skin. Left out, it is `name`.
  std::string skinName;
  /// Pictures are drawn from a puppet, so each of these names a skin; left out, `skinName`. They are shown
  /// as the head, the whole figure and the bust.
  std::string avatar;
  std::string avatar_full;
  std::string avatar_SelectFighter;
  /// The fighter's definitions under CharacterInfo/, one for each power level, with commas between. Left
  /// out, it is `name`.
  std::string level_data;
  int ai_level = 0;
  /// In the unit of `price_type`. The remote configuration may change it.
  int unlock_price = 0;
  CurrencyType price_type = CurrencyType::ZENIE;

  // Worked out once, when the table is loaded.
  Color BackgroundColor = Color::Clear();
  /// The roster screens sort by this, lowest first.
  int SortPriority = 0;
  int ConfigHp = 0;
  int ConfigDmg = 0;
  int ConfigKi = 0;

  void Describe(Fields& fields);

  bool IsFree() const { return price_type == CurrencyType::ZENIE && unlock_price == 0; }
  std::vector<std::string> GetLevelData() const;

  void FillOmittedNames();
  /// Takes the stats from the first definition.
  void UpdateStat();
  /// `position` is the record's in the table.
  void UpdateUIInfo(int position);
};

class ConfigFighter : public VelDataTable<ConfigFighterRecord> {
  static constexpr int kFarOut = 9'999'999;

 public:
  // Over the whole roster.
  static inline int MinHp = kFarOut;
  static inline int MinDmg = kFarOut;
  static inline int MinKi = kFarOut;
  static inline int MaxHp = -kFarOut;
  static inline int MaxDmg = -kFarOut;
  static inline int MaxKi = -kFarOut;
  static inline int DeltaHp = 0;
  static inline int DeltaDmg = 0;
  static inline int DeltaKi = 0;

  /// A row that names no definition (one cut short, say) is logged and left out, so no mode draws it.
  void Validate(const Data& source, Reader& reader);
  /// Completes every record, and the statistics above.
  void UpdateGlobalStat();
};

}  // namespace zen
