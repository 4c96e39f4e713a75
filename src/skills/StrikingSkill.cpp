/*
 * Gives skill objects shared ways to land their owner's hits and to show them. A strike first
 * shows the impact, if the template asks for it, and then hands the hit to the victim; the louder
 * form adds the owner's sound. Effects come from the owner's pools, or as a single copy that is
 * destroyed after a fixed time.
 */
#include "skills/StrikingSkill.h"

#include "fight/PoolingList.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {
namespace {

/// Longer than any hit effect shows.
constexpr float kOneOffSeconds = 1.5F;

}  // namespace

void StrikingSkill::Describe(Fields& fields) {
  BaseSkill::Describe(fields);
  fields("showsImpacts", showsImpacts);
}

const HitData* StrikingSkill::RequireHit(HitDataIndexName index) const {
  if (const HitData* hit = owner->GetHitData(index)) return hit;
  // Throwing here means that a caller can use the returned hit without testing it for null.
  throw std::runtime_error(fmt::format("fighter {} has no hit {}", owner->CharacterId(), EnumName(index)));
}

void StrikingSkill::Strike(BaseCharacter& victim, const HitData& hit, Vec2 position) const {
  // Shown before the victim reacts, so the effect lands where the body was when struck. It uses
  // the body's centre, while the victim is given the point of contact.
  if (showsImpacts) ShowImpact(hit, BodyCentre(victim));
  victim.OnGetHit(hit, position);
}

void StrikingSkill::ShowImpact(const HitData& hit, Vec2 position) const {
  if (hit.index == HitDataIndexName::ULTIMATE_MOVE_2)
    return SpawnOneOff(hit.hitFx.Get(), position);  // it has no pool
  const PoolingList& pool = *owner->pool;
  // Any hit type other than `Normal` takes its effect from the strong list.
  PoolingList::Show(hit.hitType == HitType::Normal ? pool.ultiNormalHitFxList : pool.ultiStrongHitFxList,
                    position);
}

void StrikingSkill::StrikeAloud(BaseCharacter& victim, const HitData& hit, Vec2 position) const {
  Strike(victim, hit, position);
  owner->PlaySound(hit.hitSound);
}

void StrikingSkill::SpawnHitEffect(Vec2 position) const {
  PoolingList::Show(owner->pool->ultimateHitEffects, position);
}

void StrikingSkill::SpawnOneOff(const Object* effect, Vec2 position) const {
  Object* const copy = owner->effectSpam->SpawnEffect(effect);
  if (!copy) return;
  copy->SetPosition(position);
  Destroy(copy, kOneOffSeconds);
}

// A missing owner gives false here but true in `IsOnHold`.
bool StrikingSkill::OwnerIsInUltimate() const { return owner && owner->IsCastingUltimate(); }

bool StrikingSkill::IsOnHold() const { return !owner || !owner->Opponent() || owner->isBeingPaused(); }

}  // namespace zen
