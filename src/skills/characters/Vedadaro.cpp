#include "fight/fighter/BaseCharacter.h"
#include "framework/anim/QuillonBaseAnimator.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LerpCharacterPositionControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {
namespace {

constexpr float kThrowPlaySpeed = 0.75F;
constexpr Vec2 kBitePoint{0, 10};
/// In the frame of the body, which already mirrors with the side that it faces.
constexpr Vec2 kPullPoint{20, 0};

}  // namespace

/// Peppers the opponent with darts, hooks it on a chain, reels it into a hard blow, and fires a last volley.
class Vedadaro final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("kunaiPrefab", kunai)("kunaiCreationtimer", kunaiCreationtimer)("kunaiSpawnpoint",
                                                                           kunaiSpawnpoint);
    fields("chargeEnergyPrefab", energyFx);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, SpawnMultiBulletControl, LerpCharacterPositionControl, LineRenderderControl,
               LerpCharacterPositionControl, StrongHitControl, SpawnMultiBulletControl>(needs);
    NeedAnimations(needs, kAnims);
    NeedLines(needs, kChainSlot, 1);
  }

  /// The hook bites the opponent's head, on the same rig.
  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::leftHand).Part(RigPart::rightHand).Part(RigPart::head);
  }

 private:
  enum Step { kKnockBack, kDarts, kThrow, kBite, kPull, kBlow, kVolley };
  enum Anim { kDartsAnim, kThrowAnim, kPullAnim, kBlowAnim, kVolleyAnim, kAnims };
  enum Slot { kKnockBackSlot, kDartsSlot, kThrowSlot, kChainSlot, kPullSlot, kBlowSlot, kVolleySlot };

  bool IsOver() const override { return currentStep > kVolley; }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kDarts: return Darts();
      case kThrow: return Throw();
      case kBite: return Bite();
      case kPull: return Pull();
      case kBlow: return Blow();
      case kVolley: return Volley();
    }
  }

  void Darts() {
    PlayAnimation(kDartsAnim, true);
    AddOnAt<SpawnMultiBulletControl>(kDartsSlot).SpawnProjectiles(kunaiSpawnpoint, false, true);
  }

  void Throw() {
    PlayAnimation(kThrowAnim, true);
    owner->Animator()->SetPlaySpeed(kThrowPlaySpeed);
    if (!kunaiCreationtimer.Tick()) return;
    if (Object* thrown = kunai.ShowOnce(*owner, owner->rightHand->Position()))
      thrown->SetRight(owner->GetAtkDirection());
    AddOnAt<LerpCharacterPositionControl>(kThrowSlot)
        .MoveStuff(*kunai.Instance(), Hand(), opponent->head->Position());
    Chain().SetLineRenderer({{Hand(), kunai.Instance()->Position()}});
  }

  void Bite() {
    owner->Animator()->SetPlaySpeed(1);
    HitNormal(kBitePoint);
    EndStep();
  }

  void Pull() {
    PlayAnimation(kPullAnim);
    const Vec2 target = owner->CalculatorSpawnPosition(kPullPoint);
    AddOnAt<LerpCharacterPositionControl>(kPullSlot).MoveCharacter(*opponent, opponent->Position(), target);
    kunai.Follow(*owner, opponent->head->Position());
    Chain().SetLineRenderer({{Hand(), kunai.Instance()->Position()}}, false);
  }

  /// Both calls count the play time down, so the step lasts half of it.
  void Blow() {
    kunai.Hide();
    Chain().TurnOffLineRenderer();
    AddOnAt<StrongHitControl>(kBlowSlot).HitEnemyRealHard(animPlayTimeArray.at(kBlowAnim), {});
    PlayAnimationAndEndStep(kBlowAnim);
  }

  /// The last bullet's hit ends the step.
  void Volley() {
    PlayAnimation(kVolleyAnim);
    energyFx.Follow(*owner, Hand());
    if (First(stunTarget)) StunOpponent();
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles();
  }

  LineRenderderControl& Chain() const { return AddOnAt<LineRenderderControl>(kChainSlot); }
  Vec2 Hand() const { return owner->leftHand->Position(); }

  CastEffect kunai;
  Countdown kunaiCreationtimer;
  /// Where the darts of the first volley start.
  Vec2 kunaiSpawnpoint{};
  CastEffect energyFx;

  OnceFlag stunTarget;
};

ZEN_REGISTER(Vedadaro);

}  // namespace zen
