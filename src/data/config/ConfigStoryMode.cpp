/*
 * Reads the stages of the story, mends their rewards and numbers them.
 */
#include "data/config/ConfigStoryMode.h"

#include "data/config/RewardCheck.h"

namespace zen {

void StoryModeMission::Describe(Fields& fields) {
  fields("IsBoss", IsBoss)("CharacterIds", CharacterIds)("MapId", MapId);
  fields("Reward", Reward)("AlterReward", AlterReward);
  fields("AILevel", AILevel)("HPScale", HPScale)("DamageScale", DamageScale);
  fields("WaitTime", WaitTime)("DiamondRequire", DiamondRequire)("MissionID", MissionID);
}

void ConfigStoryMode::Describe(Fields& fields) { fields("Data", Data); }

// The type is written zen::Data because the member `Data` hides it within this struct.
void ConfigStoryMode::Validate(const zen::Data& source, Reader& reader) {
  const zen::Data* const stages = source.Find("Data");
  if (!stages) return;
  for (std::size_t index = 0; index < Data.size() && index < stages->items.size(); ++index) {
    StoryModeMission& stage = Data[index];
    const zen::Data& row = stages->items[index];
    for (auto [name, reward] : {std::pair{"Reward", &stage.Reward}, {"AlterReward", &stage.AlterReward}}) {
      const zen::Data* const at = row.Find(name);
      // Without a key of its own, the reward is reported at the stage's row. Stages count from 1
      // in the report, so "stage 1" is the one that SetID numbers 0.
      RewardCheck::Mend(*reward, "the story", at ? *at : row, reader,
                        fmt::format("so stage {} gives none", index + 1));
    }
  }
}

// Overwrites any MissionID read from the data, and has to run again if the stages are reordered.
void ConfigStoryMode::SetID() {
  int position = 0;
  for (StoryModeMission& stage : Data) stage.MissionID = position++;
}

}  // namespace zen
