#include "fight/camera/Jolt.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/Contact.h"
#include "skills/bullets/ComplexBullet_General.h"

namespace zen {
namespace {

constexpr Vec2 kArrivalBox{20, 20};
constexpr float kCatchReach = 15;
constexpr float kReturnLift = 45;
constexpr Jolt kLastHitJolt{3, 1.5F};

}  // namespace

/// A thrown weapon that homes on the opponent, grinds on it through a series of hits ending in a hard one,
/// and curves back to its thrower. It finishes its flight even if the cast is cut short.
class DuvididAdaduruShield final : public ComplexBullet_General {
 public:
  void Describe(Fields& fields) override {
    ComplexBullet_General::Describe(fields);
    fields("moveSpeed", moveSpeed)("hitTimers", hitTimers)("noReturn", noReturn);
  }

  void StartSkill(BaseCharacter* owner_) override {
    ComplexBullet_General::StartSkill(owner_);
    opponent = controllerSkillControl->opponent;
    ReloadInformation();
    initDone = true;
  }

  void ReloadInformation() override {
    ComplexBullet_General::ReloadInformation();
    Enter(kOut);
  }

  void Update() override {
    if (!initDone || Time::Delta() == 0) return;
    if (!opponent || !owner || !controllerSkillControl) return GetDisable();
    t += Time::Delta();
    switch (currentStep) {
      case kOut: return FlyOut();
      case kHitting: return Grind();
      case kBack: return FlyBack();
    }
  }

 private:
  enum Phase { kOut, kHitting, kBack };

  struct Curve {
    Vec2 start;
    Vec2 control;
    float seconds;
  };

  void Enter(Phase phase) {
    currentStep = phase;
    t = 0;
    mWayBack.reset();
  }

  Vec2 Target() const { return opponent->bodyTrans->Position(); }
  /// Its stride grows with the time in the phase.
  void Follow() { SetPosition(MoveTowards(Position(), Target(), moveSpeed * t)); }

  void FlyOut() {
    Follow();
    if (Rect::Around(Target(), kArrivalBox).Contains(Position())) Enter(kHitting);
  }

  void Grind() {
    Follow();
    if (hitTimers.Tick()) Hit();
    if (hitTimers.IsOver()) noReturn ? GetDisable() : Enter(kBack);
  }

  void Hit() {
    if (hitTimers.IsLast()) {
      controllerSkillControl->HitHard();
      kLastHitJolt.Start();
    } else {
      controllerSkillControl->HitNormal({}, {.hitRandomly = true});
    }
    hitTimers.Next();
  }

  void FlyBack() {
    const Vec2 home = owner->Position();
    if (!mWayBack) {
      const Vec2 start = opponent->Position();
      mWayBack = {start, (start + home) / 2.F + Vec2(0, kReturnLift),
                  std::abs((start.x - home.x) / moveSpeed)};
    }
    if (std::abs(Position().x - home.x) <= kCatchReach) return GetDisable();
    // It stops at the curve's end: a long frame could otherwise carry it past the catch for good.
    const float progress = t < mWayBack->seconds ? t / mWayBack->seconds : 1;
    SetPosition(CalculateBezierPoint(progress, mWayBack->start, home, mWayBack->control));
  }

  float moveSpeed = 0;
  /// From its arrival.
  TimerSeries hitTimers;
  /// It vanishes with its last hit.
  bool noReturn = false;

  Ref<BaseCharacter> opponent;
  Phase currentStep = kOut;
  float t = 0;
  std::optional<Curve> mWayBack;
};

ZEN_REGISTER(DuvididAdaduruShield);

}  // namespace zen
