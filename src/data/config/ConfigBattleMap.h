#pragma once

#include <string>

#include "data/config/VelDataTable.h"

namespace zen {

struct ConfigBattleMapRecord {
  int id = 0;
  std::string name;
  /// Under Map/.
  std::string templateName;

  void Describe(Fields& fields) { fields("id", id)("name", name)("templateName", templateName); }
};

/// The arenas. Fights pick them by position, not by id.
class ConfigBattleMap : public VelDataTable<ConfigBattleMapRecord> {};

}  // namespace zen
