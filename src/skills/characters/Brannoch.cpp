/*
 * Runs an ultimate in four steps: knock-back, stun shot, pose and air raid. In the last one the
 * craft is launched once, and two add-ons then share it: one moves it from startPos to endPos, the
 * other fires from wherever it has got to. The cast is over when the step has moved past the air
 * raid.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LerpCharacterPositionControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Stuns the opponent, and calls in a craft that shells it while crossing overhead.
class Brannoch final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime)("shuttleSpawnPos", shuttleSpawnPos)("shuttlePrefab", shuttle);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, LerpCharacterPositionControl,
               SpawnMultiBulletControl>(needs);
    NeedAnimations(needs, kAnims);
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kPose, kAirRaid };
  // Counting starts at 1, so kAnims comes to 3 and Need also asks for the animation at index 0,
  // which the steps here do not name.
  enum Anim { kPoseAnim = 1, kAirRaidAnim, kAnims };
  enum Slot { kKnockBackSlot, kStunSlot, kFlightSlot, kVolleySlot };

  bool IsOver() const override { return currentStep > kAirRaid; }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime);
      case kPose: return PlayAnimationAndEndStep(kPoseAnim);
      case kAirRaid: return AirRaid();
    }
  }

  void AirRaid() {
    PlayAnimation(kAirRaidAnim, true);
    // The launch has to precede the use of the instance below, as it creates the craft and sets
    // both ends of its flight. Doing it once keeps those ends fixed even if the fighters move
    // meanwhile.
    if (!shuttle.WasShown()) LaunchShuttle();
    const Ref<Object>& craft = shuttle.Instance();
    AddOnAt<LerpCharacterPositionControl>(kFlightSlot).MoveStuff(*craft, startPos, endPos);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles(craft->Position(), false, true);
  }

  /// It starts on the opponent's side, and ends twice as far behind the fighter.
  void LaunchShuttle() {
    startPos = owner->Position() + TowardOpponent(shuttleSpawnPos);
    // For a fighter at x 100 with the opponent on its right and a shuttleSpawnPos of (300, 200),
    // the flight runs from x 400 to x -500, at 200 above the fighter throughout.
    endPos = owner->Position() + TowardOpponent(shuttleSpawnPos * Vec2(-2, 1));
    const Ref<Object> craft = shuttle.Show(*owner, startPos);
    // The craft may be shown again with the mirrored scale of an earlier cast, so the sign is
    // removed before it is turned toward the opponent.
    craft->SetScale(TowardOpponent(glm::abs(craft->Scale())));
  }

  Countdown anim1SpawnTime;
  Vec2 shuttleSpawnPos{};
  CastEffect shuttle;

  Vec2 startPos{};
  Vec2 endPos{};
};

ZEN_REGISTER(Brannoch);

}  // namespace zen
