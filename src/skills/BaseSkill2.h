#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "skills/BaseSkill.h"
#include "skills/CastState.h"

namespace zen {

class AddOn;
class MapInfo;
struct HitData;

/// How a normal hit of an ultimate shows.
struct HitLook {
  /// In place of the fighter's pooled effect.
  const Object* alternativeHitFxTemplate = nullptr;
  bool hitButWithoutEffect = false;
  bool hitRandomly = false;
};

/// Base of the ultimate scripts. A cast is a row of steps; the script or one of its add-ons ends each by
/// raising `currentStep`. The fighter's pool keeps one such object and starts it for every cast.
class BaseSkill2 : public BaseSkill {
 public:
  void Describe(Fields& fields) override;
  /// Gathers the add-ons, which an override may then check.
  void Need(Needs& needs) override;
  void Validate(const Data& source, Reader& reader) override;
  void StartSkill(BaseCharacter* owner_) override;
  /// An override adds what the script aims from to what its add-ons do.
  void NeedRig(RigNeeds& rig) const override;

  /// The set-up at the first start.
  virtual void AssignInformation(bool autoAssign = true);
  /// The reset at every start. It rearms the timers and effects among the fields.
  virtual void ReloadSkillControlInformation();
  /// Hides the effects among the fields, and gives the fighters and the camera back.
  virtual void AboutToBeDisabled();
  /// Holds the opponent, helpless, until the cast ends or a hit moves it.
  virtual void StunOpponent();
  void StunOpponent(std::string_view animName);

  /// Ends the cast if any of the conditions holds.
  void CheckAutoDestruct(std::initializer_list<bool> args);
  /// Whether something has taken the owner out of the cast.
  bool CheckGettingHit() const;
  void EndCast();
  void EndStep() { ++currentStep; }
  /// Tells one cast from the next, for what a cast fires and may outlive it.
  int CastNumber() const { return mCastNumber; }
  /// That cast is the one running.
  bool IsRunningCast(int cast) const { return cast == mCastNumber && IsRunning() && !beingDisabled; }

  /// Once per cast.
  void PlayAnimation(std::size_t value, bool looping = false);
  /// Also counts that animation's play time down, and ends the step with it.
  void PlayAnimationAndEndStep(std::size_t value, bool looping = false);

  void UpdateDirection() const;
  bool enemyIsOnTheLeftSide() const;
  /// From this object toward a point `amount` above the opponent.
  Vec2 ModifiedAttackDirection(float amount) const;
  static void ScaleSomethingUp(Object& trf, float scaleValue) { trf.SetScale(trf.Scale() * scaleValue); }
  /// Pulls a point that is at or beyond a wall back inside.
  void CheckWithinMapBoundary(Vec2& position) const;
  /// Puts a fighter there, or as near as its body stays inside the arena. A fallen one stays where it is.
  void Carry(const BaseCharacter& fighter, Vec2 position) const;
  void CarryOpponent(Vec2 position) const;

  /// `fxPos` is in the frame of the opponent's body.
  void HitNormal(Vec2 fxPos = {}, const HitLook& look = {});
  /// `fxPos` is relative to the opponent's body, along the world's axes.
  void HitHard(Vec2 fxPos = {});
  Object* availableAlternativeHitFx() const;
  /// Shows a free copy of that template, making one if none is free.
  void ShowAlternativeHitFx(const Object& source, Vec2 position);

  /// Makes, aims and starts a projectile that serves one cast. `pos_` is relative to the owner.
  Object* SpawnSpecialProjectile(const Object& template_, Vec2 pos_, bool spawnAtCrossHairPoint_);

  std::vector<std::string> animNameArray;
  std::vector<Countdown> animPlayTimeArray;
  std::vector<Ref<AddOn>> addOnList;
  int currentStep = 0;
  Ref<BaseCharacter> opponent;
  Ref<MapInfo> mapInfo;
  /// False after the warm-up start.
  bool initDone = false;
  bool beingDisabled = false;

 private:
  void Strike(const HitData* hit) const;
  /// Skips an add-on that is gone.
  template <class Action>
  void EachAddOn(Action&& action) const {
    for (const Ref<AddOn>& addOn : addOnList) {
      if (AddOn* const present = addOn.Get()) action(*present);
    }
  }

  std::vector<bool> animPlayedArray;
  const HitData* strongHit = nullptr;
  const HitData* normalHit = nullptr;
  bool assignOnce = false;
  int mCastNumber = 0;
  std::vector<Ref<Object>> alternativeHitFxList;
};

}  // namespace zen
