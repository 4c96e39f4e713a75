#include "data/config/ConfigStoryMode.h"

#include "data/config/ConfigFighter.h"
#include "engine/assets/Assets.h"

namespace zen {
namespace {

/// Why the story can't give that reward, or nothing if it can.
std::string ProblemWith(const RewardData& reward, ConfigFighter* roster) {
  if (reward.IsCurrency()) return {};
  if (!reward.IsFighter()) return fmt::format("the story can't give a {} reward", EnumName(reward._Type));
  if (roster && !roster->GetRecord(reward.OriginAmount()))
    return fmt::format("there is no fighter {} in DataTable/ConfigFighter", reward.OriginAmount());
  return {};
}

}  // namespace

void StoryModeMission::Describe(Fields& fields) {
  fields("IsBoss", IsBoss)("CharacterIds", CharacterIds)("MapId", MapId);
  fields("Reward", Reward)("AlterReward", AlterReward);
  fields("AILevel", AILevel)("HPScale", HPScale)("DamageScale", DamageScale);
  fields("WaitTime", WaitTime)("DiamondRequire", DiamondRequire)("MissionID", MissionID);
}

void ConfigStoryMode::Describe(Fields& fields) { fields("Data", Data); }

void ConfigStoryMode::Validate(const zen::Data& source, Reader& reader) {
  const zen::Data* const stages = source.Find("Data");
  if (!stages) return;
  auto* const roster = Assets::Load<ConfigFighter>("DataTable/ConfigFighter");
  for (std::size_t index = 0; index < Data.size() && index < stages->items.size(); ++index) {
    StoryModeMission& stage = Data[index];
    for (auto [name, reward] : {std::pair{"Reward", &stage.Reward}, {"AlterReward", &stage.AlterReward}}) {
      const std::string problem = ProblemWith(*reward, roster);
      if (problem.empty()) continue;
      const zen::Data* const at = stages->items[index].Find(name);
      reader.Fail(at ? *at : stages->items[index], "{}, so stage {} gives none", problem, index + 1);
      *reward = {RewardType::CUSTOM, 0};
    }
  }
}

void ConfigStoryMode::SetID() {
  int position = 0;
  for (StoryModeMission& stage : Data) stage.MissionID = position++;
}

}  // namespace zen
