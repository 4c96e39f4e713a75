#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;

/// Gives whatever its object draws the energy colour of the fighter who made it, so that one white effect
/// serves the whole roster. `FighterEffectSpam` applies it to everything that it spawns.
///
///   EnergyTint: {}                              the fighter's `kiColor`
///   EnergyTint: {secondary: true, whiten: 0.5}  halfway from its `kiColor2` to white
class EnergyTint final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("secondary", secondary)("whiten", whiten); }
  /// An effect that is part of a fighter tints itself.
  void Start() override;

  /// Applies every tint on and below `effect`, inactive ones included. Alpha is kept.
  static void ApplyAll(Object& effect, const BaseCharacter& fighter);

 private:
  void Apply(const BaseCharacter& fighter);

  bool secondary = false;
  float whiten = 0;
  bool mApplied = false;
};

}  // namespace zen
