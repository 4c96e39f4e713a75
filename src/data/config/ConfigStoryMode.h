#pragma once

#include <vector>

#include "data/RewardData.h"

namespace zen {

/// One stage of the story.
struct StoryModeMission {
  bool IsBoss = false;
  /// The first is the opponent.
  std::vector<int> CharacterIds;
  /// A position in the table of arenas.
  int MapId = 0;
  RewardData Reward;
  /// Stands in for a fighter who is already owned.
  RewardData AlterReward;
  int AILevel = 0;
  float HPScale = 1;
  float DamageScale = 1;
  int WaitTime = 0;
  int DiamondRequire = 0;
  /// The stage's position in the story.
  int MissionID = 0;

  void Describe(Fields& fields);
};

struct ConfigStoryMode {
  /// In playing order.
  std::vector<StoryModeMission> Data;

  void Describe(Fields& fields);
  /// A reward that the story can't give, being neither a currency nor a fighter of the roster, is reported
  /// and taken out, so that the stage gives nothing rather than stopping the screens that show it.
  void Validate(const zen::Data& source, Reader& reader);
  /// Numbers the stages.
  void SetID();
};

}  // namespace zen
