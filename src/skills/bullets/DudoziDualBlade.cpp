/*
 * Sends a blade out, lets it hang and brings it back to its owner, while a separate series of cuts
 * runs from the moment it hooks the opponent. Update tests for the hook, cuts, and then runs the
 * current phase, so cutting goes on through all three phases. Hits, stun and carrying go through
 * the script, which must stay alive for the whole flight.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/bullets/ComplexBullet_General.h"

namespace zen {

/// Flies at the opponent, hooks and cuts it, hangs in the air, and comes back. Its catch ends the script's
/// step.
class DudoziDualBlade final : public ComplexBullet_General {
 public:
  void Describe(Fields& fields) override {
    ComplexBullet_General::Describe(fields);
    fields("moveSpeed", moveSpeed)("detectOffset", detectOffset);
    fields("phaseNTimers", phaseNTimers)("hitTimers", hitTimers);
  }

  void Need(Needs& needs) override {
    ComplexBullet_General::Need(needs);
    // kBack is 2, the number of phases before it: entries 0 and 1 time kOut and kHold. The way
    // back has no timer, as it ends on reaching the owner.
    needs.Entries("phaseNTimers", phaseNTimers, kBack);
  }

  void StartSkill(BaseCharacter* owner_) override {
    ComplexBullet_General::StartSkill(owner_);
    opponent = owner->Opponent();
    ReloadInformation();
    initDone = true;
  }

  void ReloadInformation() override {
    ComplexBullet_General::ReloadInformation();
    currentStep = kOut;
    hitTarget = false;
    t = 0;
  }

  void Update() override {
    if (!initDone || Time::Delta() == 0) return;
    if (!opponent || !controllerSkillControl) return GetDisable();
    // Once set, it holds until ReloadInformation, even if the blade leaves the opponent behind.
    hitTarget = hitTarget || Reaches(*opponent);
    if (hitTarget) Cut();
    switch (currentStep) {
      case kOut: return FlyOut();
      case kHold: return Hold();
      case kBack: return FlyBack();
    }
  }

 private:
  enum Phase { kOut, kHold, kBack };

  bool Reaches(const BaseCharacter& fighter) const {
    return Distance(Position(), fighter.Position()) <= detectOffset;
  }
  Vec2 StrideToOpponent() const {
    return Normalized(opponent->Position() - Position()) * (moveSpeed * Time::Delta());
  }

  void Cut() {
    if (hitTimers.Tick()) {
      controllerSkillControl->HitNormal();
      hitTimers.Next();
    }
    // After the last cut this repeats each frame until the blade is gone.
    if (hitTimers.IsOver()) controllerSkillControl->StunOpponent();
  }

  void FlyOut() {
    Vec2 position = Position() + StrideToOpponent();
    controllerSkillControl->CheckWithinMapBoundary(position);
    SetPosition(position);
    // Uses the blade's own checked position, so that both move together.
    if (hitTarget) controllerSkillControl->CarryOpponent(position);
    if (phaseNTimers.at(kOut).Tick()) currentStep = kHold;
  }

  void Hold() {
    if (phaseNTimers.at(kHold).Tick()) currentStep = kBack;
  }

  void FlyBack() {
    t += Time::Delta();
    const float totalReturnTime = Distance(owner->Position(), Position()) / moveSpeed;
    // Measured anew each frame: 300 units at speed 600 make 0.5 s, so after 0.1 s the pull is 0.2.
    // When t catches up, the pull is 1 and the blade is put on its owner. No distance also ends
    // there, without a division by zero.
    const float pull = t < totalReturnTime ? t / totalReturnTime : 1;
    // Blends a stride away from the opponent with the owner's position, and the owner wins as the
    // pull grows.
    SetPosition(Lerp(Position() - StrideToOpponent(), owner->Position(), pull));
    if (!Reaches(*owner)) return;
    if (BaseSkill2* cast = FiringCast()) cast->EndStep();
    GetDisable();
  }

  float moveSpeed = 0;
  /// How close it must come to hook the opponent, and to be caught.
  float detectOffset = 0;
  /// How long it flies out, and how long it hangs.
  std::vector<Countdown> phaseNTimers;
  /// From the moment that it hooks.
  TimerSeries hitTimers;

  Ref<BaseCharacter> opponent;
  Phase currentStep = kOut;
  bool hitTarget = false;
  float t = 0;
};

ZEN_REGISTER(DudoziDualBlade);

}  // namespace zen
