#pragma once

// The tuning of each state, as a fighter's definition holds it. Times are seconds into the state, and
// speeds are world units per second.

#include <string>
#include <vector>

#include "audio/SoundIndex.h"
#include "fight/fighter/Projectile.h"

namespace zen {

/// One step of the combo.
struct AtkStateData {
  void Describe(Fields& fields);

  /// The lunge starts at this speed, loses `friction` per second, and lasts `moveTime`.
  float spdMax = 0;
  SoundIndex atkSound = SoundIndex::None;
  float friction = 0;
  float moveTime = 0;
  float endTime = 0;
  /// From here to `endTime` the step accepts its follow-up.
  float changeTime = 0;
};

/// The block. No definition holds one: every fighter blocks alike.
struct GuardStateData {
  void Describe(Fields& fields);

  Maybe<Ref<Object>> blockFx;
};

/// The energy blast.
struct NormalMoveData {
  void Describe(Fields& fields);

  Projectile projectile;
  ParticleEffect particleFx;
  float endTime = 0;
  float kiCost = 0;
};

struct UltimateMoveData {
  void Describe(Fields& fields);

  std::string SkillAnimation = "ultimate_skill_start";
  /// The first is the fighter's ultimate skill object.
  std::vector<Projectile> projectiles;
  /// The longest that a cast may last.
  float endTime = 0;
  float kiCost = 0;
};

struct SuperMoveData {
  void Describe(Fields& fields);

  std::vector<Projectile> Projectiles;
  std::vector<ParticleEffect> PrepareFx;
  float EndTime = 0;
  float moveTime = 0;
  float endMoveTime = 0;
  float endAtkTime = 0;
  float spdMax = 0;
  float friction = 0;
  std::string SkillAnimation;
};

struct ChargeEnergyData {
  void Describe(Fields& fields);

  float recoverySpd = 0;
  float waitTime = 0;
  float tranformTime = 0;
};

struct CounterStateData {
  void Describe(Fields& fields);

  float spd = 0;
  float moveTime = 0;
  float friction = 0;
  float endTime = 0;
  float counterTime = 0;
  std::vector<Projectile> projectile;
  std::vector<ParticleEffect> particleFx;
};

struct TeleportStateData {
  void Describe(Fields& fields);

  float waitTime = 0;
  float changeTime = 0;
  float endTime = 0;
  float kiCost = 0;
};

struct DashStateData {
  void Describe(Fields& fields);

  float endTime = 0;
  float speed = 0;
  /// The side must hold this much to dash, but doesn't spend it.
  int KiCost = 0;
};

}  // namespace zen
