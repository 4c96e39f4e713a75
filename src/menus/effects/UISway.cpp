/*
 * Swings position and angle around a resting pose taken in Awake; the spin turns that resting
 * angle itself.
 */
#include "menus/effects/UISway.h"

namespace zen {

ZEN_REGISTER(UISway);

void UISway::Describe(Fields& fields) {
  fields("spin", spin)("drift", drift)("tilt", tilt)("period", period);
}

void UISway::Awake() {
  mRestPosition = Self().AnchoredPosition();
  mRestAngle = Self().LocalAngle();
}

void UISway::Update() {
  mTime = Repeat(mTime + Time::UnscaledDelta(), period);
  mRestAngle = Repeat(mRestAngle + spin * Time::UnscaledDelta(), 360);
  // With a period of 3 seconds, this peaks at 0.75 and is back at 0 by 1.5.
  const float swing = std::sin(2 * kPi * mTime / period);
  if (drift != Vec2{}) Self().SetAnchoredPosition(mRestPosition + drift * swing);
  Self().SetLocalAngle(mRestAngle + tilt * swing);
}

}  // namespace zen
