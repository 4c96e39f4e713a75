/*
 * Moves the owner toward the opponent by one frame's distance per call, until the opponent is
 * inside the detection box. Arrival sets `stop`, spends the armed hit, and then either ends the
 * step and rearms for another dash or leaves the dash stopped. The flags are shared with
 * `RestartDasing`, which other add-ons may call between frames.
 */
#include "skills/addons/DashingControl.h"

#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "skills/BaseSkill2.h"

namespace zen {

ZEN_REGISTER(DashingControl);

void DashingControl::Describe(Fields& fields) {
  AddonWithGhostEffect::Describe(fields);
  fields("DashSpeed", DashSpeed)("detectOffsetX", detectOffsetX)("detectOffsetY", detectOffsetY);
  fields("showGhostFx", showGhostFx)("hitWhenDashEnd", doesItHitWhenDashEnd);
  fields("HitHardWhenDashEnd", HitHardWhenDashEnd);
}

void DashingControl::ReloadInformation() {
  AddOn::ReloadInformation();
  // The restart arms the hit, so the template's choice for the first dash has to be written after
  // it.
  RestartDasing();
  hitWhenDashEnd = doesItHitWhenDashEnd;
}

void DashingControl::RestartDasing() {
  hitWhenDashEnd = true;
  stop = directionSet = false;
}

void DashingControl::DashTowardsEnemy(const DashOptions& options) {
  if (stop) return;
  if (!std::exchange(directionSet, true) && showGhostFx) ActiveGhostFx();
  if (options.disableBodyCollier) owner->bodyCollider->SetEnabled(false);
  owner->physicHandler->move(owner->GetOpDirection() * ((DashSpeed + options.bonusDashSpeed) * Time::Delta()),
                             true);
  if (!OpponentWithin({detectOffsetX, detectOffsetY})) return;

  stop = true;
  if (std::exchange(hitWhenDashEnd, false))
    HitHardWhenDashEnd ? parentSkill->HitHard() : parentSkill->HitNormal();
  // This way out also skips `eventAfterDash`, and `stop` stays set, so further calls do nothing
  // before a restart.
  if (options.doesNotEndStep) return;
  parentSkill->EndStep();
  RestartDasing();
  if (options.eventAfterDash) options.eventAfterDash();
}

}  // namespace zen
