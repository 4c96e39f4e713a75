#pragma once

#include "audio/SoundIndex.h"
#include "engine/core/Math.h"
#include "engine/core/Maybe.h"
#include "engine/core/Ref.h"

namespace zen {

class Fields;
class Object;

/// `Normal` staggers and `Hard` throws; a block stops both. `Broken` throws through a block.
enum class HitType { Normal, Hard, Broken };

/// A hit of direction `None` doesn't make the device vibrate.
enum class HitDirection { Horizontal, Vertical, None };

/// Which of a fighter's attacks a hit belongs to.
enum class HitDataIndexName {
  NONE,
  ATK_COMBO_1,
  ATK_COMBO_2,
  ATK_COMBO_3,
  ATK_COMBO_4,
  ATK_COMBO_5,
  NORMAL_MOVE,
  ULTIMATE_MOVE_0,
  SUPER_ATK_1,
  SUPER_ATK_2,
  SUPER_ATK_PUSH,
  DASH_ATK,
  COUNTER,
  COUNTER_ATK,
  ULTIMATE_MOVE_1,
  ULTIMATE_MOVE_2,
  ULTIMATE_MOVE_LOSE,
};

/// What an attack hands to its victim.
struct HitData {
  HitData() = default;
  HitData(HitType type, int dmg) : hitType(type), dame(dmg) {}

  void Describe(Fields& fields);

  HitDataIndexName index = HitDataIndexName::NONE;
  HitType hitType = HitType::Normal;
  HitDirection hitDirection = HitDirection::Horizontal;
  /// The damage before every multiplier.
  int dame = 0;
  Maybe<Ref<Object>> hitFx;
  SoundIndex hitSound = SoundIndex::None;
  /// The length is the speed of the knock-back, and the components weight its two axes.
  Vec2 pushVector{};
  /// The fraction of its speed that the knock-back loses per second.
  float friction = 0;
  float stunTime = 0;
  float moveTime = 0;
  bool canCounter = false;
  /// The attacker treats a blocked hit as landed. Whether it hurts depends on `hitType` alone.
  bool canBreakBlock = false;
  bool showSlowMotion = false;
};

}  // namespace zen
