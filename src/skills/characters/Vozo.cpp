/*
 * Drives a cast whose early steps stun and strike the opponent, and whose later ones carry it
 * along on the blade. During the descent and the grind, `Impale` puts the slash effect and the
 * opponent at the same point in each frame, until the hurl hides the effects and strikes. The
 * descent also turns the owner's root, and `directionSet` records this so that disabling the
 * script can turn it back.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LerpCharacterPositionControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {
namespace {

constexpr std::string_view kCaughtAnimation = "basic/hit_loop_3";
/// The floor counts as reached from this far above it.
constexpr float kLandingMargin = 1;
/// Keeps a pinned opponent, whose root is its middle, on top of the floor.
constexpr Vec2 kPinOffset{0, 15};
constexpr Vec2 kGrindPoint{-25, -20};

}  // namespace

/// Stuns the opponent and hacks at it, bears it to the floor on his blade, grinds it there and hurls it away.
class Vozo final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime)("maximumHeightToActiveFx", maximumHeightToActiveFx);
    fields("groundFxPrefab", groundFx)("slashFxPrefab", slashFx);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, DashingControl, MultiHitControl,
               LerpCharacterPositionControl, StrongHitControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedSeries(needs, kHitsSlot, kSeries);
  }

  void AboutToBeDisabled() override {
    // Undoes the turn that `Descend` gave the root, which would otherwise outlast the cast.
    // `owner` is tested first because `TurnRoot` goes through it.
    if (owner && IsSet(directionSet)) TurnRoot(1);
    UltimateScript::AboutToBeDisabled();
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kDash, kHack, kHold, kDescend, kGrind, kHurl };
  enum Anim { kDashAnim = 1, kHackAnim, kHoldAnim, kDescendAnim, kHurlAnim, kAnims };
  enum Slot { kKnockBackSlot, kStunSlot, kDashSlot, kHitsSlot, kDescentSlot, kHurlSlot };
  enum Series { kHackHits, kDescentHits, kGrindHits, kSeries };

  // Looks at a play time and not at the step number. `Hurl` hands this countdown to
  // `HitEnemyRealHard`, which runs it down, so the script ends with the hurl's animation.
  bool IsOver() const override { return AnimationDone(kHurlAnim); }

  void RunStep() override {
    // Steps 0 to 3 follow the opponent from side to side. From the hold on the direction is left
    // alone, since `Descend` turns the root itself and stops the facing.
    if (currentStep <= kHack) UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime);
      case kDash: return DashStep(kDashSlot, kDashAnim);
      case kHack: return Hack();
      case kHold: return Hold();
      case kDescend: return Descend();
      case kGrind: return Grind();
      case kHurl: return Hurl();
    }
  }

  void Hack() {
    PlayAnimationAndEndStep(kHackAnim, true);
    Hits().MultiHit(kHackHits, {.allNormalHit = true, .MultiHitAndMove = true});
  }

  void Hold() {
    PlayAnimationAndEndStep(kHoldAnim);
    StunOpponent();
  }

  void Descend() {
    PlayAnimation(kDescendAnim);
    Hits().MultiHit(kDescentHits);
    // Keeps his own x, so he comes straight down.
    const Vec2 floor{owner->Position().x, maximumHeightToActiveFx};
    AddOnAt<LerpCharacterPositionControl>(kDescentSlot).MoveCharacter(*owner, owner->Position(), floor);
    if (First(directionSet)) TurnRoot(OpponentSide());
    Impale(Blade());
    // With a floor height of -80, he has landed at -79 or below. The margin lets the effect start
    // although the move may stop just short of its target.
    if (owner->Position().y <= floor.y + kLandingMargin) groundFx.ShowOnce(*owner, Blade());
  }

  void Grind() {
    groundFx.Follow(*owner, Blade());
    // Both the opponent and the slash effect are raised by the offset: a blade at a height of -90
    // holds them at -75. The ground effect stays at the blade.
    Impale(Blade() + kPinOffset);
    Hits().MultiHit(kGrindHits, {.smallEffectPosition = kGrindPoint, .allNormalHit = true, .endStep = true});
  }

  void Hurl() {
    PlayAnimation(kHurlAnim);
    groundFx.Hide();
    slashFx.Hide();
    AddOnAt<StrongHitControl>(kHurlSlot).HitEnemyRealHard(animPlayTimeArray.at(kHurlAnim), {});
  }

  void Impale(Vec2 position) {
    slashFx.Follow(*owner, position);
    CarryOpponent(position);
    // A dead opponent is still carried, but keeps the animation that it is in.
    if (!opponent->isDead()) opponent->PlayAnimation(kCaughtAnimation);
  }

  /// Half a turn of the root would stand the body on its head, so that is levelled again.
  void TurnRoot(float side) const {
    owner->Self().SetRight({side, 0});
    owner->StopFacingEnemy();
  }

  MultiHitControl& Hits() const { return AddOnAt<MultiHitControl>(kHitsSlot); }
  Vec2 Blade() const { return owner->crossHair->Position(); }

  Countdown anim1SpawnTime;
  /// The height to which he descends.
  float maximumHeightToActiveFx = 0;
  CastEffect groundFx;
  CastEffect slashFx;

  OnceFlag directionSet;
};

ZEN_REGISTER(Vozo);

}  // namespace zen
