#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Is told the focused fighter's colours. The roster's backdrop is the same for all, so it ignores them.
class CharacterBackGroundColor final : public Behaviour {
 public:
  void SetColor(Color /*light*/, Color /*dark*/, Color /*base*/) {}
};

}  // namespace zen
