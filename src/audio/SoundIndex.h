#pragma once

namespace zen {

/// The sounds that a fighter can have.
enum class SoundIndex {
  None,
  TELEPORT,
  KI_CHARGE_START,
  KI_CHARGE_LOOP,
  JUMP,
  ATK_1,
  ATK_2,
  ATK_3,
  HIT_1,
  HIT_2,
  HIT_3,
  HIT_4,
  HIT_5,
  NORMAL_SKILL,
  FINAL_SKILL_CHARGE,
  FINAL_SKILL_LAUNCH,
  TRANSFORM,
  COUNTER,
  GROUND_SMASH,
  DASH,
  HIT_START_SKILL,
  HIT_SKILL,
  HIT_SKILL_FINAL,
};

}  // namespace zen
