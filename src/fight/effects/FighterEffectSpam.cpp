/*
 * Makes effects in two ways. SpawnEffect gives the caller a fresh copy to despawn, while the
 * fighter's own effects go through Show, which wakes an inactive copy of the same template from
 * mCopies before it makes another. Both pass through Make, so each new copy is dyed in the
 * fighter's energy colours. Init must run before the spawning methods, since they use the body,
 * the helper point and the audio handle that it finds.
 */
#include "fight/effects/FighterEffectSpam.h"

#include "audio/AudioHandle.h"
#include "fight/effects/EnergyTint.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

constexpr Vec2 kUnscaled{1, 1};

constexpr Vec2 ArenaScale(bool mirrored = false) {
  return Vec2{mirrored ? -1 : 1, 1} * FighterEffectSpam::kWorldScale;
}

}  // namespace

ZEN_REGISTER(FighterEffectSpam);

void FighterEffectSpam::Describe(Fields& fields) {
  fields("jumpFX", jumpFX)("moveFX", moveFX)("smokeFX", smokeFX);
  fields("dashForwardFX", dashForwardFX)("dashBackFX", dashBackFX);
  fields("blockFx", blockFx)("wallHitFX", wallHitFX)("superAuraFx", superAuraFx);
}

// Copies shown without a parent are not below the fighter, so they would stay behind if they were
// not destroyed here.
void FighterEffectSpam::OnDestroy() {
  for (const Copy& copy : mCopies) Destroy(copy.object);
}

void FighterEffectSpam::Need(Needs& needs) {
  needs.Component<AudioHandle>();
  if (!needs.Failed() && needs.Self().ChildCount() == 0) needs.Fail("it needs a child to spawn under");
}

void FighterEffectSpam::Init() {
  objectSpawn.clear();
  audioHandle = Self().Get<AudioHandle>();
  _trans = &Self().Child(0);
  // This point rides on the body, so a local offset put on it comes back as a world position with
  // the body's turn, tilt and scale applied.
  _tmpTrans = Object::Create("SpamEffPoint", _trans);
}

Object* FighterEffectSpam::Make(const Object& source) {
  Object* const copy = Instantiate(source);
  if (const auto fighter = Self().Get<BaseCharacter>()) EnergyTint::ApplyAll(*copy, *fighter);
  return copy;
}

Object* FighterEffectSpam::SpawnEffect(const Object* effectTemplate) {
  if (!effectTemplate) return nullptr;
  Object* const effect = Make(*effectTemplate);
  effect->SetScale(effect->Scale() * kWorldScale);
  return effect;
}

void FighterEffectSpam::Despawn(Object* effect, float delay) { Destroy(effect, delay); }

void FighterEffectSpam::DespawnEffects(std::vector<Ref<Object>>& effects) {
  for (const auto& effect : effects) Destroy(effect);
  effects.clear();
}

Vec2 FighterEffectSpam::CalculatorSpawnPosition(Vec2 offset) const {
  _tmpTrans->SetLocalPosition(offset);
  return _tmpTrans->Position();
}

Vec2 FighterEffectSpam::CalculatorSpawnPosition2(Vec2 offset) const { return _trans->Position() + offset; }

/// Shows a resting copy of the item's template, or else a new one. `scale` multiplies the template's.
Object* FighterEffectSpam::Show(const FighterEffectItem& item, Vec2 position, Vec2 scale, Object* parent) {
  const Object* const source = item.effectTemplate.Get();
  if (!source) return nullptr;
  // A copy can be destroyed from elsewhere, for instance along with its parent. Such entries must
  // go first, because the search below calls into each object.
  std::erase_if(mCopies, [](const Copy& copy) { return !copy.object; });
  const auto resting = std::ranges::find_if(
      mCopies, [source](const Copy& copy) { return copy.source == source && !copy.object->IsActive(); });
  Object* const effect =
      resting != mCopies.end() ? resting->object : mCopies.emplace_back(Copy{source, Make(*source)}).object;

  // The parent comes first, because the scale and angle set next are relative to it. The copy is
  // switched on last, so that it wakes already in its new place.
  if (effect->Parent() != parent) effect->SetParent(parent, Keep::Local);
  effect->SetLocalAngle(source->LocalAngle());
  // Starts from the template's scale and not the copy's own, or each reuse would multiply the
  // scale again.
  effect->SetScale(source->Scale() * scale);
  effect->SetPosition(position);
  effect->SetActive(true);
  return effect;
}

void FighterEffectSpam::SpawnJumpFX() {
  audioHandle->PlaySound(SoundIndex::JUMP);
  Show(jumpFX, CalculatorSpawnPosition(jumpFX.offset), kUnscaled);
}

Object* FighterEffectSpam::SpawnMoveFX(bool flip) {
  return Show(moveFX, CalculatorSpawnPosition(moveFX.offset), ArenaScale(flip));
}

Object* FighterEffectSpam::SpawnSmokeFX() {
  return Show(smokeFX, CalculatorSpawnPosition(smokeFX.offset), kUnscaled);
}

void FighterEffectSpam::SpawnBlockFX(Vec2 position) { Show(blockFx, position, ArenaScale()); }

void FighterEffectSpam::SpawnWallHitFX(Vec2 position, float direction) {
  constexpr double kInterval = 0.5;
  // After an effect at time 10 the next may come at 10.5, so a call at 10.3 is dropped.
  if (Time::Now() < mLastSpawnWallFX) return;
  mLastSpawnWallFX = Time::Now() + kInterval;
  const bool mirrored = direction >= 0;
  // The template is drawn for the left wall. For the right one, or a direction of 0, an offset of
  // 3 becomes -3 and the picture is mirrored to match.
  const Vec2 offset{mirrored ? -wallHitFX.offset.x : wallHitFX.offset.x, wallHitFX.offset.y};
  Show(wallHitFX, position + offset, ArenaScale(mirrored));
}

void FighterEffectSpam::ActiveSuperAuraFX() {
  Show(superAuraFx, CalculatorSpawnPosition(superAuraFx.offset), ArenaScale(), _trans);
}

void FighterEffectSpam::ShowDash(bool show, bool forward) {
  if (!show) return HideDashTrails();
  const FighterEffectItem& item = forward ? dashForwardFX : dashBackFX;
  // CalculatorSpawnPosition2 ignores the facing, so it is applied here: an offset of 5 becomes -5
  // while the body's world scale is negative.
  const Vec2 offset{item.offset.x * Sign(_trans->WorldScale().x), item.offset.y};
  if (Object* trail = Show(item, CalculatorSpawnPosition2(offset), ArenaScale(), _trans)) {
    objectSpawn.emplace_back(trail);
  }
}

void FighterEffectSpam::HideDashTrails() {
  for (const auto& trail : objectSpawn) {
    if (trail) trail->SetActive(false);
  }
  // Only the list of showing trails is emptied. The objects stay in mCopies, ready for the next
  // dash.
  objectSpawn.clear();
}

Object* FighterEffectSpam::ShowAura(bool show, bool /*unused*/, Color /*first*/, Color /*second*/) {
  if (show) {
    audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
    audioHandle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  } else {
    audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    HideDashTrails();
  }
  return nullptr;
}

}  // namespace zen
