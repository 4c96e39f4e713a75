#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// A marker over a fighter's head, which tells the two apart in a mirror match.
class CharacterIndicator final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("offset", offset); }
  /// After the fighters have moved, so that it never lags.
  void LateUpdate() override;

  void Follow(Object& character);

 private:
  Vec2 offset{};
  Ref<Object> mFollowCharacter;
  Ref<Object> mFollowBone;
};

}  // namespace zen
