#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "fight/fighter/CharacterInfo.h"
#include "fight/fighter/Controller.h"
#include "fight/states/BasicState.h"

namespace zen {

namespace Quillon::Anim {
class QuillonBaseAnimator;
}
using Quillon::Anim::QuillonBaseAnimator;

class AudioHandle;
class BattleInformation;
class BoxCollider;
class CapsuleCollider;
class CharacterBlockState;
class CharacterDeadState;
class CharacterHitHardState;
class CharacterHitNormalState;
class CharacterNormalSkillState;
class CharacterUltimateSkillState;
class DisableCharacter;
class FighterEffectSpam;
class FighterMoveController2D;
class GhostEffectSkeleton;
class MapInfo;
class PoolingList;
class Renderer;

/// One fighter in a fight, on the top object of its template. The battle builds it with `InitFighter`,
/// places it and calls `StartFight`; from then on its current state drives it.
///
/// Each section below has a source file of its own.
class BaseCharacter : public Behaviour {
 public:
  /// Of the top object, when the feet are on the floor.
  static constexpr float kStandingHeight = 20.5F;

  // ---- Building and life cycle (BaseCharacter.cpp) ----

  void Describe(Fields& fields) override;
  /// The parts that `FindParts` finds, which the fighter's code follows without a check.
  void Need(Needs& needs) override;
  void Update() override;
  void OnDestroy() override;

  /// There is one definition per power level.
  virtual void InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                           std::vector<CharacterInfo*> _lvPowerInfo);
  virtual void StartFight();
  virtual void OnPause();
  virtual void OnResume();
  /// Freezes the fighter in its winning blow; the win state lets it go again.
  virtual void OnWin();
  /// Puts a knocked-out fighter back on its feet with that fraction of its health.
  virtual void Reborn(float percent);
  /// False at the last level.
  virtual bool PowerUpLevel();
  /// Parks the fighter far outside the arena. Whoever shows it again also places it.
  void HideCharacter();
  void ShowCharacter();
  void PlaySound(SoundIndex index) const;

  int CharacterId() const { return mCharacterId; }
  virtual bool IsPlayer() const = 0;
  const Ref<BattleInformation>& BattleInfo() const { return mSide; }
  const Ref<BattleInformation>& _opponent() const { return mEnemySide; }
  /// The fighter that the other side has in the arena; empty while it has none.
  const Ref<BaseCharacter>& Opponent() const;
  /// Not the one that its side has in the arena.
  bool IsAssist() const;
  bool isTraining() const;
  /// While a tutorial runs nobody is hurt, energy never drops and the AI rests.
  static bool InTutorial();
  bool isBeingPaused() const { return mIsPaused; }
  CharacterInfo& currentPowerData() const { return *levelPowerInfo.at(currentPowerLevel); }
  CharacterInfo& previousPowerData() const { return *levelPowerInfo.at(currentPowerLevel - 1); }
  bool isMaxPowerLevel() const { return currentPowerLevel + 1 == std::ssize(levelPowerInfo); }
  bool showPowerAura() const { return currentPowerLevel > 0; }
  float GravityEfforts() const;

  /// The layers on which the opponent's body lies.
  LayerMask opMask;
  chargeColor colorOfCharge = chargeColor::yellow;
  blackScreenFxType ultFxType = blackScreenFxType::tilt;
  std::string normalSkillAnim;
  std::unique_ptr<Controller> inputCtr;
  Ref<FighterMoveController2D> physicHandler;
  Ref<AudioHandle> audioHandle;
  Ref<FighterEffectSpam> effectSpam;
  Ref<GhostEffectSkeleton> ghostEffect;
  Ref<PoolingList> pool;
  Ref<MapInfo> mapInfo;

  // ---- Health, energy and being hit (BaseCharacterHealth.cpp) ----

  int HP() const { return mHP; }
  int maxHP() const { return mMaxHP; }
  /// What the health bar shows, from 0 to 1.
  float HealthFraction() const;
  /// At 0 or less the fighter is knocked out, unless this fight doesn't allow that.
  void SetHP(int value);
  /// Energy is the side's, not the fighter's.
  float KI() const;
  float maxKI() const;
  /// Capped at `maxKI`. It never drops during a tutorial.
  void SetKI(float value);
  bool IsMaxKi() const { return KI() == maxKI(); }
  /// The reward for a blow that landed.
  virtual void RecoveryKI();
  /// Scales the damage that this fighter deals.
  float damageMultiplier() const { return mDamageMultiplier; }
  bool isDead() const { return mIsDead; }

