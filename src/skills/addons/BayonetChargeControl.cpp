/*
 * Carries out one frame of a charge per call: it fixes the way if none is set, stops at the
 * arena's edge, or else moves the owner and puts the carried opponent at the cross-hair or the
 * lock spot. The way is kept in `dashDir` until a reload clears it, so players who swap sides in
 * mid-charge don't turn it round. Each frame must set it before the edge test, which reads it
 * unchecked.
 */
#include "skills/addons/BayonetChargeControl.h"

#include "engine/physics/Collider.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/rig/Mounts.h"
#include "skills/BaseSkill2.h"

namespace zen {

ZEN_REGISTER(BayonetChargeControl);

void BayonetChargeControl::Describe(Fields& fields) {
  fields("DashSpeed", DashSpeed)("dashLimitRight", dashLimitRight)("dashLimitLeft", dashLimitLeft);
  fields("dashLimitUp", dashLimitUp)("dashLimitDown", dashLimitDown)("lockEnemySpot", lockEnemySpot);
}

void BayonetChargeControl::ReloadInformation() {
  AddOn::ReloadInformation();
  dashDir.reset();
}

void BayonetChargeControl::NeedRig(RigNeeds& rig) const { rig.Part(RigPart::crossHair); }

void BayonetChargeControl::BayonetChaaaaaarge(bool disableBodyCollier, bool useCrossHair) {
  if (!dashDir) {
    const BattleCamera& camera = *BattleCamera::I();
    // This is player one's way: standing to the right of player two and below gives (-1, 1).
    // Player two takes the negative.
    const Vec2 playersWay(camera.P1IsOnTheRightSideOfP2() ? -1 : 1, camera.P1HigherThanP2() ? -1 : 1);
    dashDir = owner->IsPlayer() ? playersWay : -playersWay;
  }
  if (disableBodyCollier) owner->bodyCollider->SetEnabled(false);
  // At an edge the opponent isn't carried either, but the body collider has already been switched
  // off.
  if (IsAtEdge()) return;
  // The absolute value leaves only the size of each axis, so `dashDir` alone decides the sign.
  owner->physicHandler->move(glm::abs(owner->GetOpDirection()) * *dashDir * (DashSpeed * Time::Delta()),
                             true);
  parentSkill->CarryOpponent(useCrossHair ? owner->crossHair->Position()
                                          : owner->CalculatorSpawnPosition(lockEnemySpot));
}

bool BayonetChargeControl::IsAtEdge() const {
  const MapInfo& arena = *parentSkill->mapInfo;
  const Vec2 tip = owner->crossHair->Position();
  // Only the edge ahead is tested on each axis, and either one stops both. With `right` at 100 and
  // a limit of 10, a rightward charge stops once the tip is past 90.
  return (dashDir->x > 0 ? tip.x > arena.right - dashLimitRight : tip.x < arena.left + dashLimitLeft) ||
         (dashDir->y > 0 ? tip.y > arena.sky - dashLimitUp : tip.y < arena.ground + dashLimitDown);
}

}  // namespace zen
