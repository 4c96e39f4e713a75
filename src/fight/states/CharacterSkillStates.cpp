/*
 * Runs three skill states: a single pooled blast, an ultimate driven by a script object, and a
 * short hold. LoadData has to come first in each, since stateData starts null and the later steps
 * read it. Entry zeroes _runStateTime, ExcuseState advances it, and CheckNextState goes idle once
 * it passes a limit from that data. The ultimate can also be ended early by a message through
 * ReloadState.
 */
#include "fight/states/CharacterSkillStates.h"

#include <limits>

#include "battle/tutorial/TutorialManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/BattleManager.h"
#include "fight/PoolingList.h"
#include "fight/ai/AIControl.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/NpcControl.h"
#include "fight/states/ReloadStateParam.h"
#include "skills/BaseSkill.h"

namespace zen {

void CharacterNormalSkillState::LoadData() { stateData = &_parent.currentPowerData().normalMoveData; }

bool CharacterNormalSkillState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

void CharacterNormalSkillState::EnterState() {
  KeepInsideArena({.ground = 5, .wall = 3});
  BeginThrow();
  if (_parent.IsPlayer()) ++BattleManager::I()->Battle_Shot_skill;
}

// Doesn't check the cost itself, so a caller has to ask CanEnterState first or KI may drop below
// zero. Clearing the timer and the flag together is what allows the next blast.
void CharacterNormalSkillState::BeginThrow() {
  _parent.SetKI(_parent.KI() - stateData->kiCost);
  _parent.ForceFacingEnemy();
  _parent.PlaySound(SoundIndex::NORMAL_SKILL);
  _parent.RestartAnimation(_parent.normalSkillAnim);
  _runStateTime = 0;
  isSpawnProjectile = false;
}

void CharacterNormalSkillState::ExcuseState() {
  _runStateTime += Time::Delta();
  // The flag limits each throw to one blast, however many updates follow timeCreate.
  if (isSpawnProjectile || _runStateTime <= stateData->projectile.timeCreate) return;
  isSpawnProjectile = true;
  Fire();
}

void CharacterNormalSkillState::Fire() const {
  Object* const blast = PoolingList::availablePoolObject(_parent.pool->normalSKLProjectiles);
  // With no free blast in the pool the throw still plays to its end, and its cost stays paid.
  if (!blast) return;
  // Placed before it wakes, so that its trail doesn't start where the last flight ended.
  blast->SetPosition(_parent.CalculatorSpawnPosition(stateData->projectile.offset));
  blast->SetRight(_parent.GetOpDirection());
  blast->SetActive(true);
  if (auto skill = blast->Get<BaseSkill>()) skill->StartSkill(&_parent);
}

void CharacterNormalSkillState::CheckNextState() {
  if (_runStateTime > stateData->endTime) GoIdle();
}

void CharacterUltimateSkillState::LoadData() { stateData = &_parent.currentPowerData().ultimateMoveData; }

bool CharacterUltimateSkillState::CanEnterState() const {
  const BaseCharacter& opponent = *_parent.Opponent();
  return !opponent.IsCastingUltimate() && !opponent.IsReeling() && _parent.KI() >= stateData->kiCost &&
         !_parent.pool->HasBrokenUltimate();
}

void CharacterUltimateSkillState::EnterState() {
  mSkillId = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  _parent.ForceFacingEnemy();
  _parent.PlayAnimation(stateData->SkillAnimation);
  _runStateTime = 0;
  // A script that its content keeps from starting has been logged, and costs nothing.
  mFailed = !StartScript();
  // Leaves before the payment, the tutorial note and the camera effect. CheckNextState then sees
  // mFailed and goes idle without waiting for endTime.
  if (mFailed) return;
  if (!_parent.IsAssist()) _parent.SetKI(_parent.KI() - stateData->kiCost);
  if (BaseCharacter::InTutorial()) TutorialManager::I()->SetPlaySuperKI();
  BattleCamera::I()->StartBlackFX();

  // The cast is null unless the opponent is an NpcControl, so Battle_Ulti_skill counts just the
  // casts made against one.
  if (const auto* const computer = dynamic_cast<const NpcControl*>(_parent.Opponent().Get())) {
    computer->GetAIControl()->AlertUltimateMove();
    ++BattleManager::I()->Battle_Ulti_skill;
  }
}

bool CharacterUltimateSkillState::StartScript() const {
  PoolingList& pool = *_parent.pool;
  Object* const script = pool.Ultimate();
  // No script is a failure only if the pool reports a broken one. Otherwise the cast goes on
  // without a script and lasts until endTime.
  if (!script) return !pool.HasBrokenUltimate();
  script->SetPosition(_parent.Position());
  script->SetActive(true);
  // The object is placed and active before its skill starts. An object without a BaseSkill counts
  // as started.
  auto skill = script->Get<BaseSkill>();
  return !skill || pool.StartUltimate(*skill);
}

void CharacterUltimateSkillState::ExcuseState() { _runStateTime += Time::Delta(); }

void CharacterUltimateSkillState::ReloadState(const ReloadStateParam* reloadData) {
  const auto* const report = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
  if (!report) return;
  // If the current cast drew 7, an end message carrying 3 comes from another cast and doesn't stop
  // this one. The check for a beaten opponent below runs for either message.
  if (report->skillId == mSkillId && report->isEndSkill) GoIdle();
  FinishBeatenOpponent();
}

void CharacterUltimateSkillState::CheckNextState() {
  if (mFailed || _runStateTime > stateData->endTime) GoIdle();
  // Also runs in the check that has just gone idle, so an opponent due to be finished isn't missed
  // on the last one.
  FinishBeatenOpponent();
}

void CharacterUltimateSkillState::FinishBeatenOpponent() const {
  // OnDead is called only once allowFinalUlti is set on the opponent.
  if (BaseCharacter& opponent = *_parent.Opponent(); opponent.allowFinalUlti) opponent.OnDead();
}

// Puts the play speed back however the state ends, but a dead fighter's collider is left as it is.
void CharacterUltimateSkillState::ExitState() {
  SetPlaySpeed(1);
  // Scripts switch it off to dash through the opponent.
  if (!_parent.isDead()) _parent.bodyCollider->SetEnabled(true);
}

void CharacterSuperSkillState::LoadData() { stateData = &_parent.currentPowerData().superMoveData; }

void CharacterSuperSkillState::EnterState() {
  _runStateTime = 0;
  Settle();
}

void CharacterSuperSkillState::ExcuseState() {
  _runStateTime += Time::Delta();
  Settle();
}

void CharacterSuperSkillState::Settle() {
  hitSth = false;
  StopTrail();
}

void CharacterSuperSkillState::ReloadState(const ReloadStateParam* /*reloadData*/) {
  _runStateTime = 0;
  hitSth = true;
  StartTrail();
  _parent.PlayAnimation("move_foward");
}

void CharacterSuperSkillState::CheckNextState() {
  if (_runStateTime > (hitSth ? stateData->endAtkTime : stateData->endMoveTime)) GoIdle();
}

}  // namespace zen
