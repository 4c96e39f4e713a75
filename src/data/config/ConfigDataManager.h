#pragma once

#include <map>
#include <vector>

#include "data/config/ConfigAI.h"
#include "data/config/ConfigBattleMap.h"
#include "data/config/ConfigDailyMission.h"
#include "data/config/ConfigFighter.h"
#include "framework/Action.h"
#include "framework/Singleton.h"

namespace zen {

/// Loads the shipped tables at start-up, and holds them for everybody.
class ConfigDataManager final : public SingletonMono<ConfigDataManager> {
 public:
  static inline ConfigBattleMap* configBattleMap = nullptr;
  static inline ConfigFighter* configFighter = nullptr;
  static inline ConfigAI* configAI = nullptr;
  static inline ConfigDailyMission* configDailyMission = nullptr;
  /// Every fighter's id, in table order.
  static inline std::vector<int> availableFighters;
  /// The fighters of each price type, cheapest first by the shipped prices.
  static inline std::map<CurrencyType, std::vector<const ConfigFighterRecord*>> fightertypeList;

  /// Calls back when the tables are in: in a later frame, or at once if they already are. If one can't be
  /// used, it stops the launch and never calls back. Gives the routine that loads them.
  TaskId Init(Action callback);
  /// Throws for an id that the roster doesn't have.
  static const ConfigFighterRecord& Fighter(int id);
  bool InitDone() const { return mInitDone; }

 private:
  Routine ProgressLoadConfig(Action callback);
  static bool LoadTables();
  static void ListFighters();

  bool mInitDone = false;
};

}  // namespace zen
