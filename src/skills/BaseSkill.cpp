#include "skills/BaseSkill.h"

#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(BaseSkill, BaseSkillThatDoNothing, HeavyShot, EffectWithNoDamage);

void BaseSkill::Describe(Fields& fields) { fields("indestructible", indestructible)("skillId", skillId); }

void BaseSkill::StartSkill(BaseCharacter* owner_) {
  owner = owner_;
  targetMask = LayerMask::Of(Self().layer) | owner->opMask;
  mStarted = true;
  // Wrapping around would turn a later cast into a warm-up.
  if (initTime < std::numeric_limits<std::uint8_t>::max()) ++initTime;
}

void BaseSkill::ForceOwner(BaseCharacter* owner_) { owner = owner_; }

}  // namespace zen
