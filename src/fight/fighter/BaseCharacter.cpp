/*
 * Assembles a fighter from its rig and its level definitions, then drives it through a state
 * machine. InitFighter comes first: it finds the parts, sets up sound and effects, makes the
 * states and loads the current level's figures, which PowerUpLevel later replaces with the next
 * level's. StartFight enters the idle state, and from then on Update runs the input and the
 * current state. The two BattleInformation sides are kept by pointer, and tell who is fighting now
 * on either side.
 */
#include "fight/fighter/BaseCharacter.h"

#include "audio/AudioHandle.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/GameData.h"
#include "engine/physics/Collider.h"
#include "fight/BattleInformation.h"
#include "fight/MapInfo.h"
#include "fight/PoolingList.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/rig/Mounts.h"
#include "fight/states/CharacterDeadState.h"

namespace zen {
namespace {

constexpr float kHidingDistance = 99999;
constexpr float kStartingKiFraction = 0.5F;
constexpr int kMostHitEffects = 10;

}  // namespace

void BaseCharacter::Describe(Fields& fields) { fields("opMask", opMask); }

void BaseCharacter::InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                                std::vector<CharacterInfo*> _lvPowerInfo) {
  // The battle takes them from FightContent, which gives all of them or none.
  if (_lvPowerInfo.empty() || std::ranges::count(_lvPowerInfo, nullptr) > 0) {
    // Returns before anything is assigned, so a refused fighter gets no side, parts or states.
    return Log::Error("[BaseCharacter] Fighter {} lacks a definition", id);
  }
  mCharacterId = id;
  mSide = &ourInfo;
  mEnemySide = &enemyInfo;
  levelPowerInfo = std::move(_lvPowerInfo);
  colorOfCharge = currentPowerData().colorOfCharge;
  ultFxType = currentPowerData().ultFxType;
  normalSkillAnim = currentPowerData().normalSkillAnim;

  FindParts();
  audioHandle->InitAudio(currentPowerData().soundData);
  effectSpam->Init();
  MakeFSM();
  MakeSharedStates();
  // Comes after the states are made, because it has each of them load its data from the level's
  // definition.
  LoadLevelPower();

  pool = Self().Add<PoolingList>();
  pool->owner = this;
  pool->OnCharacterCreation();
}

// FindParts uses BODY and the hit collider without checking for them, so their presence is
// required here.
void BaseCharacter::Need(Needs& needs) {
  bool hitCollider = false;
  Self().Visit([&hitCollider](const Object& part) {
    hitCollider = hitCollider || (part.name == "ATK_COLLIDER" && part.Get<BoxCollider>());
  });
  needs.Child<CapsuleCollider>("BODY").Child<DisableCharacter>("BODY");
  if (!needs.Failed() && !hitCollider) needs.Fail("a fighter needs an ATK_COLLIDER with a BoxCollider");
  needs.Component<FighterMoveController2D>().Component<AudioHandle>().Component<FighterEffectSpam>();
  needs.InChildren<GhostEffectSkeleton>();
}

void BaseCharacter::FindParts() {
  bodyTrans = Self().FindChild("BODY");
  bodyCollider = bodyTrans->Get<CapsuleCollider>();
  Self().Visit([this](const Object& part) {
    if (part.name == "ATK_COLLIDER") mHitCollider = part.Get<BoxCollider>();
  });
  // Each blow switches it on once it has named its hit, so it starts off whatever the template says.
  mHitCollider->SetActive(false);
  physicHandler = Self().Get<FighterMoveController2D>();
  audioHandle = Self().Get<AudioHandle>();
  effectSpam = Self().Get<FighterEffectSpam>();
  ghostEffect = Self().GetInChildren<GhostEffectSkeleton>();
}

