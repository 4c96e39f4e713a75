#pragma once

#include "skills/BaseSkill.h"

namespace zen {

class AddOn;
class BaseSkill2;

/// A bullet that hits through the script that fired it.
class ComplexBullet_General : public BaseSkill {
 public:
  void Describe(Fields& fields) override;
  void StartSkill(BaseCharacter* owner_) override;
  /// Resets the flight, with the timers among the fields.
  virtual void ReloadInformation();

  Ref<BaseSkill2> controllerSkillControl;
  Ref<AddOn> controllerAddon;
  bool isTheLastBullet = false;

 protected:
  void PointChildAt(Vec2 target) const;
  /// The script, while the cast that fired this bullet lasts; else null. A bullet that outlives its cast
  /// still lands its hits, but the steps of the next cast are none of its business.
  BaseSkill2* FiringCast() const;

  bool initDone = false;
  /// If set, its up axis is kept on the opponent.
  Maybe<Ref<Object>> childBulletTransform;

 private:
  int mCast = 0;
};

}  // namespace zen
