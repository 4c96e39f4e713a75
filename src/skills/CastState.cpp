/*
 * Keeps what a skill shows or counts down ready for reuse from one cast to the next. An effect
 * slot has its object made through the owner's effect spawner, then switches it on and off, while
 * a flag records whether the current cast has used it. Rearming and hiding walk a behaviour's
 * listed fields and act on those of a matching type.
 */
#include "skills/CastState.h"

#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

// The type must match exactly, so a field of a derived class is passed over and each effect type
// needs its own call.
template <class T, class Action>
void ForEach(const Fields& fields, Action action) {
  for (const Fields::Field& field : fields.All()) {
    if (field.type->info == typeid(T)) std::invoke(action, *static_cast<T*>(field.value));
    if (field.type->info == typeid(std::vector<T>)) {
      std::ranges::for_each(*static_cast<std::vector<T>*>(field.value), action);
    }
  }
}

}  // namespace

Object* EffectSlot::Prepare(const BaseCharacter& owner) {
  if (!mInstance && source) {
    mInstance = owner.effectSpam->SpawnEffect(source);
    mInstance->SetActive(false);
  }
  return mInstance;
}

Object* EffectSlot::Show(const BaseCharacter& owner, Vec2 position) {
  // Set before the slot is checked, so an unset one also counts as shown and `ShowOnce` doesn't
  // try again.
  mShown = true;
  if (!Prepare(owner)) return nullptr;
  mInstance->SetPosition(position);
  mInstance->SetActive(true);
  return mInstance;
}

Object* EffectSlot::Follow(const BaseCharacter& owner, Vec2 position) {
  // At the first call the flag is still down, so only `ShowOnce` places the effect.
  if (mShown && mInstance) mInstance->SetPosition(position);
  return ShowOnce(owner, position);
}

void EffectSlot::Hide() const {
  if (mInstance) mInstance->SetActive(false);
}

void TimerSeries::Rearm() {
  mIndex = 0;
  std::ranges::for_each(timers, &Countdown::Rearm);
}

void RearmFields(Behaviour& behaviour) {
  const Fields fields = Fields::Of(behaviour);
  ForEach<Countdown>(fields, &Countdown::Rearm);
  ForEach<TimerSeries>(fields, &TimerSeries::Rearm);
  ForEach<CastEffect>(fields, &EffectSlot::Rearm);
  ForEach<MaybeEffect>(fields, &EffectSlot::Rearm);
}

void HideEffects(Behaviour& behaviour) {
  const Fields fields = Fields::Of(behaviour);
  ForEach<CastEffect>(fields, &EffectSlot::Hide);
  ForEach<MaybeEffect>(fields, &EffectSlot::Hide);
}

}  // namespace zen
