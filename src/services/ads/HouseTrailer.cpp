/*
 * Runs the trailer's countdown and tells the caller of `Play` whether it was watched to the end.
 * `Play` freezes game time, so `Update` counts in unscaled time until the full length or an
 * earlier closing time. The close button, a safe choice and the countdown all end in `Pop`, which
 * restores the time scale and answers.
 */
#include "services/ads/HouseTrailer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/CanvasManager.h"

namespace zen {

ZEN_REGISTER(HouseTrailer);

void HouseTrailer::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("Length", Length);
  fields("CountdownText", CountdownText)("ProgressBar", ProgressBar)("CloseButton", CloseButton);
}

void HouseTrailer::Awake() { CloseButton->onClick.Subscribe(this, &HouseTrailer::Pop); }

void HouseTrailer::Play(AdCallback onClosed) {
  mOnClosed = std::move(onClosed);
  // Resets the closing time to the full length, so `CloseAfter` takes effect only when called
  // after `Play`.
  mCloseAt = Length.Duration();
  mGameTimeScale = Time::Scale();
  Time::SetScale(0);
  Length.Rearm();
  ShowProgress();
}

void HouseTrailer::Update() {
  Length.Tick(Time::UnscaledDelta());
  ShowProgress();
  if (mOnClosed && (Length.Done() || Length.Elapsed() >= mCloseAt)) Pop();
}

void HouseTrailer::ShowProgress() {
  // Rounded up and held at 1: 4.2 seconds left show as 5, and the last moment never reads 0.
  CountdownText->SetText(fmt::format("Reward in {}", std::max(1.F, std::ceil(Length.Remaining()))));
  ProgressBar->fillAmount = Length.Elapsed() / Length.Duration();
}

void HouseTrailer::Pop() {
  // Not kept: its pictures start from the beginning next time, and take no memory until then.
  CanvasManager::PopSelf(*this, true);
  if (!mOnClosed) return;
  Time::SetScale(mGameTimeScale);
  // Emptied before the call, so the answer is given once and the callback may start another
  // `Play`.
  std::exchange(mOnClosed, {})(Length.Done());
}

}  // namespace zen
