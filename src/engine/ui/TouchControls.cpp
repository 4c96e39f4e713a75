/*
 * Passes fingers and keys on to Controls, each under its own source, so that letting go of one
 * doesn't release the other. Keys are read when Input polls, fingers when pointer events arrive.
 * What the controls look like is read back from Controls in Update, so they also move for the
 * keyboard, and any use wakes the panel around them.
 */
#include "engine/ui/TouchControls.h"

#include "engine/input/Controls.h"
#include "engine/ui/CanvasGroup.h"

namespace zen {
namespace {

using Controls::Source;

constexpr float kFadeRate = 8;       // per second
constexpr float kKnobTravel = 0.6F;  // of the ring's radius

void WakePanel(const Object& control) {
  if (auto panel = control.GetInParent<TouchControlPanel>()) panel->WakeUp();
}

void Tilt(Vec2 tilt, Source source) {
  Controls::SetAxis(Controls::kHorizontal, tilt.x, source);
  Controls::SetAxis(Controls::kVertical, tilt.y, source);
}

Vec2 KeyboardTilt() {
  const auto held = [](Key letter, Key arrow) {
    return Input::IsHeld(letter) || Input::IsHeld(arrow) ? 1.F : 0.F;
  };
  // Opposite keys cancel out. Two neighbouring directions give a length of about 1.41, which
  // Update limits for the knob.
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left),
          held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

Vec2 WithinUnitCircle(Vec2 v) { return Length(v) > 1 ? Normalized(v) : v; }

}  // namespace

ZEN_REGISTER(TouchControlPanel, TouchButton, TouchPad);

void TouchControlPanel::Describe(Fields& fields) { fields("sleepAfter", mSleep)("sleepAlpha", mSleepAlpha); }

void TouchControlPanel::Update() {
  float& alpha = Self().GetOrAdd<CanvasGroup>()->alpha;
  // Unscaled time keeps the fade independent of the game's time scale.
  alpha = Lerp(alpha, mSleep.Tick() ? mSleepAlpha : 1, kFadeRate * Time::UnscaledDelta());
}

Object* TouchControlPanel::FindControl(std::string_view name) const {
  return Self().FindFirst([name](const Object& object) { return object.name == name; });
}

void TouchButton::Describe(Fields& fields) {
  fields("button", button)("key", key)("pressedScale", pressedScale);
}

void TouchButton::OnEnable() {
  Input::OnPoll().Subscribe(this, [this] { PollKey(); });
}

void TouchButton::OnDisable() {
  Input::OnPoll().Unsubscribe(this);
  // Once unsubscribed, PollKey can't release a key that is still down, so both sources are let go
  // here.
  mFingers = 0;
  Controls::SetHeld(button, false, Source::Touch);
  Controls::SetHeld(button, false, Source::Keyboard);
}

void TouchButton::Update() {
  const bool held = Controls::IsHeld(button);
  // Always starts from the resting scale, or the shrinking would add up frame by frame.
  Self().SetScale(held ? mRestScale * pressedScale : mRestScale);
  if (held) WakePanel(Self());
}

void TouchButton::OnPointerDown(const PointerEvent& /*event*/) {
  ++mFingers;
  Controls::Press(button);  // a second finger is a second press
  Controls::SetHeld(button, true, Source::Touch);
}

void TouchButton::OnPointerUp(const PointerEvent& /*event*/) {
  // A lift may follow after OnDisable has cleared the count, which must not go negative. The
  // button stays held until the last finger lifts.
  mFingers = std::max(mFingers - 1, 0);
  Controls::SetHeld(button, mFingers > 0, Source::Touch);
}

void TouchButton::PollKey() const {
  if (Input::WasPressed(key)) Controls::Press(button);
  Controls::SetHeld(button, Input::IsHeld(key), Source::Keyboard);
}

void TouchPad::Describe(Fields& fields) { fields("stick", stick)("knob", knob)("deadZone", deadZone); }

void TouchPad::OnEnable() {
  Input::OnPoll().Subscribe(this, [] { Tilt(KeyboardTilt(), Source::Keyboard); });
}

void TouchPad::OnDisable() {
  Input::OnPoll().Unsubscribe(this);
  Tilt({}, Source::Keyboard);
  LetGo();
}

void TouchPad::Update() {
  const Vec2 tilt{Controls::Axis(Controls::kHorizontal), Controls::Axis(Controls::kVertical)};
  // On a ring 200 wide, a full tilt moves the knob 100 * 0.6 = 60.
  knob->SetAnchoredPosition(WithinUnitCircle(tilt) * (stick->Size().x / 2 * kKnobTravel));
  if (tilt != Vec2{}) WakePanel(Self());
}

void TouchPad::OnPointerDown(const PointerEvent& event) {
  // The first finger keeps the pad until it lifts; others are ignored.
  if (mFinger) return;
  mFinger = event.id;
  // A press on the ring itself steers at once, as its look promises.
  if (!stick->WorldRect().Contains(event.position)) stick->SetPosition(event.position);
  OnPointerMove(event);
}

void TouchPad::OnPointerMove(const PointerEvent& event) {
  // An empty mFinger equals no id, so this also drops moves without a press.
  if (mFinger != event.id) return;
  const Vec2 tilt = (event.position - stick->Position()) / (stick->WorldRect().Size().x / 2);
  // On a ring 200 wide in the world, a finger 10 from the centre tilts 0.1 and is ignored at a
  // dead zone of 0.15, while one at 50 gives 0.5.
  Tilt(Length(tilt) > deadZone ? WithinUnitCircle(tilt) : Vec2{}, Source::Touch);
}

void TouchPad::OnPointerUp(const PointerEvent& event) {
  if (mFinger == event.id) LetGo();
}

void TouchPad::LetGo() {
  mFinger.reset();
  Tilt({}, Source::Touch);
  if (stick) stick->SetAnchoredPosition(mHome);
}

}  // namespace zen
