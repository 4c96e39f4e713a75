#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseSkill2;

/// A weapon that a script throws. It is made at the first throw, kept for later casts, and hides itself when
/// its flight is over. It is written as its template.
class ThrownWeapon {
 public:
  /// The first throw leaves from the cross-hair, and every later one from `position`.
  void Throw(BaseSkill2& script, Vec2 position);
  bool IsInFlight() const { return mInstance && mInstance->IsActive(); }
  void Hide() const;

  Ref<Object> source;

 private:
  Ref<Object> mInstance;
};

template <>
struct Codec<ThrownWeapon> {
  static void Read(ThrownWeapon& weapon, const Data& data, Reader& reader) { ReadValue(weapon.source, data, reader); }
  static void Repoint(ThrownWeapon& weapon, const CloneMap& clones) { RepointValue(weapon.source, clones); }
};

}  // namespace zen
