#pragma once

#include "skills/CastState.h"

namespace zen {

class BaseSkill2;
class RigNeeds;

/// A step that several ultimates share. It sits beside its script, which calls it in each frame of that step.
class AddOn : public Behaviour {
 public:
  /// At the script's first start.
  virtual void SetUpInfo(BaseCharacter* owner_, BaseSkill2* parentSKill_);
  /// At every start. It rearms the timers among the fields.
  virtual void ReloadInformation();
  /// Ends the whole cast.
  virtual void TriggerEndSkillSequence();
  /// At the end of every cast.
  virtual void OnAddOnDisable() {}
  /// The parts of the fighter's rig that it aims from whatever its script asks.
  virtual void NeedRig(RigNeeds& /*rig*/) const {}

  Ref<BaseSkill2> parentSkill;

 protected:
  bool OpponentWithin(Vec2 distance) const;

  Ref<BaseCharacter> owner;
  Ref<BaseCharacter> opponent;
};

/// An add-on that can give its owner after-images.
class AddonWithGhostEffect : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("ghostColor", ghostColor); }

  void ActiveGhostFx() const;
  void DeactiveGhostFx() const;

 private:
  Color ghostColor;
};

}  // namespace zen
