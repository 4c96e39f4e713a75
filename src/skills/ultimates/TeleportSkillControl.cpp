/*
 * Carries out a teleport attack as a timed list of animations on the owner. CRUpdateSkill walks
 * the list and reports each index to OnAnimBegin and OnAnimComplete, which act on the first three.
 * The third starts grabPeople, which lands the blow if the fighters are close and then ends the
 * object. OnDestroy gives back the collider, camera and state that the steps changed.
 */
#include "skills/ultimates/TeleportSkillControl.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

constexpr std::size_t kComboStep = 3;
constexpr float kGrabDelay = 0.5F;
constexpr Vec2 kGrabReach{20, 10};

}  // namespace

ZEN_REGISTER(TeleportSkillControl);

void TeleportSkillControl::Describe(Fields& fields) {
  UltimateSkill::Describe(fields);
  fields("AnimPlayList", AnimPlayList)("EnemyOffset", EnemyOffset)("needCamShake", needCamShake);
}

void TeleportSkillControl::StartSkill(BaseCharacter* owner_) {
  UltimateSkill::StartSkill(owner_);
  hitHard = RequireHit(HitDataIndexName::ATK_COMBO_4);
  if (!IsWarmUp()) StartRoutine(CRUpdateSkill());
}

// The third step puts the owner in a combo state, so from there grabbedPeople switches this test
// off and grabPeople does the ending.
void TeleportSkillControl::Update() {
  // Taken out of the cast, the owner must not be dragged back into it by the later steps.
  if (owner && !grabbedPeople && !IsCasting()) End();
}

Routine TeleportSkillControl::CRUpdateSkill() {
  // Steps after the third only play their animation, and are cut off when grabPeople ends the
  // object.
  for (int id = 0; const SequenceAnimData& step : AnimPlayList) {
    if (step.DelayTime > 0) co_await Wait(step.DelayTime);
    OnAnimBegin(id);
    owner->PlayAnimation(step.AnimName);
    if (step.PlayTime > 0) co_await Wait(step.PlayTime);
    OnAnimComplete(id++);
  }
}

void TeleportSkillControl::OnAnimBegin(int id) {
  switch (id) {
    case kVanish: return owner->bodyCollider->SetEnabled(false);
    case kAppear: ShowOnly(*owner->Opponent()); return TeleportToEnemy();
    case kStrike:
      owner->ChangeState(owner->atkComboState[kComboStep]);
      owner->bodyCollider->SetEnabled(true);
      if (!std::exchange(grabbedPeople, true)) StartRoutine(grabPeople());
  }
}

void TeleportSkillControl::OnAnimComplete(int id) {
  if (id == kAppear) BattleCamera::I()->ResetShow();
  if (id == kStrike && needCamShake && !std::exchange(hasShaken, true)) Jolt{2.5F, 1}.Start();
}

void TeleportSkillControl::TeleportToEnemy() const {
  // The side toward the middle of the view is never behind a wall.
  const Vec2 enemy = owner->Opponent()->Position();
  // With the enemy at 60 and an offset of 20, a camera at 100 puts the owner at 80, and a camera
  // at 0 puts it at 40.
  owner->SetPosition(enemy + Vec2(Camera::Main()->Position().x > enemy.x ? EnemyOffset : -EnemyOffset, 0));
  owner->UpdateFacingEnemy();
}

Routine TeleportSkillControl::grabPeople() {
  co_await Wait(kGrabDelay);
  const BattleCamera& camera = *BattleCamera::I();
  // Measured half a second after the strike begins, so an opponent who has moved off by then isn't
  // hit.
  const bool inReach = camera.CurrentWidthDiffTweenTwoChar() < kGrabReach.x &&
                       camera.CurrentHeightDifTweenTwoChar() < kGrabReach.y;
  if (inReach && !std::exchange(hitSomeOne, true)) {
    BaseCharacter& victim = *owner->Opponent();
    SpawnOneOff(hitHard->hitFx.Get(), victim.Position());
    Strike(victim, *hitHard, victim.Position());
  }
  End();
}

void TeleportSkillControl::End() {
  StopAllRoutines();
  Destroy(&Self());
}

void TeleportSkillControl::OnDestroy() {
  if (IsWarmUp() || !owner || !owner->bodyCollider || !BattleCamera::IsInstanceValid()) return;
  // By now the owner may be in its next cast, which has an object of its own.
  if (OwnerIsInUltimate() && !IsCasting()) return;
  if (!owner->isDead()) owner->bodyCollider->SetEnabled(true);
  BattleCamera::I()->ResetShow();
  // An owner who has gone on to some other state, such as reeling from a blow, keeps it.
  if (IsCasting() || owner->stateID() == StateID::AtkComboStateID) owner->ChangeState(owner->idleState);
}

}  // namespace zen
