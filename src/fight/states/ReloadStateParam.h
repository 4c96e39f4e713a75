#pragma once

namespace zen {

/// A message to a fighter's running state. A state ignores the kinds that it doesn't know.
struct ReloadStateParam {
  virtual ~ReloadStateParam() = default;
};

/// From a blow to the state that struck it.
struct AtkReloadParam final : ReloadStateParam {
  AtkReloadParam(bool hitOpponent, bool hitBlock) : isHitOP(hitOpponent), isHitBlock(hitBlock) {}

  bool isHitOP;
  bool isHitBlock;
};

/// From a skill to the ultimate state that cast it.
struct SuperSkillReloadParam final : ReloadStateParam {
  SuperSkillReloadParam(int id, bool endSkill, bool hitSuperSkill, bool losehitFight)
      : isEndSkill(endSkill), isHitSuperSkill(hitSuperSkill), isLosehitFight(losehitFight), skillId(id) {}

  bool isEndSkill;
  bool isHitSuperSkill;
  bool isLosehitFight;
  /// The id of the cast, so that a late message can't end the next one.
  int skillId;
};

struct GrabReloadParam final : ReloadStateParam {
  bool isGrab = false;
  bool isGrabAtk = false;
};

}  // namespace zen
