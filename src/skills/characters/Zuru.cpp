/*
 * Leads from a stun through a pose, a dash and a charge to a storm of lightning. One dash effect
 * is carried from the dash through the charge, and hidden when the daze begins. In the storm,
 * three timers in a row choose what the bolts do, while a series of hits runs beside them and ends
 * the step. The bolts are objects of the template, which the script moves by their starts and ends
 * and switches on and off itself.
 */
#include "engine/core/Random.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {
namespace {

/// Where the bolts leave for the sky, in the frame of the fighter's body.
constexpr Vec2 kRaisedHand{10, 35};
constexpr float kCloudHeight = 500;

/// A part of the opponent's body, about `height` above its middle.
struct StrikeZone {
  Vec2 Pick() const { return {Random::Range(-spreadX, spreadX), height + Random::Range(-spreadY, spreadY)}; }

  int height;
  int spreadX;
  int spreadY;
};
// From top to bottom: the first zone spans heights 8 to 22 and 10 to either side, the second -2 to
// 2 and 7, the third -22 to -8 and 7.
constexpr std::array<StrikeZone, 3> kStrikeZones{{{15, 10, 7}, {0, 7, 2}, {-15, 7, 7}}};

}  // namespace

/// Stuns the opponent, carries it across the arena, then draws lightning from the sky and looses it.
class Zuru final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime);
    fields("lightningDashPrefab", lightningDash)("lightningAuraEffectPrefab", lightningAura);
    fields("lightningEffects", lightningEffects)("lightningStarts", lightningStarts)("lightningEnds",
                                                                                     lightningEnds);
    fields("lightningPhase1ActiveTimer", lightningPhase1ActiveTimer);
    fields("lightningPhase1DeactiveTimer", lightningPhase1DeactiveTimer);
    fields("lightningPhase2ActiveTimer", lightningPhase2ActiveTimer);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, BayonetChargeControl, MeleeStunControl, MultiHitControl, DashingControl,
               StunningBulletControl>(needs);
    NeedAnimations(needs, kAnims);
    // `StrikeOpponent` moves the end with the same index as each zone, so three are needed.
    needs.Entries("lightningEnds", lightningEnds, kStrikeZones.size());
    NeedSeries(needs, kHitsSlot, kSeries);
  }

  void AboutToBeDisabled() override {
    // The bolts are plain objects and not `CastEffect` fields, so nothing but this puts them out
    // when a cast stops in mid-storm.
    HideBolts();
    UltimateScript::AboutToBeDisabled();
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kPose, kDash, kCharge, kDaze, kStorm };
  // Index 0 is left to the stun opening. The charge has no entry here, since `Charge` itself asks
  // for no animation.
  enum Anim { kPoseAnim = 1, kDashAnim, kDazeAnim, kStormAnim, kAnims };
  enum Slot { kKnockBackSlot, kChargeSlot, kDazeSlot, kHitsSlot, kDashSlot, kStunSlot };
  enum Series { kChargeHits, kStormHits, kSeries };

  bool IsOver() const override { return currentStep > kStorm; }

  void RunStep() override {
    // The charge is the one step in which this script does not ask for a turn toward the opponent.
    if (currentStep != kCharge) UpdateDirection();
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime);
      case kPose: return PlayAnimationAndEndStep(kPoseAnim);
      case kDash: return Dash();
      case kCharge: return Charge();
      case kDaze: return Daze();
      case kStorm: return Storm();
    }
  }

  void Dash() {
    DashStep(kDashSlot, kDashAnim, true);
    if (lightningDash.Follow(*owner, Hand())) owner->PlaySound(SoundIndex::DASH);
    // The effect may have no instance, hence the test. It is turned in every frame, so it keeps to
    // the owner's direction.
    if (Object* const dash = lightningDash.Instance().Get()) dash->SetRight(owner->GetAtkDirection());
  }

  void Charge() {
    lightningDash.Follow(*owner, Hand());
    AddOnAt<BayonetChargeControl>(kChargeSlot).BayonetChaaaaaarge(false, false);
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(kChargeHits, {.allNormalHit = true, .endStep = true});
  }

  void Daze() {
    lightningDash.Hide();
    MeleeStunStep(kDazeSlot, kDazeAnim);
  }

  /// A phase that ends lets the next begin in the same frame.
  void Storm() {
    PlayAnimation(kStormAnim);
    // Stands before the early returns, so that the hits go on in every phase and can end the step
    // in any of them.
    AddOnAt<MultiHitControl>(kHitsSlot).MultiHit(kStormHits, {.endStep = true});
    // With timers of 0.5, 0.3 and 1 second, nothing shows until 0.5, the bolts stand until 0.8,
    // the lull lasts until 1.8, and from then on they strike until the hits are over.
    if (!lightningPhase1ActiveTimer.Tick()) return;
    if (!lightningPhase1DeactiveTimer.Tick()) return ReachForTheSky();
    if (lightningPhase2ActiveTimer.Tick()) return StrikeOpponent();
    lightningAura.Hide();
    HideBolts();
  }

  void ReachForTheSky() {
    // All ends meet at one point midway between the fighters: with the two at x 100 and 300, it is
    // {200, 500}.
    const Vec2 cloud{(owner->Position().x + opponent->Position().x) / 2, kCloudHeight};
    for (const Ref<Object>& end : lightningEnds) end->SetPosition(cloud);
    const Vec2 hand = owner->CalculatorSpawnPosition(kRaisedHand);
    ShowBolts(hand);
    lightningAura.ShowOnce(*owner, hand);
  }

  void StrikeOpponent() {
    for (std::size_t i = 0; i < kStrikeZones.size(); ++i) {
      // Picked anew in each frame, so the bolts jump about within their zones and follow an
      // opponent that moves.
      lightningEnds.at(i)->SetPosition(opponent->CalculatorSpawnPosition(kStrikeZones[i].Pick()));
    }
    ShowBolts(Hand());
    lightningAura.Show(*owner, Hand());
  }

  void ShowBolts(Vec2 from) const {
    // The starts are moved before the bolts are switched on, and the callers have already moved
    // the ends, so no bolt comes up where it last stood.
    for (const Ref<Object>& start : lightningStarts) start->SetPosition(from);
    for (const Ref<Object>& bolt : lightningEffects) bolt->SetActive(true);
  }

  void HideBolts() const {
    for (const Ref<Object>& bolt : lightningEffects) bolt->SetActive(false);
  }

  Vec2 Hand() const { return owner->crossHair->Position(); }

  Countdown anim1SpawnTime;
  CastEffect lightningDash;
  CastEffect lightningAura;
  /// The template strings each bolt between a start and an end.
  std::vector<Ref<Object>> lightningEffects;
  std::vector<Ref<Object>> lightningStarts;
  std::vector<Ref<Object>> lightningEnds;
  // The wait for the bolts to rise, how long they stand, and the lull before they strike.
  Countdown lightningPhase1ActiveTimer;
  Countdown lightningPhase1DeactiveTimer;
  Countdown lightningPhase2ActiveTimer;
};

ZEN_REGISTER(Zuru);

}  // namespace zen
