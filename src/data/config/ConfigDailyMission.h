/*
 * Describes a row of the daily mission table, a target with its reward, which ConfigDataManager
 * loads at start-up and can't launch without.
 */
#pragma once

#include <string>

#include "data/RewardData.h"
#include "data/config/VelDataTable.h"

namespace zen {

struct ConfigDailyMissionRecord {
  int id = 0;
  std::string desciption;
  int target = 0;
  RewardData reward_info;

  void Describe(Fields& fields) {
    fields("id", id)("desciption", desciption)("target", target)("reward_info", reward_info);
  }
};

class ConfigDailyMission : public VelDataTable<ConfigDailyMissionRecord> {};

}  // namespace zen