  /// Every attack and skill delivers its hit through this. `position` is the point of contact.
  virtual void OnGetHit(const HitData& hit, Vec2 position);
  virtual void OnGetDame(int dame);
  /// Knocks the fighter out, once, and not after the fight has ended.
  void OnDead();
  static void CriticalHitCameraEffect(BaseCharacter& person);

  /// The health ran out during the player's ultimate, which deals the knock-out.
  bool allowFinalUlti = false;
  /// Raised for each hit that reaches this fighter, blocked or not.
  Event<const HitData&> wasHit;
  /// Ready to answer a hit with a counter-attack, which no move makes a fighter.
  bool canCounterAtk = false;
  /// From the definition. It plays no part in the damage.
  int def = 0;

  // ---- Hitting with the body (BaseCharacterMelee.cpp) ----

  /// Null if the definition has none.
  HitData* GetHitData(HitDataIndexName index) const;
  /// Stretches the attack collider over the reach of the current pose, to be checked once.
  void SetHitDataIndex(HitDataIndexName index);
  /// Every event of an animation is a blow.
  void OnAnimationEvent(std::string_view eventName);
  /// The attacker's side of a blow that touched the opponent.
  virtual void hitOpponent(Vec2 position);

  // ---- Animation and facing (BaseCharacterRig.cpp) ----

  /// Ignored while a custom animation runs, unless the fighter has no health left.
  virtual void PlayAnimation(int animHash, bool loop = false, bool force = false);
  virtual void PlayAnimation(std::string_view animName, bool loop = false, bool force = false);
  virtual void PlayCustomAnimation(int animHash, bool loop = false, bool force = false);
  virtual void PlayCustomAnimation(std::string_view animName, bool loop = false, bool force = false);
  /// Plays from the beginning, even if it is the one that is playing.
  void RestartAnimation(std::string_view animName);
  virtual void StopCustomAnim() { mCustomAnimFlow = false; }
  virtual void SetAnimatorStatus(bool newStatus);
  /// Freezes the pose, whatever play speed is set meanwhile, or lets it run again.
  void SetAnimatorsPlaying(bool playing);
  const Ref<QuillonBaseAnimator>& Animator() const { return animator; }
  Object& AnimatorTransform() const;
  float AnimatorNormalizedTime() const;
  /// Draws this fighter in front of whoever asked before.
  void SetHigherOrderLayer();

  /// Turns to the opponent, and tilts toward it when airborne or casting.
  virtual void UpdateFacingEnemy();
  /// Turns and tilts regardless, but leaves `isFacingRight` alone.
  virtual void ForceFacingEnemy();
  /// Levels the body.
  virtual void StopFacingEnemy();
  virtual Vec2 GetAtkDirection() const;
  virtual Vec2 GetOpDirection() const;
  /// Where a point of the body's frame is in the world; a positive x lies ahead of the fighter.
  Vec2 CalculatorSpawnPosition(Vec2 offset) const;

  bool isFacingRight = false;
  /// The child that is mirrored and tilted. It carries the rig and `bodyCollider`.
  Ref<Object> bodyTrans;
  Ref<CapsuleCollider> bodyCollider;
  Ref<Renderer> CharacterRenderer;
  Ref<QuillonBaseAnimator> animator;
  std::vector<Ref<QuillonBaseAnimator>> animatorEffects;

  // The rig's objects register themselves here when they start.
  Ref<Object> leftHand;
  Ref<Object> rightHand;
  Ref<Object> crossHair;
  Ref<Object> head;
  Ref<Object> beeWeapon;
  Ref<Object> laserPoint;
  Ref<Object> laserPoint2;
  Ref<Object> rocketSpawnPoint1;
  Ref<Object> rocketSpawnPoint2;
  Ref<DisableCharacter> childDisableFactor;

  // ---- The state machine (BaseCharacterStates.cpp) ----

