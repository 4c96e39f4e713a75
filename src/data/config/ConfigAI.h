#pragma once

#include <vector>

#include "data/config/VelDataTable.h"

namespace zen {

/// One temperament of the computer's fighter. Ranges are in world units, rates in percent, delays in seconds.
struct ConfigAIRecord {
  int id = 0;
  /// The AI level: a `GameDifficult`, or the `AILevel` of a story stage.
  int diffcult = 0;
  float melee_range = 0;
  float defend_move_range = 0;
  float strong_atk_range = 0;
  int defend_rate = 0;
  int counter_atk_rate = 0;
  int counter_strong_atk_rate = 0;
  int counter_counter_rate = 0;
  int counter_block_rate = 0;
  int block_counter_rate = 0;
  int melee_rate = 0;
  int atk_combo_rate = 0;
  int atk_strong_rate = 0;
  int counter_tate = 0;
  int stop_atk_rate = 0;
  int dash_counter_rate = 0;
  int dash_atk_combo_rate = 0;
  int dash_atk_strong_rate = 0;
  int dash_atk_counter_rate = 0;
  int normal_skill_rate = 0;
  int super_skill_rate = 0;
  int charge_rate = 0;
  int transorm_rate = 0;
  float action_delay = 0;
  float think_delay = 0;

  void Describe(Fields& fields);
};

class ConfigAI : public VelDataTable<ConfigAIRecord> {
 public:
  /// All records of that level, in table order.
  std::vector<const ConfigAIRecord*> GetAiLevel(int difficult) const;
};

}  // namespace zen
