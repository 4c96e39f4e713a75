/*
 * Waits out a single initial delay, then starts a move at each interval, alternating direction.
 * Both timers count up, despite their names.
 */
#include "menus/effects/UILoadingEffect.h"

#include "engine/tween/Tween.h"

namespace zen {

ZEN_REGISTER(UILoadingEffect);

void UILoadingEffect::Describe(Fields& fields) {
  fields("distanceToMove", distanceToMove)("durationToMove", durationToMove);
  fields("timeToReturn", timeToReturn)("timeToDelay", timeToDelay);
}

void UILoadingEffect::Update() {
  if (timeRemainDelay < timeToDelay) {
    timeRemainDelay += Time::Delta();
    return;
  }
  timeRemain += Time::Delta();
  if (timeRemain < timeToReturn) return;
  Moving();
  timeRemain = 0;
}

void UILoadingEffect::Moving() {
  // Flipped before use, so the first move goes by minus the distance. Each target is measured from
  // wherever the icon is at that moment.
  isUp = !isUp;
  Tweens::Float(
      Self(), [](Object& icon) { return icon.Position().y; },
      [](Object& icon, float y) {
        icon.SetPosition({icon.Position().x, y});
      },
      Position().y + (isUp ? distanceToMove : -distanceToMove), durationToMove);
}

}  // namespace zen
