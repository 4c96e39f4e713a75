/*
 * Counts hits that follow each other within two seconds and restarts a clip for each one. SetHit
 * shows the parent object, and Update hides it when the gap has grown too long.
 */
#include "battle/hud/HitCountEffect.h"

#include "engine/anim/ClipAnimator.h"
#include "engine/ui/Label.h"

namespace zen {

namespace {
constexpr std::string_view kFirstHit = "anim_01";
constexpr std::string_view kCombo = "anim_02";
}  // namespace

ZEN_REGISTER(HitCountEffect);

void HitCountEffect::Describe(Fields& fields) {
  fields("NUMBER_01", NUMBER_01)("NUMBER_02", NUMBER_02)("hitText1", hitText1);
  fields("EffectAnimator", EffectAnimator);
}

void HitCountEffect::Validate(const Data& source, Reader& reader) {
  if (EffectAnimator) EffectAnimator->Expect({kFirstHit, kCombo}, source, reader);
}

bool HitCountEffect::IsComboOver() const {
  constexpr double kLongestGap = 2;
  return mLastHitTime < Time::Now() - kLongestGap;
}

void HitCountEffect::Update() {
  if (IsComboOver()) Self().Parent()->SetActive(false);
}

void HitCountEffect::SetHit() {
  // Has to be judged before the time is refreshed, or an expired combo would carry on.
  mCurrentHit = IsComboOver() ? 1 : mCurrentHit + 1;
  mLastHitTime = Time::Now();
  Self().Parent()->SetActive(true);

  // The clip shows the labels that it uses.
  NUMBER_01->SetActive(false);
  NUMBER_02->SetActive(false);
  const bool isCombo = mCurrentHit > 1;
  hitText1->SetText(isCombo ? "HITS!" : "HIT!");
  // On the third hit the labels hold 2 and 3; on a first hit both hold 1.
  NUMBER_01->SetNumber(isCombo ? mCurrentHit - 1 : 1);
  NUMBER_02->SetNumber(mCurrentHit);
  EffectAnimator->Restart(isCombo ? kCombo : kFirstHit);
}

}  // namespace zen
