#include "skills/bullets/ComplexBullet_General.h"

#include "skills/CastState.h"

namespace zen {

void ComplexBullet_General::Describe(Fields& fields) {
  BaseSkill::Describe(fields);
  fields("childBulletTransform", childBulletTransform);
}

void ComplexBullet_General::ReloadInformation() { RearmFields(*this); }

void ComplexBullet_General::PointChildAt(Vec2 target) const {
  if (childBulletTransform) childBulletTransform->SetUp(target - Position());
}

}  // namespace zen
