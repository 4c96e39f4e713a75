/*
 * Applies small transform rules: pinning world axes on each update, noting an angle on enabling,
 * and flipping an upside-down owner once at start.
 */
#include "fight/rig/Constraints.h"

namespace zen {

ZEN_REGISTER(ConsistentPosition, FixRotation, OriginalScaleKeeper, DetermineUpDirection);

void ConsistentPosition::Describe(Fields& fields) {
  fields("XConsistent", XConsistent)("YConsistent", YConsistent)("ZConsistent", ZConsistent)("Position",
                                                                                             mPinned);
}

void ConsistentPosition::Update() {
  const Vec2 now = Position();
  SetPosition({XConsistent ? mPinned.x : now.x, YConsistent ? mPinned.y : now.y});
}

// Without a parent it takes its own angle; LateUpdate then reapplies the stored value.
void FixRotation::OnEnable() { mRotation = (Self().Parent() ? *Self().Parent() : Self()).Angle(); }

void DetermineUpDirection::Start() {
  if (Position().y < owner->Position().y) owner->SetScale(owner->Scale() * Vec2{1, -1});
}

}  // namespace zen
