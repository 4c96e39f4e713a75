/*
 * Gives ultimates that run in steps their common start, end and tools. StartSkill gathers the hit
 * data, the map and the opponent and resets the state of the last cast; EndCast releases both
 * fighters and the camera and switches the object off. In between, the helpers play animations,
 * move and hit the opponent and spawn effects or projectiles. Most of them rely on the owner and
 * opponent that the start has set.
 */
#include "skills/BaseSkill2.h"

#include "audio/AudioHandle.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/MapInfo.h"
#include "fight/PoolingList.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/rig/Mounts.h"
#include "skills/Contact.h"
#include "skills/addons/AddOn.h"
#include "skills/bullets/ComplexBullet_General.h"

namespace zen {
namespace {

constexpr float kNearWall = 3;
constexpr float kInsideWall = 5;
constexpr int kHitScatter = 5;

void Stun(BaseCharacter* victim, int animation) {
  // The hit that stuns may also have been the knock-out.
  if (!victim || victim->isDead()) return;
  // AboutToBeDisabled looks for this state when it lets the opponent go, so a stun lasts until the
  // cast ends unless something else changes the state first.
  victim->ChangeState(victim->nullState);
  victim->PlayAnimation(animation, true);
}

}  // namespace

void BaseSkill2::Describe(Fields& fields) {
  BaseSkill::Describe(fields);
  fields("animNameArray", animNameArray)("animPlayTimeArray", animPlayTimeArray);
  // Filled from the children when a template lists none.
  fields.Optional()("addOnList", addOnList);
}

void BaseSkill2::Need(Needs& needs) {
  BaseSkill::Need(needs);
  // Unless the template lists them, the add-ons count in the order in which they stand on it.
  if (addOnList.empty())
    std::ranges::copy(Self().GetAllInChildren<AddOn>(Search::All), std::back_inserter(addOnList));
}

void BaseSkill2::Validate(const Data& source, Reader& reader) {
  // PlayAnimationAndEndStep uses one index for both lists.
  if (animNameArray.size() != animPlayTimeArray.size())
    reader.Report(source, "each animation needs a play time");
}

void BaseSkill2::NeedRig(RigNeeds& rig) const {
  EachAddOn([&rig](const AddOn& addOn) { addOn.NeedRig(rig); });
}

// The order matters: the base sets the owner that the next steps read, and the add-ons get their
// owner before they reload. initDone comes last because the reload clears it, and it stays false
// for the pool's warm-up start.
void BaseSkill2::StartSkill(BaseCharacter* owner_) {
  BaseSkill::StartSkill(owner_);
  ++mCastNumber;
  AssignInformation(true);
  ReloadSkillControlInformation();
  initDone = !IsWarmUp();
}

// With autoAssign the lookup happens once in the object's life, and later casts reuse it. A call
// with false leaves the next call free to look everything up again.
void BaseSkill2::AssignInformation(bool autoAssign) {
  if (assignOnce) return;
  strongHit = owner->GetHitData(HitDataIndexName::ULTIMATE_MOVE_1);
  normalHit = owner->GetHitData(HitDataIndexName::ULTIMATE_MOVE_0);
  mapInfo = MapInfo::Find();
  EachAddOn([this](AddOn& addOn) { addOn.SetUpInfo(owner, this); });
  assignOnce = autoAssign;
}

void BaseSkill2::ReloadSkillControlInformation() {
  // Looked up for each cast, unlike the hit data and the map.
  opponent = owner->Opponent();
  animPlayedArray.assign(animNameArray.size(), false);
  beingDisabled = false;
  initDone = false;
  currentStep = 0;
  RearmFields(*this);
  EachAddOn([](AddOn& addOn) { addOn.ReloadInformation(); });
}

// Undoes what a cast may have left on either fighter. It can run with the owner or the opponent
// gone, so each is tested. Only an owner still casting its ultimate is sent to idle, so a state
// that it has since entered isn't overwritten.
void BaseSkill2::AboutToBeDisabled() {
  beingDisabled = true;
  HideEffects(*this);
  if (owner && !owner->isDead()) owner->bodyCollider->SetEnabled(true);
  ReleaseCamera();
  EachAddOn([](AddOn& addOn) { addOn.OnAddOnDisable(); });
  if (owner && owner->IsCastingUltimate()) owner->ChangeState(owner->idleState);
  // Not by its id, which a winner shares.
  if (opponent && opponent->currentState == opponent->nullState) opponent->ChangeState(opponent->idleState);
  if (!owner) return;
  owner->ghostEffect->StopGhostFx();
  owner->ghostEffect->SetSprSortingOrder(GhostEffectSkeleton::kRestOrder);
}

// One true condition is enough to end the cast.
void BaseSkill2::CheckAutoDestruct(std::initializer_list<bool> args) {
  if (std::ranges::count(args, true) > 0) EndCast();
}

// Tells an interruption from the owner's state: an owner that has left its ultimate counts as hit,
// and so does one that no longer exists.
bool BaseSkill2::CheckGettingHit() const { return !owner || owner->HP() < 0 || !owner->IsCastingUltimate(); }

void BaseSkill2::EndCast() {
  // The clean-up comes first, while the object is still active.
  AboutToBeDisabled();
  SetActive(false);
}

void BaseSkill2::StunOpponent() { Stun(opponent, AnimationIndex::STUN); }

void BaseSkill2::StunOpponent(std::string_view animName) { Stun(opponent, HashName(animName)); }

// Plays each entry once in a cast, so a skill may call this every frame without restarting the
// animation. An index outside the list throws.
void BaseSkill2::PlayAnimation(std::size_t value, bool looping) {
  if (animPlayedArray.at(value)) return;
  animPlayedArray[value] = true;
  owner->PlayAnimation(animNameArray[value], looping);
}

// Made for repeated calls: the first starts the animation, each one ticks the play time, and the
// step ends on the call whose tick reports true.
void BaseSkill2::PlayAnimationAndEndStep(std::size_t value, bool looping) {
  PlayAnimation(value, looping);
  if (animPlayTimeArray.at(value).Tick()) EndStep();
}

void BaseSkill2::UpdateDirection() const {
  owner->ForceFacingEnemy();
  owner->UpdateFacingEnemy();
}

bool BaseSkill2::enemyIsOnTheLeftSide() const {
  return opponent && opponent->Position().x < owner->Position().x;
}

// The amount raises the point aimed at. With the opponent at (4, 1), the skill at (0, 0) and an
// amount of 2, the aim is (4, 3) and the direction (0.8, 0.6). The opponent must exist.
Vec2 BaseSkill2::ModifiedAttackDirection(float amount) const {
  return Normalized(opponent->Position() + Vec2(0, amount) - Position());
}

// Positions close to a wall are pulled further in, not just to the edge of the near zone. With the
// right wall at 100, an x of 98 becomes 95, while 96 stays.
void BaseSkill2::CheckWithinMapBoundary(Vec2& position) const {
  if (position.x > mapInfo->right - kNearWall) position.x = mapInfo->right - kInsideWall;
  if (position.x < mapInfo->left + kNearWall) position.x = mapInfo->left + kInsideWall;
}

// Keeps the whole body inside the map by holding its centre half a body away from each edge: with
// the left edge at -10 and a width of 2, x is at least -9. A dead fighter isn't moved.
void BaseSkill2::Carry(const BaseCharacter& fighter, Vec2 position) const {
  if (fighter.isDead()) return;
  const Vec2 half = fighter.bodyCollider->size / 2.F;
  fighter.SetPosition(glm::clamp(position, Vec2(mapInfo->left, mapInfo->ground) + half,
                                 Vec2(mapInfo->right, mapInfo->sky) - half));
}

void BaseSkill2::CarryOpponent(Vec2 position) const { Carry(*opponent, position); }

// Uses the opponent without a test, so callers must make sure that there is one.
void BaseSkill2::Strike(const HitData* hit) const {
  if (!hit) return Log::Error("{} has no hit description for its ultimate", owner->Self().name);
  opponent->OnGetHit(*hit, opponent->Position());
  owner->audioHandle->PlaySound(hit->hitSound);
}

void BaseSkill2::HitNormal(Vec2 fxPos, const HitLook& look) {
  if (!opponent) return;  // a bullet can outlive the opponent that it was fired at
  // The hit lands whatever the look says; the look only decides which effect is shown and where.
  Strike(normalHit);
  if (look.hitButWithoutEffect) return;
  if (look.hitRandomly) {
    fxPos.x += static_cast<float>(Random::Range(-kHitScatter, kHitScatter));
    fxPos.y += static_cast<float>(Random::Range(-kHitScatter, kHitScatter));
  }
  const Vec2 position = opponent->CalculatorSpawnPosition(fxPos);
  if (look.alternativeHitFxTemplate) return ShowAlternativeHitFx(*look.alternativeHitFxTemplate, position);
  PoolingList::Show(owner->pool->ultiNormalHitFxList, position);
}

void BaseSkill2::HitHard(Vec2 fxPos) {
  if (!opponent) return;
  Strike(strongHit);
  PoolingList::Show(owner->pool->ultiStrongHitFxList, opponent->bodyTrans->Position() + fxPos);
}

Object* BaseSkill2::availableAlternativeHitFx() const {
  return PoolingList::availablePoolObject(alternativeHitFxList);
}

// The list grows only when no effect in it is free. A new one is switched off at once and so joins
// the list as a waiting effect, which Show then brings up like the others.
void BaseSkill2::ShowAlternativeHitFx(const Object& source, Vec2 position) {
  if (!availableAlternativeHitFx()) {
    alternativeHitFxList.emplace_back(owner->effectSpam->SpawnEffect(&source))->SetActive(false);
  }
  PoolingList::Show(alternativeHitFxList, position);
}

// The owner turns to the enemy first, since the attack direction is read afterwards. With
// spawnAtCrossHairPoint_ the offset is ignored. The template must carry a BaseSkill.
Object* BaseSkill2::SpawnSpecialProjectile(const Object& template_, Vec2 pos_, bool spawnAtCrossHairPoint_) {
  UpdateDirection();
  Object* const projectile = owner->effectSpam->SpawnEffect(&template_);
  projectile->SetPosition(spawnAtCrossHairPoint_ ? owner->crossHair->Position() : owner->Position() + pos_);
  projectile->SetRight(owner->GetAtkDirection());
  // Set before the start, so that the bullet already knows its controller when it begins.
  if (auto bullet = projectile->Get<ComplexBullet_General>()) bullet->controllerSkillControl = this;
  Ref(projectile->Get<BaseSkill>())->StartSkill(owner);
  return projectile;
}

}  // namespace zen
