/*
 * Puts the shadow at a fixed height under its root object and scales it by the inverse of the
 * distance between them. Start records the angle and the root, and until then LateUpdate does
 * nothing.
 */
#include "fight/rig/Shadow.h"

namespace zen {
namespace {

/// At this distance from its fighter, the shadow has its natural size.
constexpr float kNaturalDistance = 30;
// Keeps the division finite when the caster is at the shadow's own position.
constexpr float kMinDistance = 0.01F;
constexpr float kResizeRate = 10;

}  // namespace

ZEN_REGISTER(Shadow);

void Shadow::Describe(Fields& fields) {
  fields("playerShadow", playerShadow)("fixedYPosition", fixedYPosition)("maxScaleSize", maxScaleSize);
  fields("body", body);
}

void Shadow::Start() {
  originalRot = Self().Angle();
  grandparent = &Self().Root();
}

void Shadow::LateUpdate() {
  if (!grandparent) return;
  if (const Object* const shown = body.Get(); shown && !shown->IsActive()) return SetActive(false);
  const Vec2 caster = grandparent->Position();
  SetPosition({caster.x, fixedYPosition});
  Self().SetAngle(originalRot);

  // A distance of 30 gives 1, 60 gives 0.5 and 15 gives 2, before the clamp.
  const Vec2 target(kNaturalDistance / std::max(Distance(Position(), caster), kMinDistance));
  // Covers part of the gap per frame: a fifth of it when the frame takes 0.02 seconds.
  const Vec2 scale = Lerp(Self().Scale(), target, Time::Delta() * kResizeRate);
  Self().SetScale(glm::clamp(scale, 0.F, maxScaleSize));
}

}  // namespace zen
