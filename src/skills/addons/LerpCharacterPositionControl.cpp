/*
 * Works out a position from the time since the move began, and hands it to the parent skill for a
 * fighter or sets it on an object. Both movers go through `LerpPosition`, which leaves the
 * position as it was during the delay and after a stop.
 */
#include "skills/addons/LerpCharacterPositionControl.h"

#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"

namespace zen {
namespace {

constexpr Vec2 kPassByReach{45, 45};

}  // namespace

ZEN_REGISTER(LerpCharacterPositionControl);

void LerpCharacterPositionControl::ReloadInformation() {
  AddOn::ReloadInformation();
  t = 0;
  stop = hitEnemy = false;
}

void LerpCharacterPositionControl::MoveCharacter(const BaseCharacter& person, Vec2 startPos, Vec2 endPos,
                                                 bool endStep, bool hitWhenPassByEnemy) {
  Vec2 position = person.Position();
  LerpPosition(position, startPos, endPos, endStep);
  parentSkill->Carry(person, position);
  if (hitWhenPassByEnemy) HitWhenPassByEnemy();
}

void LerpCharacterPositionControl::MoveStuff(Object& stuff, Vec2 startPos, Vec2 endPos, bool endStep) {
  Vec2 position = stuff.Position();
  LerpPosition(position, startPos, endPos, endStep);
  stuff.SetPosition(position);
}

void LerpCharacterPositionControl::LerpPosition(Vec2& position, Vec2 startPos, Vec2 endPos, bool endStep) {
  if (!delayTimer.Done()) {
    delayTimer.Tick();
    return;
  }
  if (stop) return;
  t += Time::Delta();
  // Measured from `startPos` each time rather than added up, so the ends should stay the same
  // during a move. At speed 100, half a second gives 50 units from the start.
  position = MoveTowards(startPos, endPos, moveSpeed * t);
  stop = position == endPos;
  if (stop && endStep) {
    // The reload clears `stop` as well, so after this kind of arrival a script can't read it as
    // true.
    ReloadInformation();
    parentSkill->EndStep();
  }
}

void LerpCharacterPositionControl::HitWhenPassByEnemy() {
  // The reach is tested first, so the one hit isn't spent while the opponent is still far off.
  if (OpponentWithin(kPassByReach) && !std::exchange(hitEnemy, true)) parentSkill->HitNormal();
}

}  // namespace zen
