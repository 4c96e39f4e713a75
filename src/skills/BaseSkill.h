#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
class RigNeeds;
enum class HitDataIndexName;

/// The root of everything that a fighter spawns for a skill. It waits inactive until a caller activates
/// and starts it, and goes back to waiting through `GetDisable`.
class BaseSkill : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { mStarted = false; }

  /// An override calls this first.
  virtual void StartSkill(BaseCharacter* owner_);
  /// Sends the object back to its pool.
  virtual void GetDisable() { SetActive(false); }
  /// The parts of its fighter's rig that it aims from. See `RigNeeds`.
  virtual void NeedRig(RigNeeds& /*rig*/) const {}
  /// Such an ultimate is made afresh for each cast.
  virtual bool ServesOneCast() const { return false; }

  virtual void SetHitDataIndex(HitDataIndexName /*hitNormalIndex*/, HitDataIndexName /*hitHardIndex*/) {}
  virtual void OwnerPushSpeed(float /*speed*/) {}
  virtual void OppenentPushSpeed(float /*speed*/) {}
  virtual bool CanHitOppenent() { return false; }

  const Ref<BaseCharacter>& Owner() const { return owner; }
  void ForceOwner(BaseCharacter* owner_);
  /// Since the object last became active.
  bool IsStarted() const { return mStarted; }
  /// The pools start each object once when they make it; that start must not act on the fight.
  bool IsWarmUp() const { return initTime < 2; }

  /// What its casts look for: the opponent's body and other skill objects.
  LayerMask targetMask;
  /// How often it has been started; stops at 255.
  std::uint8_t initTime = 0;
  Ref<BaseCharacter> owner;
  /// Survives the beams and explosions that cancel other blasts.
  bool indestructible = false;
  int skillId = 0;

 private:
  bool mStarted = false;
};

// For templates that only show something where a skill object is expected.
class BaseSkillThatDoNothing final : public BaseSkill {};
class HeavyShot final : public BaseSkill {};
class EffectWithNoDamage final : public BaseSkill {};

}  // namespace zen
