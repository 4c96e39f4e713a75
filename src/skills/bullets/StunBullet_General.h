#pragma once

#include "skills/BaseSkill.h"

namespace zen {

class AddOn;

/// A bullet that tells its add-on whether it stunned or was lost.
class StunBullet_General : public BaseSkill {
 public:
  void Describe(Fields& fields) override;
  /// Reports the bullet as lost.
  void GetDisable() override;
  void OnBecameInvisible() override { GetDisable(); }

  /// Only while the cast that fired it lasts.
  void Stuntarget() const;

  Ref<AddOn> controllerAddon;
  bool stunTarget = false;
};

}  // namespace zen
