#pragma once

#include "engine/core/Fields.h"

namespace zen {

class AudioClip;

/// The slots of a fighter's sounds.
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

/// What a fighter's definition puts into one slot.
struct SoundData {
  void Describe(Fields& fields);

  SoundIndex soundIndex = SoundIndex::None;
  /// A slot without one stays silent.
  Maybe<const AudioClip*> clip;
  float volume = 0.7F;
  float pitch = 1;
  bool isLoop = false;
};

}  // namespace zen
