/*
 * Binds the fields of an AI record to their keys in the data, and picks out the records of one
 * level.
 */
#include "data/config/ConfigAI.h"

namespace zen {

void ConfigAIRecord::Describe(Fields& fields) {
  // The strings are the keys in the data, so a spelling such as diffcult, counter_tate or
  // transorm_rate can change only together with the table.
  fields("id", id);
  fields("diffcult", diffcult);
  fields("melee_range", melee_range);
  fields("defend_move_range", defend_move_range);
  fields("strong_atk_range", strong_atk_range);
  fields("defend_rate", defend_rate);
  fields("counter_atk_rate", counter_atk_rate);
  fields("counter_strong_atk_rate", counter_strong_atk_rate);
  fields("counter_counter_rate", counter_counter_rate);
  fields("counter_block_rate", counter_block_rate);
  fields("block_counter_rate", block_counter_rate);
  fields("melee_rate", melee_rate);
  fields("atk_combo_rate", atk_combo_rate);
  fields("atk_strong_rate", atk_strong_rate);
  fields("counter_tate", counter_tate);
  fields("stop_atk_rate", stop_atk_rate);
  fields("dash_counter_rate", dash_counter_rate);
  fields("dash_atk_combo_rate", dash_atk_combo_rate);
  fields("dash_atk_strong_rate", dash_atk_strong_rate);
  fields("dash_atk_counter_rate", dash_atk_counter_rate);
  fields("normal_skill_rate", normal_skill_rate);
  fields("super_skill_rate", super_skill_rate);
  fields("charge_rate", charge_rate);
  fields("transorm_rate", transorm_rate);
  fields("action_delay", action_delay);
  fields("think_delay", think_delay);
}

// Scans the whole table, as several records may share a level; a level that no record has gives an
// empty list. The pointers lead into `records`, so they hold only while that vector isn't resized
// or replaced.
std::vector<const ConfigAIRecord*> ConfigAI::GetAiLevel(int difficult) const {
  std::vector<const ConfigAIRecord*> level;
  for (const ConfigAIRecord& record : records) {
    if (record.diffcult == difficult) level.push_back(&record);
  }
  return level;
}

}  // namespace zen
