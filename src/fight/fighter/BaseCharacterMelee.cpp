/*
 * Turns an attack pose into a hit on the opponent. An animation event or the rig's redirect names
 * the hit, `SetHitDataIndex` keeps that index and switches on a collider sized to the pose, and
 * `hitOpponent` looks the hit up when the blow touches. The attacker's own effects, sound and
 * state reload come first, then the opponent's `OnGetHit`.
 */
#include "engine/physics/Collider.h"
#include "fight/BattleManager.h"
#include "fight/PoolingList.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/rig/SkeletonHelpers.h"
#include "fight/states/ReloadStateParam.h"

namespace zen {
namespace {

using enum HitDataIndexName;

constexpr float kReachMargin = 0.5F;
constexpr float kDashReachBonus = 0.4F;
constexpr float kHitEffectDistance = 7.5F;
constexpr float kStrongHitEffectDistance = 12.5F;

}  // namespace

// The pointer leads into the current level's own list, so what is written through it stays in the
// definition.
HitData* BaseCharacter::GetHitData(HitDataIndexName index) const {
  std::vector<HitData>& hits = currentPowerData().hitDataList;
  const auto found = std::ranges::find(hits, index, &HitData::index);
  return found == hits.end() ? nullptr : &*found;
}

int BaseCharacter::ComboStep() const {
  const auto found = std::ranges::find(atkComboState, currentState);
  return found == atkComboState.end() ? -1 : static_cast<int>(found - atkComboState.begin());
}

void BaseCharacter::OnAnimationEvent(std::string_view eventName) {
  if (eventName == RedirectHitDataIndex::kEventName) return;  // that one names its own hit
  switch (stateID()) {
    case StateID::CounterStateID: return SetHitDataIndex(COUNTER_ATK);
    case StateID::SuperSkillStateID: return SetHitDataIndex(eventName == "hit" ? SUPER_ATK_1 : SUPER_ATK_2);
    // During a combo, `hitOpponent` replaces this with the hit of the running step.
    default: return SetHitDataIndex(ATK_COMBO_1);
  }
}

float BaseCharacter::ReachOfPose() const {
  const float x = Position().x;
  float reach = 0;
  for (const auto& point : mHitObjectList) reach = std::max(reach, std::abs(point->Position().x - x));
  return reach;
}

void BaseCharacter::SetHitDataIndex(HitDataIndexName index) {
  currentHitDataIndex = index;
  // Outside a combo the first step's range applies. With a pose reaching 11.5 and a range of 10
  // the width is 12; a dash attack makes it 16.8, centred 8.4 ahead.
  float width = std::max(ReachOfPose() + kReachMargin, currentPowerData().hitRange[std::max(ComboStep(), 0)]);
  if (index == DASH_ATK) width += kDashReachBonus * width;
  // The collider is mirrored with the body, so it always grows from the fighter toward where it faces.
  mHitCollider->size.x = width;
  mHitCollider->offset.x = width / 2;
  mHitCollider->SetActive(true);
}

void BaseCharacter::hitOpponent(Vec2 position) {
  BaseCharacter& opponent = *Opponent();
  // A super-skill blow has no effect on an opponent in the middle of its own combo.
  if (stateID() == StateID::SuperSkillStateID && opponent.stateID() == StateID::AtkComboStateID) return;

  // `ATK_COMBO_5` is left out, so a blow already named that keeps its index whatever the step.
  const bool comboBlow = currentHitDataIndex >= ATK_COMBO_1 && currentHitDataIndex <= ATK_COMBO_4;
  if (const int step = ComboStep(); step >= 0 && comboBlow) {
    // Needs consecutive enumerators: step 2 gives `ATK_COMBO_3`.
    currentHitDataIndex = static_cast<HitDataIndexName>(static_cast<int>(ATK_COMBO_1) + step);
    if (!IsPlayer()) ++BattleManager::I()->Battle_Enemy_combo;
  }
  HitData* const hit = GetHitData(currentHitDataIndex);
  if (!hit) return Log::Error("Fighter {} has no hit {}", mCharacterId, EnumName(currentHitDataIndex));

  if (opponent.stateID() != StateID::BlockStateID || hit->canBreakBlock) {
    OnBlowLanded(*hit);
  } else {
    OnBlowBlocked();
  }
  if (currentHitDataIndex == SUPER_ATK_PUSH) currentState->ReloadState(nullptr);
  opponent.OnGetHit(*hit, position);
}

void BaseCharacter::OnBlowLanded(HitData& hit) {
  if (currentHitDataIndex == ATK_COMBO_5) {
    ShowHitEffect(pool->strongHitFxPool, -kStrongHitEffectDistance);
  } else if (stateID() == StateID::SuperSkillStateID) {
    // Set before the opponent's `OnGetHit` reads the type, which then throws it without asking
    // about a block.
    hit.hitType = HitType::Broken;
    ShowHitEffect(pool->hitFxPool, kHitEffectDistance);
  } else {
    ShowHitEffect(pool->hitFxPool, -kHitEffectDistance);
  }
  PlaySound(hit.hitSound);
  if (stateID() == StateID::AtkComboStateID) {
    const AtkReloadParam landed(true, false);
    currentState->ReloadState(&landed);
  }
}

void BaseCharacter::OnBlowBlocked() {
  const AtkReloadParam blocked(false, true);
  currentState->ReloadState(&blocked);
  if (stateID() == StateID::AtkComboStateID) PlaySound(SoundIndex::HIT_3);
}

void BaseCharacter::ShowHitEffect(const std::vector<Ref<Object>>& effects, float aheadOfOpponent) const {
  // Measured in the opponent's frame, where negative is behind it: with its body level at x = 100
  // and facing left, -12.5 lands at 112.5 and 7.5 at 92.5.
  PoolingList::Show(effects, Opponent()->CalculatorSpawnPosition({aheadOfOpponent, 0}));
}

}  // namespace zen