void BaseCharacter::LoadLevelPower() {
  const CharacterInfo& definition = currentPowerData();
  ChangeAnimationController(definition.animatorController);
  // The side's maximum only ever grows here, so a fighter with a smaller maxKI does not lower it.
  mSide->TotalMaxKi = std::max(mSide->TotalMaxKi, definition.maxKI);
  // Tops the energy up to half but takes none away: with a maximum of 200, 30 becomes 100 and 150
  // stays.
  SetKI(std::max(KI(), maxKI() * kStartingKiFraction));
  SetMaxHP(definition.maxHP);
  def = definition.def;
  for (const auto& state : mStates) state->LoadData();
  for (const HitData& hit : definition.hitDataList) {
    if (const Object* const effect = hit.hitFx.Get()) effectSpam->AddNewEffect(effect, 1, kMostHitEffects);
  }
}

bool BaseCharacter::PowerUpLevel() {
  if (isMaxPowerLevel()) return false;
  // The level rises first, because LoadLevelPower reads the definition of the current level.
  ++currentPowerLevel;
  LoadLevelPower();
  audioHandle->LoadAudio(currentPowerData().soundData);
  return true;
}

void BaseCharacter::StartFight() {
  SetAnimatorsPlaying(true);
  ChangeState(idleState);
  mapInfo = MapInfo::Find();
}

void BaseCharacter::Update() {
  // Without a controller the states stand still too, not just the input.
  if (mIsPaused || !inputCtr) return;
  inputCtr->UpdateInput();
  OnUpdate();
  currentState->ExcuseState();
  // currentState is read afresh, so if ExcuseState has changed the state, the new one makes this
  // check.
  currentState->CheckNextState();
}

void BaseCharacter::OnPause() {
  mIsPaused = true;
  audioHandle->PauseSound(SoundIndex::KI_CHARGE_LOOP);
}

void BaseCharacter::OnResume() { mIsPaused = false; }

void BaseCharacter::OnWin() {
  SetAnimatorsPlaying(false);
  ChangeState(winState);
}

void BaseCharacter::Reborn(float percent) {
  SetPosition({Position().x, kStandingHeight});
  bodyCollider->SetEnabled(true);
  // The body may have left the hierarchy when the fighter fell. It goes back as the first child,
  // where FighterEffectSpam expects it, and its angle and position are cleared only then, as they
  // are relative to the parent.
  bodyTrans->SetParent(&Self());
  bodyTrans->SetSiblingIndex(0);
  bodyTrans->SetLocalAngle(0);
  bodyTrans->SetLocalPosition({});
  deadState->reborn = true;
  // The percent is a fraction: 0.3 of 1000 health gives 300.
  SetHP(RoundToInt(static_cast<float>(mMaxHP) * percent));
  mIsDead = false;
}

void BaseCharacter::OnDestroy() {
  // A fallen body has left the hierarchy, and would outlast its fighter.
  if (bodyTrans && !bodyTrans->Parent()) Destroy(bodyTrans.Get());
}

void BaseCharacter::HideCharacter() {
  // The move is relative, and ShowCharacter does not undo it; it only switches the movement
  // controller back on.
  Self().Translate({-kHidingDistance, 0});
  physicHandler->SetEnabled(false);
}

void BaseCharacter::ShowCharacter() { physicHandler->SetEnabled(true); }

void BaseCharacter::PlaySound(SoundIndex index) const { audioHandle->PlaySound(index); }

// Looked up on every call, so it follows the other side when that changes fighters.
const Ref<BaseCharacter>& BaseCharacter::Opponent() const { return mEnemySide->CurrentCharacter(); }

bool BaseCharacter::IsAssist() const { return mSide->CurrentCharacter() != this; }

bool BaseCharacter::isTraining() const { return GameData::I()->CurrentGameMode() == GameMode::TRAINING; }

bool BaseCharacter::InTutorial() { return TutorialManager::I()->OnTutorial; }

float BaseCharacter::GravityEfforts() const {
  // The condition covers both tests: the result is 0 during a dash or an ultimate, and 1
  // otherwise.
  return stateID() == StateID::DashStateID || IsCastingUltimate() ? 0 : 1;
}

}  // namespace zen
