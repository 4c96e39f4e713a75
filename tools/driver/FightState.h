#pragma once

#include <optional>
#include <string>

#include "engine/core/Fields.h"

namespace zen {

/// What `state` tells of a fight.
struct FightState {
  struct Fighter {
    void Describe(Fields& fields);

    int id = 0;
    int hp = 0;
    int maxHp = 0;
    float ki = 0;
    std::string state;
    float x = 0;
    float y = 0;
  };
  /// What the battle camera shows, in world units.
  struct View {
    void Describe(Fields& fields) { fields("left", left)("right", right)("bottom", bottom)("top", top); }

    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
  };

  /// None while no fight is built.
  static std::optional<FightState> Current();
  void Describe(Fields& fields) { fields("multiplier", multiplier)("p1", p1)("p2", p2)("view", view); }

  float multiplier = 1;
  Fighter p1;
  Fighter p2;
  View view;
};

}  // namespace zen