  StateID stateID() const { return currentState->ID(); }
  bool IsCastingUltimate() const { return stateID() == StateID::UltimateSkillStateID; }
  /// In one of the two hit reactions.
  bool IsReeling() const { return currentState->IsHitReaction(); }
  /// Takes one of this fighter's own states. Ignored once it is knocked out.
  void ChangeState(BasicState* nextState);
  /// Enters the first now; the others replace the next changes, except hit reactions.
  void SwitchToMultipleState(std::span<BasicState* const> inputStates);
  void ClearForceState() { mForceStates.clear(); }
  /// Told of each of the opponent's changes of state.
  virtual void AlertAI(StateID /*stateID*/) {}
  virtual void AlertUltimateSkill() {}

  // The states live as long as the fighter.
  BasicState* currentState = &mNullState;
  BasicState* nullState = &mNullState;
  BasicState* idleState = nullptr;
  BasicState* moveState = nullptr;
  CharacterInfo::PerComboStep<BasicState*> atkComboState{};
  BasicState* teleportState = nullptr;
  BasicState* dashState = nullptr;
  CharacterBlockState* blockState = nullptr;
  BasicState* counterState = nullptr;
  BasicState* chargeEnergyState = nullptr;
  CharacterNormalSkillState* normalSkillState = nullptr;
  CharacterUltimateSkillState* ultimateSkillState = nullptr;
  BasicState* superSkillState = nullptr;
  CharacterHitNormalState* hitNormalState = nullptr;
  CharacterHitHardState* hitHardState = nullptr;
  CharacterDeadState* deadState = nullptr;
  BasicState* winState = nullptr;
  BasicState* jumpInState = nullptr;
  BasicState* jumpOutState = nullptr;

 protected:
  /// Runs each frame, before the state does.
  virtual void OnUpdate() {}
  /// Builds the states in which the player's fighter and the computer's differ.
  virtual void MakeFSM() = 0;
  virtual void LoadLevelPower();
  /// Builds the rig from that template.
  virtual void ChangeAnimationController(std::string_view animatorController);
  /// What this fighter's knock-out means for the fight. It is already in its dead state.
  virtual void SettleKnockOut() = 0;

  template <class State, class... Args>
  State* AddState(const Args&... args) {
    return static_cast<State*>(mStates.emplace_back(std::make_unique<State>(*this, args...)).get());
  }
  /// Also fills the health.
  void SetMaxHP(int value);
  void SetDamageMultiplier(float value) { mDamageMultiplier = value; }
  /// Moves everything that the rig draws back by that many sorting orders.
  void LowerRig(int orders);

 private:
  void FindParts();
  void MakeSharedStates();

  void CountHit(const HitData& hit);
  void TakeNormalHit(const HitData& hit);
  void TakeHardHit(const HitData& hit);
  void Block(const HitData& hit) const;
  void Throw(const HitData& hit);

  /// The running step of the combo, or -1.
  int ComboStep() const;
  float ReachOfPose() const;
  void OnBlowLanded(HitData& hit);
  void OnBlowBlocked();
  void ShowHitEffect(const std::vector<Ref<Object>>& effects, float aheadOfOpponent) const;

  void AddSkeletons(Object& rig);
  void BindRigParts(Object& rig);
  /// Mirrors the body toward the opponent, and tells whether that is to the right.
  bool TurnToOpponent();
  void TiltToOpponent(bool facingRight);
  template <class Action>
  void ForEachAnimator(const Action& action) {
    action(*animator);
    for (const auto& effect : animatorEffects) action(*effect);
  }

  static inline int sCharacterOrder = 1;

  int mCharacterId = 0;
  Ref<BattleInformation> mSide;
  Ref<BattleInformation> mEnemySide;
  std::vector<CharacterInfo*> levelPowerInfo;
  int currentPowerLevel = 0;
  bool mIsPaused = false;

  int mHP = 0;
  int mMaxHP = 0;
  float mDamageMultiplier = 1;
  bool mIsDead = false;
  int mLastUltiHitId = -1;

  Ref<BoxCollider> mHitCollider;
  std::vector<Ref<Object>> mHitObjectList;
  HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;

  Ref<Object> mAnimatorHolder;
  bool mCustomAnimFlow = false;

  NullState mNullState;
  std::vector<std::unique_ptr<BasicState>> mStates;
  std::vector<BasicState*> mForceStates;
};

}  // namespace zen
