#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class ParticleSystem;

/// Gives the charge effects on a rig their fighter's two energy colours.
class ChargeColorControl final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void SetColor(Color color1, Color color2);

 private:
  Maybe<Ref<ParticleSystem>> Effect1;
  Maybe<Ref<ParticleSystem>> Effect2;
  /// Its particles end their lives in the second colour.
  Maybe<Ref<ParticleSystem>> Effect3;
};

}  // namespace zen
