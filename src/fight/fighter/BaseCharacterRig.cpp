/*
 * Builds the rig that draws the fighter, plays its animations and turns it to the opponent.
 * `ChangeAnimationController` hangs a new rig under `bodyTrans`, and its two helpers refill what
 * points into it: renderer, animators, hit points and ghost skeleton. Animations, status and play
 * speed go to the main animator and the effect layers alike, which keeps them in step. Facing
 * mirrors and tilts `bodyTrans` and leaves the top object alone.
 */
#include "data/GlobalInfo.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGhost.h"
#include "engine/assets/Assets.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/rig/ChargeColorControl.h"
#include "fight/rig/SkeletonHelpers.h"
#include "framework/Extensions.h"
#include "framework/anim/QuillonSkeletonAnimator.h"

namespace zen {

void BaseCharacter::ChangeAnimationController(std::string_view animatorController) {
  const Object* const source = Assets::Template(animatorController);
  // FightContent has checked every level's rig before the fight, so this keeps the rig there is.
  if (!source)
    return Log::Error("[BaseCharacter] Fighter {} has no rig {}", mCharacterId, animatorController);

  Destroy(mAnimatorHolder.Get());
  mAnimatorHolder = Object::Create("AnimatorHolder", bodyTrans);
  mAnimatorHolder->SetLocalPosition(GlobalInfo::CharacterOffset);
  Object& rig = *Instantiate(*source, mAnimatorHolder);
  rig.SetLocalPosition({});
  rig.SetScale(FighterEffectSpam::kWorldScale);
  AddSkeletons(rig);
  BindRigParts(rig);
  // Comes last, so that it also reaches the objects the new rig brought along.
  SetLayerRecursively(*mAnimatorHolder, GlobalInfo::IgnoreRaycastMask);
}

void BaseCharacter::AddSkeletons(Object& rig) {
  const std::string& skin = currentPowerData().skinConfigs;
  const Ref<SkeletonAnimation> puppet = rig.Get<SkeletonAnimation>();
  puppet->SetSkin(skin);
  puppet->ResetPose();
  CharacterRenderer = puppet;

  animator = rig.Add<QuillonSkeletonAnimator>();
  // Only the main animator is subscribed; the effect layers play the same animations and could
  // otherwise deliver a blow again.
  animator->onAnimTriggerEvent.Subscribe(
      this, [this](std::string_view eventName, const EventValues&) { OnAnimationEvent(eventName); });
  rig.Add<RedirectHitDataIndex>()->Init([this](HitDataIndexName index) { SetHitDataIndex(index); });

  // Any further skeleton is an effect layer that mirrors the body's animations.
  animatorEffects.clear();
  for (SkeletonAnimation* layer : rig.GetAllInChildren<SkeletonAnimation>()) {
    if (layer == puppet) continue;
    if (layer->Self().name.find("skin") != std::string::npos) layer->SetSkin(skin);
    animatorEffects.emplace_back(layer->Self().Add<QuillonSkeletonAnimator>());
  }
}

void BaseCharacter::BindRigParts(Object& rig) {
  // Points of the previous rig must not count in `ReachOfPose`.
  mHitObjectList.clear();
  rig.Visit([this](Object& part) {
    if (part.name == "GameHitPoint") mHitObjectList.emplace_back(&part);
  });
  ghostEffect->SkeletonObject = rig.GetInChildren<SkeletonGhost>();
  for (ChargeColorControl* control : rig.GetAllInChildren<ChargeColorControl>(Search::All)) {
    control->SetColor(currentPowerData().kiColor, currentPowerData().kiColor2);
  }
}

void BaseCharacter::LowerRig(int orders) {
  for (Renderer* renderer : AnimatorTransform().GetAllInChildren<Renderer>(Search::All)) {
    // Shifting by the same amount keeps the parts' order among themselves: 3 and 5 lowered by 10
    // become -7 and -5. A second call lowers them again.
    renderer->sortingOrder -= orders;
  }
}

// The counter is shared by all fighters and starts at 1, so each caller gets a higher order than
// the last, and than the negative ones that `OnGetHit` assigns.
void BaseCharacter::SetHigherOrderLayer() { CharacterRenderer->sortingOrder = sCharacterOrder++; }

void BaseCharacter::PlayAnimation(int animHash, bool loop, bool force) {
  // Without the health check, a custom animation could keep the knock-out from being shown.
  if (mCustomAnimFlow && mHP > 0) return;
  PlayCustomAnimation(animHash, loop, force);
  // `PlayCustomAnimation` has just raised the flag; left up, it would block the next ordinary
  // animation.
  mCustomAnimFlow = false;
}

void BaseCharacter::PlayAnimation(std::string_view animName, bool loop, bool force) {
  PlayAnimation(HashName(animName), loop, force);
}

void BaseCharacter::PlayCustomAnimation(int animHash, bool loop, bool force) {
  mCustomAnimFlow = true;
  ForEachAnimator([=](QuillonBaseAnimator& each) { each.Play(animHash, loop, force); });
}

void BaseCharacter::PlayCustomAnimation(std::string_view animName, bool loop, bool force) {
  PlayCustomAnimation(HashName(animName), loop, force);
}

void BaseCharacter::RestartAnimation(std::string_view animName) {
  // Animators never restart what they are playing, unless it differs in whether it loops.
  PlayAnimation(animName, true);
  PlayAnimation(animName, false);
}

void BaseCharacter::SetAnimatorStatus(bool newStatus) {
  ForEachAnimator([newStatus](QuillonBaseAnimator& each) { each.SetStatus(newStatus); });
}

void BaseCharacter::SetAnimatorsPlaying(bool playing) {
  // The status only takes effect with the next speed, so it goes first.
  SetAnimatorStatus(playing);
  // Resuming sets speed 1, not the speed from before the freeze.
  ForEachAnimator([playing](QuillonBaseAnimator& each) { each.SetPlaySpeed(playing ? 1 : 0); });
}

Object& BaseCharacter::AnimatorTransform() const { return animator->Self(); }

float BaseCharacter::AnimatorNormalizedTime() const { return animator->normalizedTime(); }

void BaseCharacter::UpdateFacingEnemy() {
  // Keeps the last facing and tilt. `ForceFacingEnemy` and `GetOpDirection` make no such check and
  // need an opponent.
  if (!Opponent()) return;
  isFacingRight = TurnToOpponent();
  const bool aiming = stateID() == StateID::UltimateSkillStateID || stateID() == StateID::NormalSkillStateID;
  if (physicHandler->isGrounded() && !aiming) {
    StopFacingEnemy();
  } else {
    TiltToOpponent(isFacingRight);
  }
}

void BaseCharacter::ForceFacingEnemy() { TiltToOpponent(TurnToOpponent()); }

void BaseCharacter::StopFacingEnemy() { bodyTrans->SetAngle(0); }

bool BaseCharacter::TurnToOpponent() {
  // At equal x the fighter faces left.
  const bool right = Opponent()->Position().x > Position().x;
  bodyTrans->SetScale({right ? 1 : -1, 1});
  return right;
}

void BaseCharacter::TiltToOpponent(bool facingRight) {
  // A mirrored body has its front on the negative axis, so the axis must point away from the
  // opponent: for a direction of (-0.8, 0.6) it is set to (0.8, -0.6), and the mirroring brings
  // the front back to (-0.8, 0.6).
  bodyTrans->SetRight(facingRight ? GetOpDirection() : -GetOpDirection());
}

Vec2 BaseCharacter::GetAtkDirection() const {
  const StateID state = stateID();
  const bool attacking = state == StateID::UltimateSkillStateID || state == StateID::AtkComboStateID ||
                         state == StateID::NormalSkillStateID;
  if (attacking || !physicHandler->isGrounded()) return GetOpDirection();
  return isFacingRight ? Self().Right() : -Self().Right();
}

Vec2 BaseCharacter::GetOpDirection() const { return Normalized(Opponent()->Position() - Position()); }

// Mirror and tilt are applied to the offset, so one offset serves both facings.
Vec2 BaseCharacter::CalculatorSpawnPosition(Vec2 offset) const { return bodyTrans->ToWorld().Point(offset); }

}  // namespace zen
