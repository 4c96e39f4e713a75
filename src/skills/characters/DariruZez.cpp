#include "fight/MapInfo.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LerpCharacterPositionControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StrongHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {
namespace {

constexpr Vec2 kWebOffset{0, -10};
constexpr Vec2 kThreadSpread{0, 5};

}  // namespace

/// Reels the opponent in on threads and beats it, throws it to the middle of the arena, swings around it
/// striking at each pass, and ends with a dash.
class DariruZez final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTimer", anim1SpawnTimer)("beingPulledAnimation", beingPulledAnimation);
    fields("enemyOffset", enemyOffset)("dashPositions", dashPositions)("finalHitTimer", finalHitTimer);
    fields("spiderWebPrefab", spiderWeb)("flashFxPrefab", flashFx);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, LineRenderderControl, LerpCharacterPositionControl,
               MultiHitControl, DashingControl, StrongHitControl, LerpCharacterPositionControl>(needs);
    NeedAnimations(needs, kSwingAnims + 3);
    needs.Entries("dashPositions", dashPositions, 1);
    NeedSeries(needs, kHitsSlot, 1);
    NeedLines(needs, kThreadsSlot, 3);
  }

  void ReloadSkillControlInformation() override {
    UltimateScript::ReloadSkillControlInformation();
    RepeatTime = 0;
  }

  /// The threads run to the opponent's hands too, on the same rig.
  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair).Part(RigPart::head).Part(RigPart::leftHand).Part(RigPart::rightHand);
  }

 private:
  enum Step {
    kKnockBack,
    kStun,
    kHook,
    kPull,
    kCombo,
    kHookAgain,
    kBind,
    kDash,
    kBlow,
    kThrow,
    kTether,
    kSwing,
    kNext
  };
  enum Anim {
    kHookAnim = 1,
    kPullAnim,
    kComboAnim,
    kHookAgainAnim,
    kDashAnim,
    kThrowAnim,
    kTetherAnim,
    kSwingAnims
  };
  enum Slot {
    kKnockBackSlot,
    kStunSlot,
    kThreadsSlot,
    kHaulSlot,
    kHitsSlot,
    kDashSlot,
    kBlowSlot,
    kSwingSlot
  };
  /// Which of the three swinging animations each swing asks for. None plays twice in a cast.
  static constexpr std::array<std::size_t, 5> kSwingOrder{0, 1, 0, 1, 2};

  bool IsOver() const override { return StunBullet().didBulletDie || currentStep > kNext; }

  void RunStep() override {
    UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return Stun();
      case kHook: return Hook();
      case kPull: return Pull();
      case kCombo: return Combo();
      case kHookAgain: return HookAgain();
      case kBind: return Bind();
      case kDash: return Dash();
      case kBlow: return Blow();
      case kThrow: return Throw();
      case kTether: return Tether();
      case kSwing: return Swing();
      case kNext: return SwingAgainOrFinish();
    }
  }

  void Stun() {
    FireStunBullet(kStunSlot, anim1SpawnTimer);
    if (StunBullet().didBulletStunTarget) EndStep();
  }

  void Hook() {
    PlayAnimation(kHookAnim);
    Threads().LerpLineRenderer({BodyThread(), LeftThread(), RightThread()});
  }

  void Pull() {
    PlayAnimation(kPullAnim);
    if (First(stunEnemy)) {
      StunOpponent(beingPulledAnimation);
      ShowWeb();
    }
    Threads().SetLineRenderer({BodyThread(), LeftThread(), RightThread()}, false);
    Vec2 target = owner->Position() + TowardOpponent(enemyOffset);
    CheckWithinMapBoundary(target);
    Haul().MoveCharacter(*opponent, opponent->Position(), target);
  }

  void Combo() {
    PlayAnimationAndEndStep(kComboAnim, true);
    if (First(lineRendTurnedOff)) CutThreads();
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(0);
  }

  void HookAgain() {
    PlayAnimation(kHookAgainAnim);
    spiderWeb.Hide();
    const Vec2 hand = owner->crossHair->Position();
    Threads().LerpLineRenderer(
        {{hand, Target()}, {hand, Target() - kThreadSpread}, {hand, Target() + kThreadSpread}});
  }

  void Bind() {
    StunOpponent();
    ShowWeb();
    CutThreads();
    EndStep();
  }

  /// Its arrival ends two steps, so the throw follows at once.
  void Dash() {
    DashStep(kDashSlot, kDashAnim, false,
             {.disableBodyCollier = true, .eventAfterDash = [this] { EndStep(); }});
  }

  void Blow() {
    AddOnAt<StrongHitControl>(kBlowSlot).HitEnemyRealHard(finalHitTimer, {});
    if (finalHitTimer.Done()) EndStep();
  }

  void Throw() {
    PlayAnimationAndEndStep(kThrowAnim);
    const Vec2 centre{(mapInfo->left + mapInfo->right) / 2, (mapInfo->ground + mapInfo->sky) / 2};
    Haul().MoveCharacter(*opponent, opponent->Position(), centre, false);
  }

  void Tether() {
    PlayAnimation(kTetherAnim);
    flashFx.Follow(*owner, owner->head->Position());
    Threads().LerpLineRenderer({{owner->rightHand->Position(), Target()}});
  }

  void Swing() {
    if (First(directionCheck)) ChangeDashDirection();
    if (RepeatTime < kSwingOrder.size()) PlayAnimation(kSwingAnims + kSwingOrder[RepeatTime]);
    const Vec2 point = opponent->Position() + dashPositions.at(RepeatTime) * mSwingSide;
    AddOnAt<LerpCharacterPositionControl>(kSwingSlot)
        .MoveCharacter(*owner, owner->Position(), point, true, true);
    Threads().SetLineRenderer({BodyThread()}, false);
  }

  void SwingAgainOrFinish() {
    if (RepeatTime + 1 < dashPositions.size()) {
      ++RepeatTime;
      currentStep = kSwing;
    } else {
      AddOnAt<DashingControl>(kDashSlot).DashTowardsEnemy({.eventAfterDash = [this] { HitHard(); }});
    }
  }

  void ChangeDashDirection() { mSwingSide = OpponentSide(); }

  /// It clings to the opponent, and so has to be made anew for the next one in a survival fight.
  void ShowWeb() {
    const Ref<Object> web = spiderWeb.Show(*owner, opponent->CalculatorSpawnPosition(kWebOffset));
    web->SetRight(opponent->GetAtkDirection());
    web->SetParent(&opponent->Self());
  }

  /// Leaves them ready to be shot again.
  void CutThreads() const {
    Threads().TurnOffLineRenderer();
    Threads().ReloadInformation();
  }

  using Thread = LineRenderderControl::Segment;
  Thread BodyThread() const { return {owner->leftHand->Position(), Target()}; }
  Thread LeftThread() const { return {owner->leftHand->Position(), opponent->leftHand->Position()}; }
  Thread RightThread() const { return {owner->rightHand->Position(), opponent->rightHand->Position()}; }
  Vec2 Target() const { return opponent->bodyTrans->Position(); }

  StunningBulletControl& StunBullet() const { return AddOnAt<StunningBulletControl>(kStunSlot); }
  LineRenderderControl& Threads() const { return AddOnAt<LineRenderderControl>(kThreadsSlot); }
  LerpCharacterPositionControl& Haul() const { return AddOnAt<LerpCharacterPositionControl>(kHaulSlot); }

  Countdown anim1SpawnTimer;
  std::string beingPulledAnimation;
  /// Where the opponent is pulled to, relative to a fighter who faces right.
  Vec2 enemyOffset{};
  /// Where the swings end, relative to the opponent, for a fighter who starts on its left.
  std::vector<Vec2> dashPositions;
  Countdown finalHitTimer;
  CastEffect spiderWeb;
  CastEffect flashFx;

  /// The swing that is under way.
  std::size_t RepeatTime = 0;
  /// -1 mirrors the swings through the opponent.
  float mSwingSide = 1;
  OnceFlag stunEnemy;
  OnceFlag lineRendTurnedOff;
  OnceFlag directionCheck;
};

ZEN_REGISTER(DariruZez);

}  // namespace zen
