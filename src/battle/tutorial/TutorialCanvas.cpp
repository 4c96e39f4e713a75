/*
 * Lays out the tutorials' overlay around a target control. SetMask stores the target, and
 * LateUpdate fits the open window, the ring and the hand to it again until CloseWindow clears it.
 * Four invisible panels share out the screen around that window, and closing it makes them cover
 * everything, so the player is blocked between lessons. Callers open with ShowTutorial, set a
 * message and a mask for each lesson, and end with HideTutorial, which switches the panels off.
 */
#include "battle/tutorial/TutorialCanvas.h"

#include "battle/hud/SeeThrough.h"
#include "battle/tutorial/TutorialManager.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

constexpr float kDimAlpha = 180.F / 255;
constexpr float kDimTime = 0.5F;
constexpr float kUndimTime = 0.3F;
constexpr float kZoomTime = 0.2F;
constexpr float kSmallMessage = 0.5F;
constexpr float kLargeWindow = 1.5F;

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  Tweens::Kill(group);
  const auto set = [](CanvasGroup& target, float value) { target.alpha = value; };
  return Tweens::Float(group, &CanvasGroup::alpha, set, alpha, seconds);
}

Tween ZoomIn(Object& object, float from) {
  object.SetActive(true);
  Tweens::Kill(object);
  object.SetScale(from);
  return Tweens::Scale(object, 1, kZoomTime);
}

void Place(Object& object, const Rect& area) {
  // A window reaching past the screen's edge would give a panel a negative size: a left edge at
  // -20 makes the left panel -20 wide, which becomes 0 here.
  object.SetSize(glm::max(area.Size(), Vec2{}));
  object.SetPosition(area.Centre());
}

}  // namespace

ZEN_REGISTER(TutorialCanvas);

void TutorialCanvas::Describe(Fields& fields) {
  fields("Content", Content)("Mask", Mask)("FadeBG", FadeBG)("IgnoreImage", IgnoreImage);
  fields("HandHolder", HandHolder)("MC", MC)("TutorialText", TutorialText);
  fields("KeyHintText", KeyHintText);
  fields("TutorialProgressText", TutorialProgressText)("StepDone", StepDone);
  fields("SkipButton", SkipButton);
}

// Its windows are placed in the units of its own canvas.
void TutorialCanvas::Need(Needs& needs) {
  needs.Component<Canvas>();
  // The hand shows each way of pressing by its state.
  constexpr auto kInputs = static_cast<std::size_t>(eTutorialInputType::NUM);
  // Touch, Drag and Hold index the states 0 to 2, so fewer than three would leave a gesture
  // without a state of its own.
  if (!needs.Failed() && HandHolder && HandHolder->StatesFor("StateIndex") < kInputs)
    needs.FailAt("HandHolder", "its StateIndex picks {} of the {} states that the hand shows",
                 HandHolder->StatesFor("StateIndex"), kInputs);
}

void TutorialCanvas::Awake() {
  SkipButton->onClick.Subscribe(this, [] { TutorialManager::I()->SkipTutorial(); });
}

void TutorialCanvas::LateUpdate() {
  if (mTarget) FollowTarget();
}

void TutorialCanvas::ShowTutorial() {
  // A menu tutorial may have ended while suspended, which would leave the overlay at alpha 0.
  Suspend(false);
  HideSkipButton();
  CloseWindow();
  for (const auto& panel : IgnoreImage) panel->SetActive(true);
}

// The panels go at once, so presses get through while the dimming and the message box are still
// animating away.
void TutorialCanvas::HideTutorial() {
  CloseWindow();
  HideProgress();
  for (const auto& panel : IgnoreImage) panel->SetActive(false);
  FadeTo(*FadeBG, 0, kUndimTime).OnComplete([this] { FadeBG->SetActive(false); });
  Tweens::Kill(*MC);
  Tweens::Scale(*MC, kSmallMessage, kZoomTime).OnComplete([this] { MC->SetActive(false); });
}

void TutorialCanvas::ShowFadeBG() {
  FadeBG->SetActive(true);
  FadeBG->alpha = 0;
  FadeTo(*FadeBG, kDimAlpha, kDimTime);
}

void TutorialCanvas::DisableAllMask() {
  for (const auto& window : Mask) window->SetActive(false);
}

void TutorialCanvas::ShowSkipButton() { SkipButton->SetActive(true); }

void TutorialCanvas::HideSkipButton() { SkipButton->SetActive(false); }

