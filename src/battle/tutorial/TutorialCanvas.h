#pragma once

#include <array>
#include <string_view>

#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class CanvasGroup;
class ClipAnimator;
class Label;
class SeeThrough;

/// The gesture that the hand shows.
enum class eTutorialInputType { None = -1, Touch, Drag, Hold, NUM };

/// The tutorials' overlay, on a canvas of its own above all screens. It leaves a window open on one control,
/// blocks everything else, points a hand at it and says what to do. A second window can frame a part of the
/// screen to watch, with no hand, and blocks nothing.
class TutorialCanvas final : public BaseUIComp {
  static constexpr int kMaskCount = 2;

 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void LateUpdate() override;

  /// Until a window is opened, nothing beneath can be pressed.
  void ShowTutorial();
  void HideTutorial();
  /// Dims all but the window.
  void ShowFadeBG();
  /// Takes the window's ring away. The dimming stays.
  void HideFaeBG() { DisableAllMask(); }
  void DisableAllMask();
  void ShowSkipButton();
  void HideSkipButton();
  /// Out of sight and out of the way, without losing its place.
  void Suspend(bool suspended);

  /// `keyHint` tells how to do the same on a keyboard.
  void SetMessage(std::string_view message, std::string_view keyHint = {});
  /// An empty text hides the line.
  void SetProgress(std::string_view text);
  void HideProgress() { SetProgress({}); }
  /// Window 0 takes `maskScale` of the target's size, and follows it wherever it goes.
  void SetMask(Object& target, Object& handTarget, eTutorialInputType inputType, float maskScale);
  /// Any window but the first, over `area` of this canvas. Another index does nothing.
  void SetMask(std::size_t maskIndex, const Rect& area);
  /// Closes the window, and praises the player.
  void DoneTutorial(std::string_view content);

  static constexpr int NumMask() { return kMaskCount; }
  Vec2 TutorialCanvasSize() const { return Self().Size(); }

 private:
  /// In this canvas's units, which may not be those of the object's own.
  Rect AreaOf(const Object& object) const;
  void CloseWindow();
  /// Holds that control clear, and lets go of the one held so far. Null holds none.
  void KeepClear(SeeThrough* control);
  void FollowTarget();
  void CoverAllBut(const Rect& window);

  Ref<CanvasGroup> Content;
  std::array<Ref<Object>, kMaskCount> Mask;
  Ref<CanvasGroup> FadeBG;
  /// Invisible. They catch the presses to the right of the window, to its left, below it and above it.
  std::array<Ref<Object>, 4> IgnoreImage;
  Ref<ClipAnimator> HandHolder;
  /// The message box.
  Ref<Object> MC;
  Ref<Label> TutorialText;
  Ref<Label> KeyHintText;
  /// Its parent is its plate.
  Ref<Label> TutorialProgressText;
  Ref<Object> StepDone;
  Ref<Button> SkipButton;

  Ref<Object> mTarget;
  /// The control that the hand points at, kept from fading while the fight passes behind it.
  Ref<SeeThrough> mKeptClear;
  float mMaskScale = 1;
  /// From the target's centre.
  Vec2 mHandOffset{};
};

}  // namespace zen
