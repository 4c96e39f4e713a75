#include "fight/rig/ChargeColorControl.h"

#include "engine/render/ParticleSystem.h"

namespace zen {

ZEN_REGISTER(ChargeColorControl);

void ChargeColorControl::Describe(Fields& fields) {
  fields("Effect1", Effect1)("Effect2", Effect2)("Effect3", Effect3);
}

void ChargeColorControl::SetColor(Color color1, Color color2) {
  if (Effect1) Effect1->color = color1;
  if (Effect2) Effect2->color = color2;
  if (Effect3) {
    Color& last = Effect3->colorOverLife.keys.back().value;
    last = color2.WithAlpha(last.a);
  }
}

}  // namespace zen
