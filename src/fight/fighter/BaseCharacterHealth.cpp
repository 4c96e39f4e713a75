/*
 * Carries a hit from contact to its outcome. `OnGetHit` picks a reaction by hit type, and the
 * fighter blocks, reels or is thrown; a hit that isn't blocked goes through `OnGetDame` to
 * `SetHP`, which decides on a knock-out. The damage comes before the change of state, so
 * `ChangeState` ignores the reaction of a fighter just knocked out. Health is the fighter's own,
 * while energy is read from and written to its side.
 */
#include "battle/hud/BattleMenu.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "fight/BattleManager.h"
#include "fight/camera/BattleCamera.h"
#include "fight/camera/Jolt.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterBlockState.h"
#include "fight/states/CharacterDeadState.h"
#include "fight/states/CharacterHitStates.h"
#include "fight/states/CharacterSkillStates.h"

namespace zen {
namespace {

constexpr float kKiPerBlow = 5;
constexpr int kVictimOrder = -100;
constexpr int kAttackerOrder = -50;
// Where a guard meets a blow.
constexpr Vec2 kGuardLift{0, 7};
constexpr float kGuardReach = 10;
constexpr float kCriticalHitSeconds = 0.5F;
/// Up to this story progress, the computer takes half as much damage again.
constexpr int kLastEasedProgress = 1;

constexpr Jolt kLightShake{0.6F, 0.3F};
constexpr Jolt kFirmShake{0.75F, 0.5F};
constexpr Jolt kThrowShake{1.75F, 1};
constexpr Jolt kJuggleShake{1.75F, 1.5F};

bool IsEarlyStory() {
  const GameData& profile = *GameData::I();
  return profile.CurrentGameMode() == GameMode::STORY && profile.GetStoryModeProgress() <= kLastEasedProgress;
}

bool IsUltimateHit(const HitData& hit) {
  using enum HitDataIndexName;
  return hit.index == ULTIMATE_MOVE_0 || hit.index == ULTIMATE_MOVE_1 || hit.index == ULTIMATE_MOVE_2;
}

}  // namespace

void BaseCharacter::SetMaxHP(int value) {
  mMaxHP = value;
  SetHP(value);
}

void BaseCharacter::SetHP(int value) {
  // A blast still in flight must not knock out the winner.
  if (value <= 0 && !mIsDead && BattleManager::I()->IsFightOver()) return;

  mHP = value;
  if (value <= 0) {
    if (isTraining() || (IsPlayer() && BattleManager::IsTutorialBattle)) {
      // No knock-out here: either fighter in training, or the player in a tutorial battle, goes
      // back to full health.
      mHP = mMaxHP;
    } else if (!IsPlayer() && Opponent()->IsCastingUltimate()) {
      allowFinalUlti = true;
    } else {
      OnDead();
    }
  }
  if (!IsAssist()) mSide->UpdateHP(HealthFraction());
}

float BaseCharacter::HealthFraction() const {
  // Without the casts, anything short of full would divide to 0; 30 of 120 gives 0.25. The clamp
  // turns a health of -20 into 0.
  return Clamp01(static_cast<float>(mHP) / static_cast<float>(mMaxHP));
}

float BaseCharacter::KI() const { return mSide->TotalKI; }

float BaseCharacter::maxKI() const { return mSide->TotalMaxKi; }

void BaseCharacter::SetKI(float value) {
  if (InTutorial() && value < KI()) return;
  // The cap stores `maxKI()` itself, so `IsMaxKi` can compare with ==: at 98 of 100, a blow worth
  // 5 leaves 100.
  mSide->TotalKI = std::min(value, maxKI());
  if (!IsAssist()) mSide->UpdateKI(KI());
}

void BaseCharacter::RecoveryKI() { SetKI(KI() + kKiPerBlow); }

void BaseCharacter::OnGetDame(int dame) {
  if (InTutorial()) return;
  // The integer half drops its fraction: 25 becomes 25 + 12 = 37. With an opponent's multiplier of
  // 1.2 and a global modifier of 1, that is 44.4, and 44 health is lost.
  if (!IsPlayer() && IsEarlyStory()) dame += dame / 2;
  const float dealt = static_cast<float>(dame) * Opponent()->damageMultiplier();
  SetHP(mHP - RoundToInt(dealt * BattleManager::I()->GlobalDamageModifier));
}

void BaseCharacter::OnDead() {
  allowFinalUlti = false;
  if (mIsDead || BattleManager::I()->IsFightOver()) return;
  // Must come before `mIsDead` is set, which makes `ChangeState` return at once.
  ChangeState(deadState);
  SettleKnockOut();
  bodyCollider->SetEnabled(false);
  mIsDead = true;
}

void BaseCharacter::OnGetHit(const HitData& hit, Vec2 /*position*/) {
  if (InTutorial() && stateID() == StateID::BlockStateID) TutorialManager::I()->SetBlockSuccess();
  CharacterRenderer->sortingOrder = kVictimOrder;
  Opponent()->CharacterRenderer->sortingOrder = kAttackerOrder;
  // An assist on its way out takes no damage and isn't counted, and `wasHit` isn't raised.
  if (stateID() == StateID::AssitJumpOutID) return;

  if (!IsPlayer()) CountHit(hit);
  switch (hit.hitType) {
    case HitType::Normal: TakeNormalHit(hit); break;
    case HitType::Hard: TakeHardHit(hit); break;
    case HitType::Broken: Throw(hit); break;
  }
  BattleMenu::I()->OnHitCount(!IsPlayer());
  wasHit.Raise(hit);
}

void BaseCharacter::CountHit(const HitData& hit) {
  BattleManager& battle = *BattleManager::I();
  if (hit.index == HitDataIndexName::NORMAL_MOVE) ++battle.Battle_Enemy_shot_skill;
  if (!IsUltimateHit(hit)) return;
  // An ultimate counts once, however many hits it lands.
  const int cast = Opponent()->ultimateSkillState->SkillId();
  // `exchange` stores this cast and returns the one before: if cast 3 lands four hits, the first
  // finds another id and counts, the other three find 3.
  if (std::exchange(mLastUltiHitId, cast) != cast) ++battle.Battle_Enemy_Ulti_skill;
}

void BaseCharacter::TakeNormalHit(const HitData& hit) {
  if (stateID() == StateID::BlockStateID) {
    Block(hit);
    blockState->ReloadState(nullptr);
    return;
  }
  OnGetDame(hit.dame);
  hitNormalState->hitData = hit;
  // The first hit shakes lightly, and those that find the fighter still reeling shake firmly;
  // while the opponent casts its ultimate it is the other way round.
  const bool reeling = stateID() == StateID::HitNormalStateID;
  if (reeling) {
    hitNormalState->ReloadState(nullptr);
  } else {
    ChangeState(hitNormalState);
  }
  // A combo builds up, while an ultimate's many hits would drown in their own shaking.
  (reeling != Opponent()->IsCastingUltimate() ? kFirmShake : kLightShake).Start();
}

void BaseCharacter::TakeHardHit(const HitData& hit) {
  if (stateID() == StateID::BlockStateID) {
    Block(hit);
  } else if (stateID() == StateID::HitHardStateID) {
    OnGetDame(hit.dame);
    hitHardState->hitData = hit;
    hitHardState->ReloadState(nullptr);
    kJuggleShake.Start();
  } else {
    kThrowShake.Start();
    Throw(hit);
  }
}

void BaseCharacter::Block(const HitData& hit) const {
  blockState->SetForce(hit.pushVector.x, hit.pushVector.y, hit.moveTime);
  // From (100, 20.5), with the opponent level on the right, the effect appears at (110, 27.5).
  effectSpam->SpawnBlockFX(Position() + kGuardLift + GetOpDirection() * kGuardReach);
}

void BaseCharacter::Throw(const HitData& hit) {
  OnGetDame(hit.dame);
  hitHardState->hitData = hit;
  ChangeState(hitHardState);
}

void BaseCharacter::CriticalHitCameraEffect(BaseCharacter& person) {
  BattleCamera::I()->SlowMo(kCriticalHitSeconds, &person, true);
}

}  // namespace zen