void TutorialCanvas::Suspend(bool suspended) {
  Content->alpha = suspended ? 0 : 1;
  Content->blocksRaycasts = !suspended;
}

void TutorialCanvas::SetMessage(std::string_view message, std::string_view keyHint) {
  ZoomIn(*MC, kSmallMessage).SetEase(Ease::OutBack);
  TutorialText->SetText(message);
  KeyHintText->SetActive(!keyHint.empty());
  KeyHintText->SetText(keyHint);
  StepDone->SetActive(false);
}

void TutorialCanvas::SetProgress(std::string_view text) {
  TutorialProgressText->Self().Parent()->SetActive(!text.empty());
  TutorialProgressText->SetText(text);
}

void TutorialCanvas::SetMask(Object& target, Object& handTarget, eTutorialInputType inputType,
                             float maskScale) {
  mTarget = &target;
  mMaskScale = maskScale;
  // Measured once, so the hand and the ring keep this distance while the target moves. It must be
  // set before FollowTarget reads it.
  mHandOffset = AreaOf(handTarget).Centre() - AreaOf(target).Centre();
  KeepClear(handTarget.Get<SeeThrough>());
  FollowTarget();
  ZoomIn(*Mask[0], kLargeWindow);
  HandHolder->SetActive(true);
  HandHolder->SetInteger("StateIndex", static_cast<int>(inputType));
}

void TutorialCanvas::SetMask(std::size_t maskIndex, const Rect& area) {
  if (maskIndex == 0 || maskIndex >= Mask.size()) return;
  Place(*Mask[maskIndex], area);
  ZoomIn(*Mask[maskIndex], kLargeWindow);
}

void TutorialCanvas::DoneTutorial(std::string_view content) {
  // With no window open, presses stay blocked until the next SetMask or HideTutorial.
  CloseWindow();
  HideProgress();
  TutorialText->SetText(content);
  KeyHintText->SetActive(false);
  StepDone->SetActive(true);
}

Rect TutorialCanvas::AreaOf(const Object& object) const {
  // A target on no canvas of its own is taken to be on this one.
  const Ref<Canvas> its = object.GetInParent<Canvas>();
  // With the other canvas at scale 2 and this one at 1, a target of 100 units measures 200 here.
  const float scale = its ? its->ScaleFactor() / Self().Get<Canvas>()->ScaleFactor() : 1;
  // Its own size, however it swells or shrinks under a finger.
  const Vec2 centre = object.WorldRect().Centre();
  return {(centre - object.Size() / 2.F) * scale, (centre + object.Size() / 2.F) * scale};
}

void TutorialCanvas::CloseWindow() {
  mTarget = nullptr;
  KeepClear(nullptr);
  DisableAllMask();
  HandHolder->SetActive(false);
  // An empty window at the origin gives the whole screen to the right-hand panel and no area to
  // the other three.
  CoverAllBut({});
}

void TutorialCanvas::KeepClear(SeeThrough* control) {
  // Letting go first matters when the same control is passed twice: the other order would leave it
  // released.
  if (mKeptClear) mKeptClear->KeepClear(false);
  mKeptClear = control;
  if (control) control->KeepClear(true);
}

void TutorialCanvas::FollowTarget() {
  const Rect target = AreaOf(*mTarget);
  // A target of 200 by 100 with a scale of 0.48 gives a reach of 48 by 24, so a window of 96 by 48
  // about its centre.
  const Vec2 reach = target.Size() * (mMaskScale / 2);
  const Rect window{target.Centre() - reach, target.Centre() + reach};
  CoverAllBut(window);
  Place(FadeBG->Self(), target);
  Mask[0]->SetPosition(target.Centre() + mHandOffset);
  HandHolder->SetPosition(target.Centre() + mHandOffset);
}

// The side panels take the full height and the other two only the window's width, so the four
// don't overlap.
void TutorialCanvas::CoverAllBut(const Rect& window) {
  const Vec2 screen = TutorialCanvasSize();
  Place(*IgnoreImage[0], {{window.max.x, 0}, screen});
  Place(*IgnoreImage[1], {{0, 0}, {window.min.x, screen.y}});
  Place(*IgnoreImage[2], {{window.min.x, 0}, {window.max.x, window.min.y}});
  Place(*IgnoreImage[3], {{window.min.x, window.max.y}, {window.max.x, screen.y}});
}

}  // namespace zen
