/*
 * Links an add-on to its fighter, opponent and script, and gives add-ons a few shared actions.
 * `SetUpInfo` must come first, since the other methods follow those links without testing them.
 */
#include "skills/addons/AddOn.h"

#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"

namespace zen {

void AddOn::SetUpInfo(BaseCharacter* owner_, BaseSkill2* parentSKill_) {
  owner = owner_;
  opponent = owner->Opponent();
  parentSkill = parentSKill_;
}

void AddOn::ReloadInformation() {
  // Looked up again at each reload, so that a changed opponent is picked up.
  opponent = owner->Opponent();
  RearmFields(*this);
}

void AddOn::TriggerEndSkillSequence() { parentSkill->EndCast(); }

bool AddOn::OpponentWithin(Vec2 distance) const {
  // `distance` reaches to either side, hence the doubling: (50, 20) gives a box 100 by 40, which
  // holds an opponent 40 to the left and 10 up.
  return Rect::Around({}, 2.F * distance).Contains(opponent->Position() - owner->Position());
}

void AddonWithGhostEffect::ActiveGhostFx() const {
  owner->ghostEffect->RunGhostFx(ghostColor);
  owner->ghostEffect->SetSprSortingOrder(GhostEffectSkeleton::kBackOrder);
}

void AddonWithGhostEffect::DeactiveGhostFx() const {
  owner->ghostEffect->StopGhostFx();
  owner->ghostEffect->SetSprSortingOrder(GhostEffectSkeleton::kRestOrder);
}

}  // namespace zen
