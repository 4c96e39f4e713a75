#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Moves a fighter or an object along a straight line at a fixed speed, after a delay. With `endStep`, its
/// arrival ends the step and readies it for another move; without, it stays stopped until the next cast.
class LerpCharacterPositionControl final : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("moveSpeed", moveSpeed)("delayTimer", delayTimer); }
  void ReloadInformation() override;

  void MoveCharacter(const BaseCharacter& person, Vec2 startPos, Vec2 endPos, bool endStep = true,
                     bool hitWhenPassByEnemy = false);
  void MoveStuff(Object& stuff, Vec2 startPos, Vec2 endPos, bool endStep = true);
  void LerpPosition(Vec2& position, Vec2 startPos, Vec2 endPos, bool endStep = true);
  /// Once per move.
  void HitWhenPassByEnemy();

  bool stop = false;

 private:
  float moveSpeed = 0;
  Countdown delayTimer;

  float t = 0;
  bool hitEnemy = false;
};

}  // namespace zen
