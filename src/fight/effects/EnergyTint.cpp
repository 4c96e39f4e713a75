/*
 * Dyes the sprite, particle system and ribbon of one object in a fighter's energy colour. ApplyAll
 * does it at once for a freshly made effect, and mApplied then keeps Start from looking for a
 * fighter among the parents and dyeing again.
 */
#include "fight/effects/EnergyTint.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/render/SpriteRenderer.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(EnergyTint);

void EnergyTint::Start() {
  // An effect that is stuck on its victim keeps its maker's colour.
  if (mApplied) return;
  if (const auto fighter = Self().GetInParent<BaseCharacter>()) Apply(*fighter);
}

void EnergyTint::ApplyAll(Object& effect, const BaseCharacter& fighter) {
  for (EnergyTint* tint : effect.GetAllInChildren<EnergyTint>(Search::All)) tint->Apply(fighter);
}

void EnergyTint::Apply(const BaseCharacter& fighter) {
  mApplied = true;
  const CharacterInfo& info = fighter.currentPowerData();
  // With whiten at 0.5 a channel of 0.2 becomes 0.6, and at 0 it stays 0.2.
  const Color energy = Lerp(secondary ? info.kiColor2 : info.kiColor, Color::White(), whiten);
  const auto dye = [energy](Color& color) { color = energy.WithAlpha(color.a); };
  if (auto sprite = Self().Get<SpriteRenderer>()) dye(sprite->color);
  if (auto particles = Self().Get<ParticleSystem>()) dye(particles->color);
  if (auto ribbon = Self().Get<Ribbon>()) {
    dye(ribbon->startColor);
    dye(ribbon->endColor);
  }
}

}  // namespace zen
