/*
 * Ties a bullet to the cast that fired it, so that derived bullets can tell whether that cast
 * still runs.
 */
#include "skills/bullets/ComplexBullet_General.h"

#include "skills/BaseSkill2.h"
#include "skills/CastState.h"

namespace zen {

void ComplexBullet_General::Describe(Fields& fields) {
  BaseSkill::Describe(fields);
  fields("childBulletTransform", childBulletTransform);
}

void ComplexBullet_General::StartSkill(BaseCharacter* owner_) {
  BaseSkill::StartSkill(owner_);
  // The script must be assigned before StartSkill, or the number stays 0.
  mCast = controllerSkillControl ? controllerSkillControl->CastNumber() : 0;
}

void ComplexBullet_General::ReloadInformation() { RearmFields(*this); }

BaseSkill2* ComplexBullet_General::FiringCast() const {
  BaseSkill2* const script = controllerSkillControl.Get();
  // A bullet from cast 3 gets null once the script runs cast 4.
  return script && script->IsRunningCast(mCast) ? script : nullptr;
}

void ComplexBullet_General::PointChildAt(Vec2 target) const {
  if (Object* const child = childBulletTransform.Get()) child->SetUp(target - Position());
}

}  // namespace zen
