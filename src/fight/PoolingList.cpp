/*
 * Makes a fighter's blasts, hit effects and ultimate object ahead of time, so that showing one
 * only moves and activates it. OnCharacterCreation takes the templates from the owner's data,
 * fills the pools through Fill and MakeSpare, and asks for the ultimate a moment later. A pool
 * object is borrowed by activating it and is free again once inactive, with no other bookkeeping.
 * The ultimate is a single object that Ultimate replaces after a cast has used it up, until
 * mUltimateBroken stops that.
 */
#include "fight/PoolingList.h"

#include "battle/effects/AutoDisableFx.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/rig/Mounts.h"
#include "skills/BaseSkill.h"

namespace zen {
namespace {

// A pool's size is the most it can show at once: while all ten hit effects are active, an eleventh
// Show gives null.
constexpr int kHitEffects = 10;
constexpr int kStrongHitEffects = 7;
constexpr int kBlasts = 5;
constexpr int kUltimateHitEffects = 20;
constexpr int kUltimateStrongHitEffects = 5;
/// An ultimate's strong hits are this much larger, and last this much longer.
constexpr float kUltimateEmphasis = 1.5F;
/// Leaves time for the rig to register the mounts that ultimates look for.
constexpr float kUltimateDelay = 0.1F;
constexpr Vec2 kOffStage{9999, 9999};

// Null when the fighter has no data for that hit; Fill then leaves the pool empty.
Object* HitEffectOf(const BaseCharacter& fighter, HitDataIndexName index) {
  const HitData* const hit = fighter.GetHitData(index);
  return hit ? hit->hitFx.Get() : nullptr;
}

}  // namespace

ZEN_REGISTER(PoolingList);

void PoolingList::Awake() { owner = Self().Get<BaseCharacter>(); }

void PoolingList::OnDestroy() {
  // They are top-level objects, which would outlive a replaced opponent.
  for (const Pool* pool : {&normalSKLProjectiles, &normalSKLHitEffects, &hitFxPool, &strongHitFxPool,
                           &ultiNormalHitFxList, &ultiStrongHitFxList}) {
    for (const auto& object : *pool) Destroy(object);
  }
  Destroy(characterSkillControl);
}

void PoolingList::OnCharacterCreation() {
  normalSkillObj = owner->currentPowerData().normalMoveData.projectile.templateObject.Get();
  normalSkillHitEffect = HitEffectOf(*owner, HitDataIndexName::NORMAL_MOVE);
  normalHitFx = HitEffectOf(*owner, HitDataIndexName::ATK_COMBO_1);
  strongHitFx = HitEffectOf(*owner, HitDataIndexName::ATK_COMBO_4);
  ultNormalHitFx = HitEffectOf(*owner, HitDataIndexName::ULTIMATE_MOVE_0);
  ultStrongHitFx = HitEffectOf(*owner, HitDataIndexName::ULTIMATE_MOVE_1);

  Fill(hitFxPool, normalHitFx, kHitEffects);
  Fill(strongHitFxPool, strongHitFx, kStrongHitEffects);
  CreateObject();
  // Calls Ultimate rather than CreateUltimates, so that an object already made by an earlier
  // request is kept.
  Invoke(kUltimateDelay, [this] { Ultimate(); });
}

void PoolingList::CreateObject() {
  Fill(normalSKLProjectiles, normalSkillObj, kBlasts);
  Fill(normalSKLHitEffects, normalSkillHitEffect, kBlasts);
  Fill(ultiNormalHitFxList, ultNormalHitFx, kUltimateHitEffects);
  Fill(ultiStrongHitFxList, ultStrongHitFx, kUltimateStrongHitEffects);
  for (const auto& effect : ultiStrongHitFxList) {
    // Scales in place, so this must run once per object: a scale of 2 becomes 3, and a second pass
    // would make it 4.5.
    effect->SetScale(effect->Scale() * kUltimateEmphasis);
    if (auto timer = effect->Get<AutoDisableFx>()) timer->lifeTime *= kUltimateEmphasis;
  }
}

const LazyTemplate* PoolingList::UltimateTemplate() const {
  const std::vector<Projectile>& projectiles = owner->currentPowerData().ultimateMoveData.projectiles;
  return projectiles.empty() ? nullptr : &projectiles.front().templateObject.Value();
}

void PoolingList::CreateUltimates() {
  const LazyTemplate* const source = UltimateTemplate();
  if (mUltimateBroken || !source) return;
  characterSkillControl = MakeSpare(*source);
  if (!characterSkillControl) {
    Log::Warning("[PoolingList] Fighter {} casts no ultimate in this fight", owner->CharacterId());
    GiveUpUltimate();
  } else if (!HasRigFor(*characterSkillControl)) {
    GiveUpUltimate();
  }
}

bool PoolingList::HasRigFor(Object& ultimate) const {
  // The needs come from the skill scripts inside the made object, so this check can only follow
  // MakeSpare.
  RigNeeds rig;
  for (const BaseSkill* skill : ultimate.GetAllInChildren<BaseSkill>(Search::All)) skill->NeedRig(rig);
  const auto lacking =
      std::ranges::find_if(rig.Parts(), [this](RigPart part) { return !PartOf(*owner, part); });
  if (lacking == rig.Parts().end()) return true;
  Log::Error("[PoolingList] {} can't be cast: it aims from a {}, and {}.yaml has none", DescribeUltimate(),
             NameOf(*lacking), owner->currentPowerData().animatorController);
  return false;
}

bool PoolingList::Start(BaseSkill& skill, const Object& source) const {
  try {
    skill.StartSkill(owner.Get());
    return true;
  } catch (const std::exception& failure) {
    const LazyTemplate* const ultimate = UltimateTemplate();
    // The template's address tells the ultimate from other skills, so that the message can name
    // its file.
    const bool isUltimate = ultimate && ultimate->Get() == &source;
    Log::Error(
        "[PoolingList] Starting {} failed: {}",
        isUltimate ? DescribeUltimate() : fmt::format("{} of fighter {}", source.name, owner->CharacterId()),
        failure.what());
    return false;
  }
}

bool PoolingList::StartUltimate(BaseSkill& skill) {
  if (Start(skill, *UltimateTemplate()->Get())) return true;
  GiveUpUltimate();
  return false;
}

std::string PoolingList::DescribeUltimate() const {
  const LazyTemplate* const ultimate = UltimateTemplate();
  const std::string file = ultimate ? ultimate->Path() + ".yaml" : "none";
  return fmt::format("the ultimate {} of fighter {}", file, owner->CharacterId());
}

void PoolingList::GiveUpUltimate() {
  mUltimateBroken = true;
  // The object is only hidden here and stays owned until OnDestroy; the flag makes Ultimate give
  // null from now on.
  if (characterSkillControl) characterSkillControl->SetActive(false);
}

Object* PoolingList::Ultimate() {
  if (mUltimateBroken) return nullptr;
  const Ref<BaseSkill> skill = characterSkillControl ? characterSkillControl->Get<BaseSkill>() : nullptr;
  // A skill that has only had its warm-up start isn't spent. Without that test, a one-cast object
  // made ahead would be thrown away at the first request for it.
  const bool spent = skill && skill->ServesOneCast() && !skill->IsWarmUp();
  if (spent) {
    characterSkillControl->SetActive(false);
    Destroy(characterSkillControl);
  }
  if (spent || !characterSkillControl) CreateUltimates();
  return characterSkillControl;
}

void PoolingList::Fill(Pool& pool, const Object* source, int count) {
  for (int i = 0; source && i < count; ++i) pool.emplace_back(MakeSpare(source));
}

Object* PoolingList::MakeSpare(const Object* source) {
  Object* const spare = owner->effectSpam->SpawnEffect(source);
  if (!spare) return nullptr;
  spare->SetPosition(kOffStage);
  // A skill gets its first start here, after the move off stage and before it is deactivated. If
  // that start fails, the object is destroyed and the caller gets null; an effect without a skill
  // skips the step.
  if (auto skill = spare->Get<BaseSkill>(); skill && !Start(*skill, *source)) {
    Destroy(spare);
    return nullptr;
  }
  spare->SetActive(false);
  return spare;
}

Object* PoolingList::availablePoolObject(const Pool& list) {
  // Searches from the front, so early objects are reused first. The null test passes over entries
  // that Fill added when MakeSpare gave nothing.
  const auto free = std::ranges::find_if(list, [](const auto& o) { return o && !o->IsActiveInHierarchy(); });
  return free == list.end() ? nullptr : free->Get();
}

Object* PoolingList::Show(const Pool& list, Vec2 position) {
  Object* const object = availablePoolObject(list);
  if (!object) return nullptr;
  // Moved before it is activated, so that it never appears at its old place.
  object->SetPosition(position);
  object->SetActive(true);
  return object;
}

}  // namespace zen
