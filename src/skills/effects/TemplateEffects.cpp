/*
 * Small effects that run on their own timing: objects switched on pair by pair, a skeleton that
 * changes its animation after a while, a decoy spawned once at an offset on the owner's body, and
 * an object that grows until its time is up. They share no state, and each works from its own
 * fields.
 */
#include "skills/effects/TemplateEffects.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill.h"

namespace zen {
namespace {

constexpr std::size_t kPairedEffects = 6;
constexpr float kPairInterval = 0.3F;

}  // namespace

ZEN_REGISTER(PairedEffectsSkill, AnimationSwitchSkill, DecoyFireBall, GrowingSphere);

void PairedEffectsSkill::Validate(const Data& source, Reader& reader) {
  if (effects.size() != kPairedEffects) reader.Report(source, "it takes three pairs of effects");
}

Routine PairedEffectsSkill::CRActiveStuff() {
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // Waits before indices 0, 2 and 4, so the pairs come on at about 0.3, 0.6 and 0.9 seconds.
    if (i % 2 == 0) co_await Wait(kPairInterval);
    effects[i]->SetActive(true);
  }
}

void AnimationSwitchSkill::Describe(Fields& fields) {
  fields("animator", animator)("startAnimName", startAnimName)("animName", animName)("timer", timer);
}

void AnimationSwitchSkill::Need(Needs& needs) {
  const Skeleton* const skeleton = animator ? animator.Get()->GetSkeleton() : nullptr;
  // Without a skeleton there is nothing to check the names against, so both go unchecked.
  if (!skeleton) return;
  for (const auto& [field, name] :
       {std::pair("startAnimName", &startAnimName), std::pair("animName", &animName)}) {
    if (needs.Failed()) return;
    if (name->empty()) {
      needs.Fail("{} is required, but not set", field);
    } else if (!skeleton->FindAnimation(*name)) {
      needs.FailAt(field, "the skeleton has no animation '{}'", *name);
    }
  }
}

void AnimationSwitchSkill::Update() {
  if (timer.Tick()) ChangeAnimation();
}

void AnimationSwitchSkill::Play(const std::string& name) const {
  SkeletonAnimation* const skeleton = animator.Get();
  // An animation that is already playing is not set again, which would restart it. A new one takes
  // over the loop setting.
  if (skeleton && skeleton->AnimationName() != name) skeleton->SetAnimation(name, skeleton->IsLooping());
}

void DecoyFireBall::Describe(Fields& fields) {
  fields("fakeFireBallPrefab", fakeFireBallPrefab)("baseSkill", baseSkill)("fxOffset", fxOffset);
}

void DecoyFireBall::Start() {
  const BaseCharacter* const owner = baseSkill->Owner();
  Object* const decoy = owner ? owner->effectSpam->SpawnPrefab(fakeFireBallPrefab.Get()) : nullptr;
  if (decoy) decoy->SetPosition(owner->CalculatorSpawnPosition(fxOffset));
}

void GrowingSphere::Update() {
  // Tested before the tick, so the frame in which the time runs out still adds its growth.
  if (scaleTime.Done()) return;
  scaleTime.Tick();
  Self().SetScale(Self().Scale() + scaleSpeed * Time::Delta());
}

}  // namespace zen
