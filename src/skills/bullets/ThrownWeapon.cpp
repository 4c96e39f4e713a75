#include "skills/bullets/ThrownWeapon.h"

#include "skills/BaseSkill2.h"

namespace zen {

void ThrownWeapon::Throw(BaseSkill2& script, Vec2 position) {
  if (!mInstance) {
    mInstance = script.SpawnSpecialProjectile(*source, {}, true);
    return;
  }
  mInstance->SetPosition(position);
  mInstance->SetActive(true);
  Ref(mInstance->Get<BaseSkill>())->StartSkill(script.owner);
}

void ThrownWeapon::Hide() const {
  if (mInstance) mInstance->SetActive(false);
}

}  // namespace zen
