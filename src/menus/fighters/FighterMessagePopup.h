#pragma once

#include "framework/popups/MessagePopup.h"

namespace zen {

class Portrait;

/// A message about one fighter, who stands beside it.
class FighterMessagePopup final : public MessagePopup {
 public:
  void Describe(Fields& fields) override;
  void Init(const InitParams& params) override;

  /// Call it after the push. An id that the roster doesn't have shows nobody.
  void SetCharacter(int id);

 private:
  Ref<Portrait> CharacterIcon;
};

}  // namespace zen
