/*
 * Spins the wheel to a slot chosen by the caller, so the result is settled before anything moves.
 * SpinTo picks the exact stop, the number of turns and the easing at random and starts one tween,
 * whose end flashes the slot and then runs the callback. Meanwhile Update compares the angle with
 * the last frame's to click as pegs go by, and keeps the rim lights moving. Both ask mSpinTween
 * whether a spin is under way.
 */
#include "menus/casino/CasinoWheel.h"

#include <array>
#include <cmath>

#include "audio/SoundEffect.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

namespace zen {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSlotAngle = kFullTurn / CasinoWheel::kSlots;
/// How far from a slot's middle the wheel may stop: never so near a peg that the result looks doubtful.
constexpr float kStopSpread = 12;
constexpr int kFewestTurns = 12;
constexpr int kMostTurns = 17;
constexpr std::array kEases{Ease::OutSine,  Ease::OutQuad,  Ease::OutCubic,
                            Ease::OutQuart, Ease::OutQuint, Ease::OutCirc};

constexpr float kPointerKick = 24;
constexpr float kPointerReturnSeconds = 0.25F;
constexpr float kFlashAlpha = 0.6F;
constexpr float kFlashSeconds = 0.14F;
constexpr int kFlashes = 3;

// Every third light is lit, and the pattern moves on this many lights a second.
constexpr std::size_t kLightPattern = 3;
constexpr float kIdleLightSpeed = 2.5F;
constexpr float kSpinningLightSpeed = 14;
constexpr float kUnlitAlpha = 0.12F;

float MiddleOf(int slot) { return kSlotAngle * (static_cast<float>(slot) + 0.5F); }
float WithinOneTurn(float angle) { return angle - kFullTurn * std::floor(angle / kFullTurn); }
// Rounds down rather than toward zero: 10 degrees gives 0 and -10 gives -1, so that crossing 0
// degrees counts as a peg too.
int PegAt(float angle) { return static_cast<int>(std::floor(angle / kSlotAngle)); }

}  // namespace

ZEN_REGISTER(CasinoWheel);

void CasinoWheel::Describe(Fields& fields) {
  fields("RotateObject", RotateObject)("Pointer", Pointer)("Highlight", Highlight);
  fields("Lights", Lights)("TickSound", TickSound);
}

void CasinoWheel::Update() {
  const int peg = PegAt(RotateObject->LocalAngle());
  // The exchange comes first, so the last peg stays current even while no spin runs. Several pegs
  // passed within one frame give a single tick.
  if (std::exchange(mLastPeg, peg) != peg && mSpinTween.IsActive()) Tick();
  ChaseLights();
}

void CasinoWheel::SpinTo(int slot, Action onStopped) {
  Tweens::Kill(*RotateObject);
  // Otherwise the turns of the last spin would count toward this one.
  RotateObject->SetLocalAngle(WithinOneTurn(RotateObject->LocalAngle()));
  Highlight->Self().SetLocalAngle(-MiddleOf(slot));

  const float offset = Random::Range(-kStopSpread, kStopSpread);
  const auto turns = static_cast<float>(Random::Range(kFewestTurns, kMostTurns + 1));
  const Ease ease = kEases[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kEases.size())))];
  // The middle of slot 2 is at 112.5 degrees. With an offset of 5 and 12 turns the target is
  // -4212.5, which is 107.5 within one turn and so lies between the pegs at 90 and 135.
  mSpinTween = Tweens::Rotate(*RotateObject, MiddleOf(slot) - offset - kFullTurn * turns, kSpinSeconds);
  mSpinTween.SetEase(ease).OnComplete([this, onStopped = std::move(onStopped)] {
    FlashWinner();
    RunIfSet(onStopped);
  });
}

void CasinoWheel::Tick() {
  TickSound->PlayIfAudible();
  Tweens::Kill(*Pointer);
  Pointer->SetLocalAngle(kPointerKick);
  Tweens::Rotate(*Pointer, 0, kPointerReturnSeconds).SetEase(Ease::OutBack);
}

void CasinoWheel::FlashWinner() {
  // Six yoyo passes make three flashes and end at the alpha they began with.
  Tweens::Fade(*Highlight, kFlashAlpha, kFlashSeconds).SetLoops(2 * kFlashes, LoopType::Yoyo);
}

void CasinoWheel::ChaseLights() {
  const float speed = mSpinTween.IsActive() ? kSpinningLightSpeed : kIdleLightSpeed;
  // The phase stays below 3 and is cut to a whole number: 1.7 lights numbers 1, 4, 7 and so on.
  mLightPhase = std::fmod(mLightPhase + speed * Time::Delta(), static_cast<float>(kLightPattern));
  for (std::size_t i = 0; i < Lights.size(); ++i) {
    Lights[i]->color.a = i % kLightPattern == static_cast<std::size_t>(mLightPhase) ? 1 : kUnlitAlpha;
  }
}

}  // namespace zen
