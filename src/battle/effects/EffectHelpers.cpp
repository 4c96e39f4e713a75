/*
 * Hooks into an effect's life: a trail is wiped as its object is switched off, and a line gets a
 * random seed once, at its start.
 */
#include "battle/effects/EffectHelpers.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace zen {

ZEN_REGISTER(TrailRendererClearer, LightningBolt, ResetFXAnimation);

void TrailRendererClearer::Describe(Fields& fields) { fields("trail", trail); }

void TrailRendererClearer::OnDisable() {
  trail.IfSet([](TrailRenderer& line) { line.Clear(); });
}

void LightningBolt::Start() {
  constexpr float kSeeds = 1000;
  if (auto line = Self().Get<LineRenderer>()) line->seed = Random::Particles().Value() * kSeeds;
}

}  // namespace zen
