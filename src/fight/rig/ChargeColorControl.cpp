/*
 * Recolours up to three optional particle effects in one call, giving the first colour to Effect1
 * and the second to the other two, and skipping whichever is not set.
 */
#include "fight/rig/ChargeColorControl.h"

#include "engine/render/ParticleSystem.h"

namespace zen {

ZEN_REGISTER(ChargeColorControl);

void ChargeColorControl::Describe(Fields& fields) {
  fields("Effect1", Effect1)("Effect2", Effect2)("Effect3", Effect3);
}

void ChargeColorControl::SetColor(Color color1, Color color2) {
  Effect1.IfSet([color1](ParticleSystem& effect) { effect.color = color1; });
  Effect2.IfSet([color2](ParticleSystem& effect) { effect.color = color2; });
  Effect3.IfSet([color2](ParticleSystem& effect) {
    Color& last = effect.colorOverLife.keys.back().value;
    // The last key keeps its own alpha, so a fade-out survives the recolouring.
    last = color2.WithAlpha(last.a);
  });
}

}  // namespace zen
