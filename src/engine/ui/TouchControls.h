#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace zen {

/// Holds the on-screen controls, and lets them fade while nobody uses them.
class TouchControlPanel final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { WakeUp(); }
  void Update() override;

  void WakeUp() { mSleep.Rearm(); }
  /// The control or other object of that name, at any depth; null if there is none.
  Object* FindControl(std::string_view name) const;

 private:
  Countdown mSleep{6};
  float mSleepAlpha = 0.55F;
};

/// Feeds one named button of `Controls` from fingers, the mouse and a key, for as long as it is shown.
class TouchButton final : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override { mRestScale = Self().Scale(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool IsPressable() const override { return true; }

  /// Its name in `Controls`.
  std::string button;
  Key key = Key::None;
  float pressedScale = 0.88F;

 private:
  void PollKey() const;

  int mFingers = 0;
  Vec2 mRestScale{1, 1};
};

/// Feeds the two movement axes from a finger anywhere in its rectangle, and from WASD and the arrows. The
/// stick comes to the finger, and goes home when that lifts.
class TouchPad final : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override { mHome = stick->AnchoredPosition(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// The ring; half its width is a full tilt.
  Ref<Object> stick;
  /// A child of the stick.
  Ref<Object> knob;
  /// The fraction of a full tilt that is ignored.
  float deadZone = 0.15F;

 private:
  void LetGo();

  std::optional<int> mFinger;
  Vec2 mHome{};
};

}  // namespace zen
