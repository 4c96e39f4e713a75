/*
 * Drives the ultimates: Update checks whether the cast should end, then runs one step of the
 * derived script, and any standard exception on the way goes to GiveUp. The other methods are
 * checks for the setup and ready-made steps, which the scripts call each frame with the numbers of
 * their add-ons and animations.
 */
#include "skills/characters/UltimateScript.h"

#include "fight/PoolingList.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterSkillStates.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/addons/StunningBulletControl.h"

namespace zen {

void UltimateScript::Update() {
  if (!initDone) return;
  try {
    // Comes before the step, so that a lost opponent is noticed before RunStep makes use of it.
    CheckAutoDestruct({CheckGettingHit(), HasLostOpponent(), IsOver()});
    // Pulls and charges go by the frame, and would run on through a pause.
    if (beingDisabled || Time::Delta() <= 0) return;
    RunStep();
    // Reached only if RunStep did not throw, so a cast that fails in its first step still counts
    // as not begun.
    mStepped = true;
  } catch (const std::exception& failure) {
    GiveUp(failure.what());
  }
}

/// A template whose add-ons don't suit the script ends this cast and the later ones. A cast that never took
/// a step gives its KI back.
void UltimateScript::GiveUp(std::string_view reason) {
  Log::Error("[UltimateScript] A step of {} failed: {}", owner->pool->DescribeUltimate(), reason);
  // With 20 KI left after a cost of 100, the owner goes back to 120; an assist gets nothing.
  if (!mStepped && !owner->IsAssist())
    owner->SetKI(owner->KI() + owner->ultimateSkillState->UltimateData().kiCost);
  EndCast();
  owner->pool->GiveUpUltimate();
}

void UltimateScript::NeedSeries(Needs& needs, std::size_t slot, std::size_t count) const {
  if (needs.Failed()) return;
  // An earlier failure may mean that no such add-on is there, hence the return above. More series
  // than needed are fine: 3 pass where 2 are used, 1 does not.
  const std::size_t given = AddOnAt<MultiHitControl>(slot).multiHitData.size();
  if (given < count)
    needs.Fail("add-on {} gives {} series of hits, and its steps use {}", slot, given, count);
}

void UltimateScript::NeedLines(Needs& needs, std::size_t slot, std::size_t count) const {
  if (needs.Failed()) return;
  const std::size_t given = AddOnAt<LineRenderderControl>(slot).LRenderers.size();
  if (given < count)
    needs.Fail("add-on {} holds {} {}, and its steps draw {}", slot, given, given == 1 ? "line" : "lines",
               count);
}

// The null checks come first, so owner is not followed when it is null.
bool UltimateScript::HasLostOpponent() const { return !opponent || !owner || opponent != owner->Opponent(); }

void UltimateScript::ReloadSkillControlInformation() {
  BaseSkill2::ReloadSkillControlInformation();
  ++mCast;
  // Cleared for each cast, or one good cast would deny the refund to the later ones.
  mStepped = false;
}

void UltimateScript::DashStep(std::size_t addOn, std::size_t anim, bool looping, const DashOptions& options) {
  UpdateDirection();
  PlayAnimation(anim, looping);
  AddOnAt<DashingControl>(addOn).DashTowardsEnemy(options);
}

void UltimateScript::MeleeStunStep(std::size_t addOn, std::size_t anim) {
  UpdateDirection();
  PlayAnimation(anim);
  // Takes the time left, not the full length, so the value shrinks from frame to frame.
  AddOnAt<MeleeStunControl>(addOn).HitAndStunEnemy(animPlayTimeArray.at(anim).Remaining(), {});
}

void UltimateScript::FinishingBlow(std::size_t addOn, std::size_t anim) {
  UpdateDirection();
  PlayAnimation(anim);
  AddOnAt<StrongHitControl>(addOn).HitEnemyRealHard(animPlayTimeArray.at(anim), {});
}

void UltimateScript::KnockBackOpening(std::size_t addOn) const {
  AddOnAt<KnockBackControl>(addOn).KnockBackEnemy();
}

bool UltimateScript::FireStunBullet(std::size_t addOn, Countdown& delay, std::optional<Vec2> offset) {
  PlayAnimation(0);
  // Returning false tells StunBulletOpening not to wait for a bullet yet.
  if (!delay.Tick()) return false;
  // Later frames get here too, and the flag keeps them from firing again.
  if (First(mStunBulletFired))
    AddOnAt<StunningBulletControl>(addOn).SpawnBullet(offset.value_or(Vec2{}), !offset);
  return true;
}

void UltimateScript::StunBulletOpening(std::size_t addOn, Countdown& delay, std::optional<Vec2> offset) {
  // A bullet first flies in the frame after the shot, so waiting in the shot's own frame finds nothing.
  if (!FireStunBullet(addOn, delay, offset)) return;
  AddOnAt<StunningBulletControl>(addOn).HandleWaitingForBullet(animPlayTimeArray.at(0).Remaining());
}

void UltimateScript::PlaceVolley(std::size_t addOn, const std::vector<Vec2>& offsets) const {
  std::vector<Vec2>& points = AddOnAt<SpawnMultiBulletControl>(addOn).spawnPoints;
  // Without this, the points of the previous cast would stay in the add-on and the volley would
  // grow.
  points.clear();
  for (const Vec2 offset : offsets) points.push_back(owner->Position() + TowardOpponent(offset));
}

}  // namespace zen
