/*
 * Plays the guard and works off the push of blocked hits. SetForce stores the push and starts the
 * success timer, and ExcuseState spends both frame by frame. ReloadState only turns the fighter
 * and counts the block, so the push has to come through SetForce.
 */
#include "fight/states/CharacterBlockState.h"

#include "fight/BattleManager.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"

namespace zen {
namespace {

constexpr float kGuardSuccessSeconds = 0.25F;
constexpr float kPushFriction = 10;

}  // namespace

void CharacterBlockState::SetForce(float hitForce_x, float hitForce_y, float time) {
  // Fixed when the hit is taken, so the push keeps its line even if the opponent moves.
  hitDirection = -_parent.GetOpDirection();
  hitSpeed = Vec2{hitForce_x, hitForce_y} / 2.F;
  hitTime = time / 2;
  guardSuccessPersistTimer = kGuardSuccessSeconds;
}

void CharacterBlockState::EnterState() {
  // Passing through another animation makes the guard start from its beginning.
  _parent.PlayAnimation(AnimationIndex::IDLE);
  _parent.PlayAnimation(AnimationIndex::BLOCK);
}

void CharacterBlockState::ExcuseState() {
  AnimateGuard(false);
  if (hitTime <= 0) return;
  Mover().move(hitDirection * hitSpeed * Time::Delta(), true);
  // The loss is proportional: with a frame of 0.02 seconds a fifth goes, so 200 becomes 160. The x
  // speed has to be positive for the push to go on; hitDirection carries the sign.
  hitSpeed = hitSpeed.x > 0 ? hitSpeed - kPushFriction * hitSpeed * Time::Delta() : Vec2{};
  hitTime -= Time::Delta();
}

void CharacterBlockState::AnimateGuard(bool loopSuccess) {
  guardSuccessPersistTimer -= Time::Delta();
  if (guardSuccessPersistTimer > 0) {
    _parent.PlayAnimation(AnimationIndex::BLOCK_SUCCESS, loopSuccess);
  } else {
    _parent.PlayAnimation(AnimationIndex::BLOCK);
  }
}

void CharacterBlockState::ReloadState(const ReloadStateParam* /*reloadData*/) {
  _parent.ForceFacingEnemy();
  BattleManager& battle = *BattleManager::I();
  ++(_parent.IsPlayer() ? battle.Battle_Defend : battle.Battle_Enemy_Defend);
}

void CharacterBlockState::CheckNextState() {
  if (!Input().blockHold) GoIdle();
}

}  // namespace zen
