#include "data/config/ConfigStoryMode.h"

namespace zen {

void StoryModeMission::Describe(Fields& fields) {
  fields("IsBoss", IsBoss)("CharacterIds", CharacterIds)("MapId", MapId);
  fields("Reward", Reward)("AlterReward", AlterReward);
  fields("AILevel", AILevel)("HPScale", HPScale)("DamageScale", DamageScale);
  fields("WaitTime", WaitTime)("DiamondRequire", DiamondRequire)("MissionID", MissionID);
}

void ConfigStoryMode::Describe(Fields& fields) { fields("Data", Data); }

void ConfigStoryMode::SetID() {
  int position = 0;
  for (StoryModeMission& stage : Data) stage.MissionID = position++;
}

}  // namespace zen
